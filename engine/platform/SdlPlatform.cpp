/*
 * Starts SDL, opens a window unless headless, and translates SDL's event queue into calls on the
 * input, screen, application and graphics. Construction settles whether the platform is usable,
 * and `CreateGraphics` depends on that result. `PumpEvents` first applies the screen's full-screen
 * wish, then drains the queue, turning window and touch coordinates into output pixels with y
 * going up. A list of pressed fingers persists between pumps, so that moves and releases count
 * only for presses that began in the column.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
// The mouse stands in for one finger; real fingers get ids above it.
constexpr int kMouseFinger = 0;
constexpr int kFirstTouchFinger = 1;
constexpr int kFingerIdRange = 1000;
}  // namespace

// The hints come before `SDL_Init` because SDL picks its video driver there. An early return
// leaves `ok_` false, which makes `CreateGraphics` return nullptr; missing PNG support only logs a
// warning and does not stop the start.
SdlPlatform::SdlPlatform(const Options& options) : headless_(options.headless), width_(options.width), height_(options.height) {
    if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Touches arrive as touches; the mouse events SDL would make of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("SDL cannot start: {0}", SDL_GetError());
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning("SDL_image has no PNG support: {0}", IMG_GetError());
    if (!headless_) {
        int x = SDL_WINDOWPOS_CENTERED;
        int y = SDL_WINDOWPOS_CENTERED;
        if (options.placement) {
            // The fitted size replaces the one from the options, in the members too, so they match
            // what the window is created with.
            const WindowPlacement placed = OnADisplay(*options.placement);
            x = placed.x;
            y = placed.y;
            width_ = placed.width;
            height_ = placed.height;
        }
        window_ = SDL_CreateWindow(options.title.c_str(), x, y, width_, height_, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error("Cannot open the window: {0}", SDL_GetError());
            return;
        }
    }
    ok_ = true;
}

SdlPlatform::~SdlPlatform() {
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

std::unique_ptr<Graphics> SdlPlatform::CreateGraphics() const {
    if (!ok_) return nullptr;
    return headless_ ? Graphics::CreateHeadless(width_, height_) : Graphics::CreateForWindow(window_);
}

// Compares the overlap areas of the wanted window with each display's usable bounds. An 800 x 600
// window at x 1800 across two 1920-wide displays side by side covers 120 x 600 of the first and
// 680 x 600 of the second, so the second wins. Starting the best at -1 lets the first readable
// display be chosen even without overlap, and the strict comparison keeps the earlier display on a
// tie.
WindowPlacement SdlPlatform::OnADisplay(WindowPlacement wanted) {
    std::optional<WindowPlacement> best;
    long long bestOverlap = -1;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) continue;
        const long long across = std::max(0, std::min(wanted.x + wanted.width, bounds.x + bounds.w) - std::max(wanted.x, bounds.x));
        const long long down = std::max(0, std::min(wanted.y + wanted.height, bounds.y + bounds.h) - std::max(wanted.y, bounds.y));
        if (across * down > bestOverlap) {
            bestOverlap = across * down;
            best = WindowPlacement{bounds.x, bounds.y, bounds.w, bounds.h};
        }
    }
    // With no display's bounds readable there is nothing to fit to, so the placement is returned
    // as it came.
    if (!best) return wanted;
    // A window on no display (one unplugged since) comes back centred on the first.
    if (bestOverlap == 0) {
        // A 540 x 960 window on a 1920 x 1040 area at the origin lands at 690, 40. A window larger
        // than the area gets an offset before its edge, which `FitOnDisplay` then corrects.
        wanted.x = best->x + (best->width - wanted.width) / 2;
        wanted.y = best->y + (best->height - wanted.height) / 2;
    }
    return FitOnDisplay(wanted, *best);
}

// Uses SDL's window coordinates, not output pixels, the same units the constructor gives
// `SDL_CreateWindow`, so a stored result can be passed back as the placement option.
std::optional<WindowPlacement> SdlPlatform::Placement() const {
    if (window_ == nullptr || fullScreen_) return std::nullopt;
    WindowPlacement placement;
    SDL_GetWindowPosition(window_, &placement.x, &placement.y);
    SDL_GetWindowSize(window_, &placement.width, &placement.height);
    return placement;
}

int SdlPlatform::FingerIdFor(long long touchId, long long fingerId) {
    // The remainder of a negative number is negative in C++, so the range is added and the
    // remainder taken again. Touch 1 with finger -40 gives -9, then 991, then id 992. Results lie
    // in 1 to 1000 and never meet the mouse's 0.
    return kFirstTouchFinger + static_cast<int>(((touchId * 31 + fingerId) % kFingerIdRange + kFingerIdRange) % kFingerIdRange);
}

void SdlPlatform::FollowFullScreen(const Screen& screen) {
    // Acting only on a difference keeps SDL from being asked to switch modes at each pump.
    if (window_ == nullptr || screen.FullScreen() == fullScreen_) return;
    fullScreen_ = screen.FullScreen();
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int SdlPlatform::PumpEvents(Input& input, Screen& screen, Application& application, Graphics& graphics) {
    FollowFullScreen(screen);
    int backgroundChange = 0;
    // Window coordinates can differ from output pixels on high-density displays.
    int windowWidth = screen.WindowWidth();
    int windowHeight = screen.WindowHeight();
    if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Scale from window coordinates to output pixels: a window 640 wide with 1280 output pixels
    // gives 2. An empty window falls back to 1 rather than dividing by zero.
    const float toPixelsX = windowWidth > 0 ? static_cast<float>(screen.WindowWidth()) / windowWidth : 1.0f;
    const float toPixelsY = windowHeight > 0 ? static_cast<float>(screen.WindowHeight()) / windowHeight : 1.0f;
    const auto mousePoint = [&](int x, int y) {
        return Vector2{x * toPixelsX, screen.WindowHeight() - y * toPixelsY};
    };
    // SDL gives touches as fractions of the window from its top-left, so they need no density
    // scale: 0.25, 0.75 in a 1280 x 720 window becomes 320, 180.
    const auto touchPoint = [&](float x, float y) {
        return Vector2{x * screen.WindowWidth(), screen.WindowHeight() - y * screen.WindowHeight()};
    };
    // A press beside the column does nothing; a finger that went down in it and slides out aims
    // as the column's edge until it comes up.
    const auto pressed = [&](int finger, Vector2 windowPoint) {
        const std::optional<Vector2> point = screen.WindowToScreen(windowPoint);
        if (!point) return false;
        input.PressFinger(finger, *point);
        return true;
    };
    const auto fingerDown = [&](int finger) { return std::find(fingersDown_.begin(), fingersDown_.end(), finger) != fingersDown_.end(); };
    const auto moved = [&](int finger, Vector2 windowPoint) {
        if (fingerDown(finger)) input.MoveFinger(finger, screen.WindowToScreenClamped(windowPoint));
    };
    const auto released = [&](int finger, Vector2 windowPoint) {
        // A release without a recorded press, such as one that began beside the column, is dropped
        // here, so input gets no unmatched release.
        if (!fingerDown(finger)) return;
        std::erase(fingersDown_, finger);
        input.ReleaseFinger(finger, screen.WindowToScreenClamped(windowPoint));
    };
    // The finger is recorded only when the press landed in the column, and a repeated down event
    // for a recorded finger is ignored.
    const auto press = [&](int finger, Vector2 windowPoint) {
        if (!fingerDown(finger) && pressed(finger, windowPoint)) fingersDown_.push_back(finger);
    };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                application.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                backgroundChange = 1;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                backgroundChange = -1;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        backgroundChange = 1;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // Being shown counts as coming back only if the application is in the
                        // background or an earlier event of this pump sent it there; the window's
                        // first appearance therefore reports 0. When both directions occur in one
                        // pump, the later one wins.
                        if (application.IsInBackground() || backgroundChange == 1) backgroundChange = -1;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int width = 0;
                        int height = 0;
                        // The size is read from the renderer because the event carries window
                        // coordinates, not pixels. Graphics is resized first, so listeners to the
                        // screen's resize event run with it already at the new size.
                        SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &width, &height);
                        graphics.Resize(width, height);
                        screen.SetWindowSize(width, height);
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    press(kMouseFinger, mousePoint(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) moved(kMouseFinger, mousePoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) released(kMouseFinger, mousePoint(event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN:
                press(FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId), touchPoint(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                moved(FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId), touchPoint(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                released(FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId), touchPoint(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_KEYDOWN:
                // Ignoring key repeats makes a held key count as one back press.
                if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) input.PressBack();
                break;
            default:
                break;
        }
    }
    return backgroundChange;
}

}  // namespace engine
