#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/Quad.h"
#include "tests/common/ChildProcess.h"

struct _XDisplay;

namespace orchard::testing {

/// An X server of the test's own with nothing else on it (Xvfb: no window manager, so windows
/// sit where they ask to and have no frames), and the test's connection to it. The server picks
/// a free display number itself, so tests run side by side, and listens on its local socket
/// only, never on the network. Input reaches windows as real pointer events (XTest), and what
/// the screen shows is read back from the server.
class VirtualScreen {
public:
    /// Starts the server with one screen of `width` x `height` pixels, its log and its display
    /// number in `folder`; throws `std::runtime_error` when it cannot start or be reached.
    VirtualScreen(int width, int height, const std::filesystem::path& folder);
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// What a client names in DISPLAY to show its windows here (":3").
    [[nodiscard]] const std::string& DisplayName() const { return displayName_; }

    /// Where the shown top-level window of this title is, if there is one.
    [[nodiscard]] std::optional<engine::PixelRect> FindWindow(std::string_view title);
    /// Asks the window of this title to close, as a window manager's close button does.
    void AskToClose(std::string_view title);
    /// Gives the window of this title a new size, as a person dragging its corner does.
    void ResizeWindow(std::string_view title, int width, int height);
    /// Moves the window of this title, as a person dragging its title bar does.
    void MoveWindow(std::string_view title, int x, int y);

    void MovePointer(int x, int y);
    /// The left button goes down or comes up where the pointer is.
    void PressButton();
    void ReleaseButton();
    /// The key of this X key name ("Escape") goes down and comes up, to the window under the pointer.
    void TapKey(const char* keyName);

    /// What the screen shows in `box`, screen pixels from its top-left (opaque RGBA).
    [[nodiscard]] engine::Bitmap Capture(const engine::PixelRect& box);

private:
    /// The shown top-level window of this title, or 0.
    unsigned long WindowTitled(std::string_view title);

    RunningChild server_;
    std::string displayName_;
    _XDisplay* connection_ = nullptr;
};

}  // namespace orchard::testing
