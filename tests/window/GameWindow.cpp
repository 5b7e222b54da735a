#include "tests/window/GameWindow.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/platform/Screen.h"
#include "tests/window/GameLayout.h"

namespace orchard::testing {

namespace {

constexpr std::string_view kWindowTitle = "Orchard Drop";
constexpr float kReferenceWidth = 1080.0f;
constexpr auto kPollInterval = std::chrono::milliseconds(50);
/// How long a finger rests between the steps of a touch: longer than a frame, as a hand is.
constexpr auto kTouchPause = std::chrono::milliseconds(60);
constexpr int kDragSteps = 12;
/// How long a button is given to answer a tap before it is tapped again.
constexpr auto kAnswerPatience = std::chrono::milliseconds(1500);
constexpr auto kQuitPatience = std::chrono::seconds(30);
constexpr int kErrorLogTailLines = 30;

/// What the game runs with: the virtual screen, and no sound card, nor one wanted (the mixer still
/// runs, into SDL's silent device). Under the address sanitizer the leak check is off for it: the
/// window's system libraries (D-Bus, and the X libraries SDL loads and unloads at run time) keep
/// one-off allocations that it reports, the unloaded ones without a name to suppress them by.
/// Memory errors and undefined behaviour still end the game with a failing status; the game's own
/// leaks are the headless tests' to find.
std::vector<std::string> GameEnvironment(const std::string& display) {
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    return {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
            "ASAN_OPTIONS=" + std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0"};
}

/// The game scene is up once the HUD's settings button shows its orange plate.
bool ShowsHud(const WindowLook& look) { return look.Share(layout::kSettingsButtonArea, IsButtonOrange) > 0.1f; }

std::string TestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "_" + test->name() : "window";
}

/// A file name's part made of a description: letters and digits, the rest underscores.
std::string FileNamePart(std::string_view text) {
    std::string part;
    for (const char c : text) part += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return part;
}

/// Where the last look of a wait for `what` that failed goes, in the tests' working folder.
std::string FailureFile(std::string_view what) { return "window_" + FileNamePart(TestName()) + "_" + FileNamePart(what) + ".png"; }

}  // namespace

GameWindow::GameWindow(const std::vector<std::string>& options, WindowSize size) {
    screen_ = std::make_unique<VirtualScreen>(size.width, size.height, folder_.Path());
    std::vector<std::string> arguments{"--data-dir", DataFolder().string(), "--seed", "7",
                                       "--size", std::to_string(size.width) + "x" + std::to_string(size.height)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    game_ = std::make_unique<RunningChild>(ORCHARD_GAME_BINARY, arguments, folder_.Path() / "stdout.txt", folder_.Path() / "stderr.txt",
                                           GameEnvironment(screen_->DisplayName()));
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::optional<WindowLook> look;
    while (std::chrono::steady_clock::now() < deadline && game_->Running()) {
        if (const std::optional<engine::PixelRect> window = screen_->FindWindow(kWindowTitle); window && window->width > 0) {
            Follow(*window);
            look = Look();
            if (ShowsHud(*look)) return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    const std::string file = FailureFile("the game scene");
    if (look) look->Save(file);
    throw std::runtime_error("the game's window never showed the game scene (its last look is " + file + "); its log ends:\n" + ErrorLogTail());
}

float GameWindow::PixelsPerUnit() const {
    // A window drawn at a higher density than asked for is more pixels of the same layout.
    return static_cast<float>(column_.width) / kReferenceWidth;
}

void GameWindow::Follow(const engine::PixelRect& window) {
    window_ = window;
    const engine::WindowColumn column = engine::ColumnOfWindow(window.width, window.height);
    column_ = {window.x + column.left, window.y, column.width, column.height};
}

WindowLook GameWindow::Look() { return WindowLook(screen_->Capture(column_), PixelsPerUnit()); }

WindowLook GameWindow::LookAtWholeWindow() { return WindowLook(screen_->Capture(window_), PixelsPerUnit()); }

engine::PixelRect GameWindow::ColumnInWindow() const { return {column_.x - window_.x, column_.y - window_.y, column_.width, column_.height}; }

void GameWindow::PressKey(const char* keyName) {
    // The key goes to the window under the pointer: no window manager gives out the focus.
    screen_->MovePointer(window_.x + window_.width / 2, window_.y + window_.height / 2);
    std::this_thread::sleep_for(kTouchPause);
    screen_->TapKey(keyName);
    std::this_thread::sleep_for(kTouchPause);
}

bool GameWindow::Resize(WindowSize size) {
    screen_->ResizeWindow(kWindowTitle, size.width, size.height);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline && game_->Running()) {
        const std::optional<engine::PixelRect> window = screen_->FindWindow(kWindowTitle);
        if (window && window->width == size.width && window->height == size.height) {
            Follow(*window);
            return WaitFor("the game scene at the new size", ShowsHud).has_value();
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    ADD_FAILURE() << "The window never took the size " << size.width << " x " << size.height;
    return false;
}

bool GameWindow::Move(int x, int y) {
    screen_->MoveWindow(kWindowTitle, x, y);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline && game_->Running()) {
        if (const std::optional<engine::PixelRect> window = screen_->FindWindow(kWindowTitle); window && window->x == x && window->y == y) {
            Follow(*window);
            return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    ADD_FAILURE() << "The window never went to " << x << ", " << y;
    return false;
}

std::pair<int, int> GameWindow::ScreenPoint(Spot spot) const {
    return {column_.x + static_cast<int>(std::lround(spot.x * PixelsPerUnit())), column_.y + static_cast<int>(std::lround(spot.y * PixelsPerUnit()))};
}

void GameWindow::Tap(Spot spot) {
    const auto [x, y] = ScreenPoint(spot);
    screen_->MovePointer(x, y);
    std::this_thread::sleep_for(kTouchPause);
    screen_->PressButton();
    std::this_thread::sleep_for(kTouchPause);
    screen_->ReleaseButton();
    std::this_thread::sleep_for(kTouchPause);
}

void GameWindow::Drag(Spot from, Spot to) {
    const auto [fromX, fromY] = ScreenPoint(from);
    const auto [toX, toY] = ScreenPoint(to);
    screen_->MovePointer(fromX, fromY);
    std::this_thread::sleep_for(kTouchPause);
    screen_->PressButton();
    for (int step = 1; step <= kDragSteps; ++step) {
        std::this_thread::sleep_for(kTouchPause / 2);
        screen_->MovePointer(fromX + (toX - fromX) * step / kDragSteps, fromY + (toY - fromY) * step / kDragSteps);
    }
    // Resting before letting go leaves no speed for a list to coast on.
    std::this_thread::sleep_for(kTouchPause * 4);
    screen_->ReleaseButton();
    std::this_thread::sleep_for(kTouchPause);
}

std::optional<WindowLook> GameWindow::LookFor(const std::function<bool(const WindowLook&)>& shows, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        WindowLook look = Look();
        if (shows(look)) return look;
        if (!game_->Running() || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::optional<WindowLook> GameWindow::WaitFor(std::string_view what, const std::function<bool(const WindowLook&)>& shows,
                                              std::chrono::seconds patience) {
    if (std::optional<WindowLook> look = LookFor(shows, patience)) return look;
    const std::string file = FailureFile(what);
    Look().Save(file);
    ADD_FAILURE() << "The window never showed " << what << (game_->Running() ? "" : ": the game ended") << "; its last look is " << file
                  << "; the game's log ends:\n"
                  << ErrorLogTail();
    return std::nullopt;
}

bool GameWindow::TapAway(std::string_view what, Spot spot, const std::function<bool(const WindowLook&)>& shown) {
    const auto gone = [&](const WindowLook& look) { return !shown(look); };
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline && game_->Running() && shown(Look())) {
        Tap(spot);
        if (LookFor(gone, kAnswerPatience)) return true;
    }
    return WaitFor(what, gone, std::chrono::seconds(0)).has_value();
}

std::optional<WindowLook> GameWindow::WaitForStill(std::string_view what, const Area& area) {
    std::optional<WindowLook> previous;
    return WaitFor(what, [&](const WindowLook& look) {
        const bool still = previous && ChangedShare(*previous, look, area) == 0.0f;
        previous = look;
        return still;
    });
}

void GameWindow::SaveLook(std::string_view name) { EXPECT_TRUE(Look().Save("window_" + std::string(name) + ".png")); }

nlohmann::json GameWindow::Close() {
    screen_->AskToClose(kWindowTitle);
    const std::optional<int> status = game_->WaitForExit(kQuitPatience);
    if (!status) {
        ADD_FAILURE() << "The game did not quit when its window was closed";
        return nlohmann::json::object();
    }
    EXPECT_EQ(*status, 0) << ErrorLogTail();
    std::istringstream output(FileText(folder_.Path() / "stdout.txt"));
    std::string summary;
    for (std::string line; std::getline(output, line);) {
        if (line.starts_with('{')) summary = line;
    }
    nlohmann::json parsed = nlohmann::json::parse(summary, nullptr, false);
    if (!parsed.is_object()) {
        ADD_FAILURE() << "The game printed no summary as it quit: " << FileText(folder_.Path() / "stdout.txt");
        return nlohmann::json::object();
    }
    return parsed;
}

std::string GameWindow::ErrorLogTail() const {
    std::istringstream log(FileText(folder_.Path() / "stderr.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    const std::size_t from = lines.size() > kErrorLogTailLines ? lines.size() - kErrorLogTailLines : 0;
    std::string tail;
    for (std::size_t i = from; i < lines.size(); ++i) tail += lines[i] + "\n";
    return tail;
}

}  // namespace orchard::testing
