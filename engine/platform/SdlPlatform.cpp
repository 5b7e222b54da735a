#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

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
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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

int SdlPlatform::FingerIdFor(long long touchId, long long fingerId) {
    return kFirstTouchFinger + static_cast<int>(((touchId * 31 + fingerId) % kFingerIdRange + kFingerIdRange) % kFingerIdRange);
}

void SdlPlatform::FollowFullScreen(const Screen& screen) {
    if (window_ == nullptr || screen.FullScreen() == fullScreen_) return;
    fullScreen_ = screen.FullScreen();
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int SdlPlatform::PumpEvents(Input& input, Screen& screen, Application& application, Graphics& graphics) {
    FollowFullScreen(screen);
    int backgroundChange = 0;
    // Window coordinates can differ from output pixels on high-density displays.
    int windowWidth = screen.Width();
    int windowHeight = screen.Height();
    if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float toPixelsX = windowWidth > 0 ? static_cast<float>(screen.Width()) / windowWidth : 1.0f;
    const float toPixelsY = windowHeight > 0 ? static_cast<float>(screen.Height()) / windowHeight : 1.0f;
    const auto mousePoint = [&](int x, int y) {
        return Vector2{x * toPixelsX, screen.Height() - y * toPixelsY};
    };
    const auto touchPoint = [&](float x, float y) {
        return Vector2{x * screen.Width(), screen.Height() - y * screen.Height()};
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
                        if (application.IsInBackground() || backgroundChange == 1) backgroundChange = -1;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int width = 0;
                        int height = 0;
                        SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &width, &height);
                        graphics.Resize(width, height);
                        screen.SetSize(width, height);
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = true;
                    input.PressFinger(kMouseFinger, mousePoint(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) input.MoveFinger(kMouseFinger, mousePoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    input.ReleaseFinger(kMouseFinger, mousePoint(event.button.x, event.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                input.PressFinger(FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId), touchPoint(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.MoveFinger(FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId), touchPoint(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.ReleaseFinger(FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId), touchPoint(event.tfinger.x, event.tfinger.y));
                break;
            default:
                break;
        }
    }
    return backgroundChange;
}

}  // namespace engine
