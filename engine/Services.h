#pragma once

namespace engine {

class Application;
class Audio;
class FontLibrary;
class Graphics;
class Input;
class KeyValueStore;
class PhysicsWorld;
class Random;
class SceneManager;
class Screen;
class Time;
class UiSystem;

// The services of the running engine. Exactly one engine runs at a time; these reach it from
// anywhere on the main thread (calling one without a running engine is a programming error).
[[nodiscard]] Time& GetTime();
[[nodiscard]] SceneManager& GetScenes();
[[nodiscard]] PhysicsWorld& GetPhysics();
[[nodiscard]] Input& GetInput();
[[nodiscard]] Screen& GetScreen();
[[nodiscard]] Application& GetApplication();
[[nodiscard]] Random& GetRandom();
[[nodiscard]] KeyValueStore& GetStore();
[[nodiscard]] Graphics& GetGraphics();
[[nodiscard]] Audio& GetAudio();
[[nodiscard]] UiSystem& GetUi();
[[nodiscard]] FontLibrary& GetFonts();

}  // namespace engine
