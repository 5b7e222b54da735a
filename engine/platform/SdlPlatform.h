#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WindowPlacement.h"

struct SDL_Window;

namespace engine {

class Application;
class Graphics;
class Input;
class Screen;

/// The operating system seen through SDL: the window (or none, headless), and the events that
/// become touches, size changes, background, foreground and quit. The only engine file besides
/// the renderer's that speaks SDL.
class SdlPlatform {
public:
    struct Options {
        bool headless = true;
        int width = 540;
        int height = 960;
        std::string title = "Orchard Drop";
        /// Where the window goes, kept on a display that exists; centred on the first when none.
        std::optional<WindowPlacement> placement;
    };

    /// Starts SDL (the dummy video driver when headless) and opens the window; check `Ok()`.
    explicit SdlPlatform(const Options& options);
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform();

    [[nodiscard]] bool Ok() const { return ok_; }
    [[nodiscard]] bool Headless() const { return headless_; }
    /// The graphics for the window or the offscreen surface; nullptr when they could not start.
    [[nodiscard]] std::unique_ptr<Graphics> CreateGraphics() const;

    /// Hands the pending system events to input, screen and application. Returns the change of
    /// background state: +1 went to the background, -1 came back, 0 neither.
    int PumpEvents(Input& input, Screen& screen, Application& application, Graphics& graphics);
    /// Where the window is now and its size; nullopt headless, or full screen, where it has no
    /// place of its own to remember.
    [[nodiscard]] std::optional<WindowPlacement> Placement() const;

private:
    int FingerIdFor(long long touchId, long long fingerId);
    void FollowFullScreen(const Screen& screen);
    /// `wanted` fitted onto the display it overlaps most, or the first display when it overlaps none.
    [[nodiscard]] static WindowPlacement OnADisplay(WindowPlacement wanted);

    SDL_Window* window_ = nullptr;
    bool headless_;
    bool ok_ = false;
    /// The mouse's and fingers' ids that went down in the column and have not come up.
    std::vector<int> fingersDown_;
    bool fullScreen_ = false;
    int width_;
    int height_;
};

}  // namespace engine
