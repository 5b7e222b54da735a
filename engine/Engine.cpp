/*
 * Builds the engine's services, drives them one frame at a time and takes them down in order of
 * dependency. The constructor registers the instance in a global pointer, through which the free
 * accessor functions let components reach every service without being handed one. A frame goes
 * from the clock and the input through starts, physics steps, updates and waiting tasks to drawing
 * and audio, and ends with a sleep up to the target rate. If another copy holds the data folder,
 * construction stops before the services are built.
 */
#include "engine/Engine.h"

#include <chrono>
#include <thread>

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assert.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

Engine* current = nullptr;

Engine& Running() {
    // Every accessor comes through here, so none may be called before an engine is constructed or
    // after it is destroyed.
    ORCHARD_ASSERT(current != nullptr, "No engine is running; create an engine::Engine first.");
    return *current;
}

}  // namespace

Time& GetTime() { return Running().GetTime(); }
SceneManager& GetScenes() { return Running().GetScenes(); }
PhysicsWorld& GetPhysics() { return Running().GetPhysics(); }
Input& GetInput() { return Running().GetInput(); }
Screen& GetScreen() { return Running().GetScreen(); }
Application& GetApplication() { return Running().GetApplication(); }
Random& GetRandom() { return Running().GetRandom(); }
KeyValueStore& GetStore() { return Running().GetStore(); }
Graphics& GetGraphics() { return Running().GetGraphics(); }
Audio& GetAudio() { return Running().GetAudio(); }
UiSystem& GetUi() { return Running().GetUi(); }
FontLibrary& GetFonts() { return Running().GetFonts(); }

Engine* Engine::Current() { return current; }

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      application_(options_.dataFolder, options_.culture.empty() ? CultureFromEnvironment() : options_.culture),
      random_(options_.seed) {
    ORCHARD_ASSERT(current == nullptr, "Only one engine runs at a time; destroy the other first.");
    // Set before the services are built, so code that runs during their construction can already
    // find the engine.
    current = this;
    // Before anything else, and the store above all: two copies on one folder would each save over
    // the other's progress.
    dataFolderLock_ = std::make_unique<DataFolderLock>(options_.dataFolder);
    if (dataFolderLock_->IsHeldElsewhere()) {
        Log::Error("Orchard Drop is already running on the data folder {0}; close it first", options_.dataFolder.string());
        // The services stay null from here on, which is why the destructor tests the scenes and
        // the placement getter tests the platform.
        return;
    }
    platform_ = std::make_unique<SdlPlatform>(
        SdlPlatform::Options{options_.headless, options_.width, options_.height, "Orchard Drop", options_.windowPlacement});
    if (options_.headless) {
        clock_ = std::make_unique<VirtualClock>();
    } else {
        clock_ = std::make_unique<SteadyClock>();
    }
    application_.SetAssetFolders(options_.assetFolders);
    application_.SetHasWindow(!options_.headless);
    store_ = std::make_unique<KeyValueStore>(options_.dataFolder / "store.db");
    graphics_ = platform_->CreateGraphics();
    drawEveryFrame_ = !options_.headless;
    if (graphics_) {
        screen_.SetWindowSize(graphics_->Width(), graphics_->Height());
        // The callback captures this engine, which owns the graphics and releases them in its
        // destructor.
        graphics_->SetRedraw([this] { DrawFrame(); });
    }
    audio_ = std::make_unique<Audio>(!options_.headless);
    if (!options_.audioOutput.empty()) audio_->SetOutputFile(options_.audioOutput);
    screen_.SetSafeAreaInsets(options_.safeAreaInsets[0], options_.safeAreaInsets[1], options_.safeAreaInsets[2], options_.safeAreaInsets[3]);
    physics_ = std::make_unique<PhysicsWorld>();
    fonts_ = std::make_unique<FontLibrary>();
    ui_ = std::make_unique<UiSystem>();
    scenes_ = std::make_unique<SceneManager>(time_);
}

Engine::~Engine() {
    // Objects go first: their components still talk to the graphics and the physics.
    if (scenes_) scenes_->DestroyAll();
    scenes_.reset();
    ui_.reset();
    // Its atlas pages are textures of the graphics, so it goes before them.
    fonts_.reset();
    physics_.reset();
    audio_.reset();
    graphics_.reset();
    store_.reset();
    // Only once the store is closed may another copy open it.
    dataFolderLock_.reset();
    // Released after the graphics it created.
    platform_.reset();
    // Cleared last, so destructors that run above can still use the accessors.
    current = nullptr;
}

