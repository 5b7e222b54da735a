#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

class Audio;
class DataFolderLock;
class FontLibrary;
class Graphics;
class KeyValueStore;
class PhysicsWorld;
class SceneManager;
class SdlPlatform;
class UiSystem;

struct EngineOptions {
    /// No window: SDL's dummy video driver, an offscreen software renderer and the virtual clock.
    bool headless = true;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    /// Where the key-value store and every local service's data live.
    std::filesystem::path dataFolder;
    /// Searched in order for data and art.
    std::vector<std::filesystem::path> assetFolders;
    /// Unsafe screen margins (a notch), in pixels: left, top, right, bottom.
    float safeAreaInsets[4] = {0, 0, 0, 0};
    /// The device culture; the environment's when empty.
    std::string culture;
    /// When set, everything mixed is also written to this WAV file.
    std::filesystem::path audioOutput;
    /// Where a window opens (its size then replaces `width` and `height`); centred when unset.
    std::optional<WindowPlacement> windowPlacement;
};

/// The running engine: owns every system and runs the frame loop.
///
/// A frame: read the clock; hand system events to input; start new components; run the due
/// physics steps (components' FixedUpdate, then the physics step with its contact and trigger
/// callbacks), any number per frame; Update; resume tasks; LateUpdate; draw; resume the tasks
/// that wait for the end of the frame; capture and show the frame; mix the frame's sound; free
/// destroyed objects and load a scene asked for at the end of the frame.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The running engine, or nullptr.
    [[nodiscard]] static Engine* Current();

    /// False when another copy of the game holds the data folder (then nothing was started, the
    /// store was not opened, and the engine is only to be destroyed), or when SDL or the renderer
    /// could not start; one error line says why.
    [[nodiscard]] bool Ok() const { return graphics_ != nullptr; }
    /// Runs one frame; the caller loops, and calls `NotifyQuit` when the run ends.
    void Frame();
    /// Tells the components and listeners that the application quits, and flushes the store for
    /// the last time. Runs once, and only on an engine that is Ok; other calls do nothing.
    void NotifyQuit();
    /// Sends the application to the background (true) or back (false), as the system would.
    void SetInBackground(bool background);
    /// Whether every frame is drawn: on in a window; off headless, where only the frames that
    /// something reads are drawn (a capture, a test reading pixels), and a frame otherwise runs
    /// the game and physics only. The game plays the same either way.
    void SetDrawing(bool everyFrame) { drawEveryFrame_ = everyFrame; }

    [[nodiscard]] Time& GetTime() { return time_; }
    [[nodiscard]] Clock& GetClock() { return *clock_; }
    [[nodiscard]] SceneManager& GetScenes() { return *scenes_; }
    [[nodiscard]] PhysicsWorld& GetPhysics() { return *physics_; }
    [[nodiscard]] Input& GetInput() { return input_; }
    [[nodiscard]] Screen& GetScreen() { return screen_; }
    [[nodiscard]] Application& GetApplication() { return application_; }
    [[nodiscard]] Random& GetRandom() { return random_; }
    [[nodiscard]] KeyValueStore& GetStore() { return *store_; }
    [[nodiscard]] Graphics& GetGraphics() { return *graphics_; }
    [[nodiscard]] Audio& GetAudio() { return *audio_; }
    [[nodiscard]] UiSystem& GetUi() { return *ui_; }
    [[nodiscard]] FontLibrary& GetFonts() { return *fonts_; }
    /// The window took this size in output pixels, as a headless run is told and a window's
    /// system reports: the output follows and the screen becomes the window's portrait column.
    void ResizeWindow(int width, int height);
    /// Draws the world and, over it, the user interface, as the game stands now.
    void DrawFrame();
    [[nodiscard]] const EngineOptions& Options() const { return options_; }
    /// Where the window is now, to open it there next time; nullopt headless or full screen.
    [[nodiscard]] std::optional<WindowPlacement> GetWindowPlacement() const;

private:
    void PaceFrame(double frameStartSeconds);

    EngineOptions options_;
    std::unique_ptr<DataFolderLock> dataFolderLock_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Clock> clock_;
    Time time_;
    Application application_;
    Screen screen_;
    Input input_;
    Random random_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SceneManager> scenes_;
    bool quitNotified_ = false;
    bool drawEveryFrame_ = true;
};

}  // namespace engine
