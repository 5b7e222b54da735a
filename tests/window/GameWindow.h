#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/common/ChildProcess.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/window/VirtualScreen.h"
#include "tests/window/WindowLook.h"

namespace orchard::testing {

/// A game window's size in pixels: a phone's unless a test asks for another. The screen is as
/// large, so the window fills it.
struct WindowSize {
    int width = 540;
    int height = 960;
};

/// The built game in a real window on a virtual screen of its own, played with the pointer as a
/// person plays it on the desktop: it starts with a fresh data folder and a fixed seed, and the
/// test waits for what the window shows rather than for any time. Real time runs on, so a test
/// never counts on a frame, only on what it sees.
class GameWindow {
public:
    /// How long a look is waited for before the test fails: many times what a loaded machine takes.
    static constexpr std::chrono::seconds kPatience{30};

    /// Starts the game with `options` added to its command line in a window of `size` and waits
    /// until its window shows the game scene. Throws `std::runtime_error` when it does not come up.
    explicit GameWindow(const std::vector<std::string>& options = {}, WindowSize size = {});
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// What the game's portrait column shows (the whole window when it is a phone's shape or
    /// narrower), read in units of the reference layout.
    [[nodiscard]] WindowLook Look();
    /// What the whole window shows, the sides of the column included, at the column's scale.
    [[nodiscard]] WindowLook LookAtWholeWindow();
    /// Where the window is on the screen, and its size.
    [[nodiscard]] engine::PixelRect Placement() const { return window_; }
    /// Where the game's column sits in the window, window pixels from its top-left.
    [[nodiscard]] engine::PixelRect ColumnInWindow() const;
    /// A key of this X key name ("Escape") goes down and comes up over the window.
    void PressKey(const char* keyName);
    /// Gives the window a new size, as dragging its corner does, and waits until the window has
    /// it and shows the game scene again; false, as `WaitFor` fails, when it does not.
    bool Resize(WindowSize size);
    /// Moves the window to (x, y) on the screen and waits until it is there; false, and a
    /// failure, when it does not get there.
    bool Move(int x, int y);
    /// The game's data folder.
    [[nodiscard]] std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }
    /// The pointer goes down on `spot` and comes up there.
    void Tap(Spot spot);
    /// The pointer goes down on `from`, moves to `to` in small steps, rests there and comes up.
    void Drag(Spot from, Spot to);

    /// What the window shows once `shows` holds for it, looking again and again for up to
    /// `within`; nothing when it does not.
    std::optional<WindowLook> LookFor(const std::function<bool(const WindowLook&)>& shows, std::chrono::milliseconds within);
    /// What the window shows once `shows` holds for it, looking again and again; nothing, and a
    /// failure of the test that names `what` and keeps the last look beside the tests, when it
    /// does not within `patience` or the game ends first.
    std::optional<WindowLook> WaitFor(std::string_view what, const std::function<bool(const WindowLook&)>& shows,
                                      std::chrono::seconds patience = kPatience);
    /// Taps `spot`, a button of what `shown` tells is on the window (a popup that goes when the
    /// button takes the tap), and again while it stays, as a person presses a button that sleeps
    /// a moment after it appears; never once it has gone, so no tap lands on what comes next.
    /// False, as `WaitFor` fails, when it never goes.
    bool TapAway(std::string_view what, Spot spot, const std::function<bool(const WindowLook&)>& shown);
    /// What the window shows once `area` holds still from one look to the next (a list has
    /// stopped coasting, a popup sliding); as `WaitFor` when it does not.
    std::optional<WindowLook> WaitForStill(std::string_view what, const Area& area);
    /// Writes what the window shows as `window_<name>.png` into the tests' working folder, for a
    /// person to look at.
    void SaveLook(std::string_view name);

    /// Closes the window as a person does and gives the summary the game printed as it quit;
    /// an empty object, and a failure, when it did not quit in time, failed or printed none.
    nlohmann::json Close();

private:
    /// Window pixels per unit of the reference layout.
    [[nodiscard]] float PixelsPerUnit() const;
    /// Takes the window's place on the screen, and its column's.
    void Follow(const engine::PixelRect& window);
    /// A window point from a reference spot.
    [[nodiscard]] std::pair<int, int> ScreenPoint(Spot spot) const;
    /// The last lines of the game's error log, for a failure message.
    [[nodiscard]] std::string ErrorLogTail() const;

    // Torn down from the last: the game first, then its screen, then their folder.
    TemporaryFolder folder_;
    std::unique_ptr<VirtualScreen> screen_;
    std::unique_ptr<RunningChild> game_;
    engine::PixelRect window_;
    engine::PixelRect column_;
};

}  // namespace orchard::testing