void Engine::Frame() {
    if (!Ok()) return;
    // Taken before any work, so the pacing at the end counts the whole frame.
    const double frameStart = clock_->Seconds();
    graphics_->MarkOutOfDate();
    // The argument is the length of one frame in seconds, 0.02 at a target rate of 50.
    clock_->BeginFrame(1.0 / time_.TargetFrameRate());
    time_.BeginFrame(clock_->Seconds());

    const int backgroundChange = platform_->PumpEvents(input_, screen_, application_, *graphics_);
    // Zero means no change, a positive value a move to the background and a negative one the
    // return from it.
    if (backgroundChange != 0) SetInBackground(backgroundChange > 0);
    input_.BeginFrame();
    // Runs ahead of the scene's updates, so they see what the interface made of this frame's
    // input.
    ui_->ProcessInput(input_);

    scenes_->RunPendingStarts();
    // Can run several times in a frame or not at all, so fixed updates do not match frames one to
    // one.
    while (time_.BeginFixedStep()) {
        scenes_->RunFixedUpdates();
        physics_->Step(time_.FixedDeltaTime());
        time_.EndFixedStep();
        // Starts that became pending during a step run before the next step or the updates.
        scenes_->RunPendingStarts();
    }
    scenes_->RunUpdates();
    // Placed between the two update passes, so late updates see what the tasks changed in this
    // frame; components that correct a task's result depend on it.
    scenes_->Tasks().ResumeFrameWaits();
    scenes_->RunLateUpdates();

    // Headless, a frame is drawn only when a capture needs it, also one asked for by a task
    // that waited for the end of the frame.
    const bool drawn = drawEveryFrame_ || graphics_->HasPendingCaptures();
    if (drawn) DrawFrame();
    scenes_->Tasks().ResumeEndOfFrameWaits();
    // Covers a capture requested by the tasks just resumed; a frame already drawn is not drawn
    // twice.
    if (!drawn && graphics_->HasPendingCaptures()) DrawFrame();
    graphics_->FinishFrame();
    audio_->RenderUntil(time_.UnscaledTime());
    scenes_->EndFrame();
    PaceFrame(frameStart);
}

std::optional<WindowPlacement> Engine::GetWindowPlacement() const { return platform_ ? platform_->Placement() : std::nullopt; }

void Engine::ResizeWindow(int width, int height) {
    if (!Ok()) return;
    graphics_->Resize(width, height);
    screen_.SetWindowSize(width, height);
}

void Engine::DrawFrame() {
    // Both the frame and the graphics' redraw callback come through here, so this must only draw
    // and never advance the game's state.
    graphics_->RenderFrame();
    ui_->Draw(*graphics_);
    graphics_->EndFrame();
}

void Engine::NotifyQuit() {
    if (quitNotified_ || !Ok()) return;
    // Set before the handlers run, so one that triggers another quit notice returns at once
    // instead of looping.
    quitNotified_ = true;
    scenes_->BroadcastApplicationQuit();
    application_.OnQuitting().Invoke();
    // Flushed last, so that values the quit handlers write are saved too.
    store_->Flush(FlushMoment::Final);
}

void Engine::SetInBackground(bool background) {
    // A false result ends the call here, with nothing logged or broadcast.
    if (!application_.SetInBackground(background)) return;
    Log::Info(background ? "Application paused" : "Application resumed");
    // Components hear of the change before the listeners of the pause event.
    scenes_->BroadcastApplicationPause(background);
    application_.OnPause().Invoke(background);
}

void Engine::PaceFrame([[maybe_unused]] double frameStartSeconds) {
    // A browser runs one frame per animation frame and paces them itself; a sleep there would spin.
#ifndef __EMSCRIPTEN__
    if (options_.headless) return;
    // At a target rate of 50, a frame that began at 10.000 and took 5 ms sleeps about 15 ms, until
    // 10.020; a frame that overran does not sleep.
    const double target = frameStartSeconds + 1.0 / time_.TargetFrameRate();
    const double now = clock_->Seconds();
    if (now < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - now));
#endif
}

}  // namespace engine
