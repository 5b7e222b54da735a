#pragma once

namespace engine {

/// Where a desktop window sits and how large it is, in the desktop's window coordinates (which a
/// high-density display draws with more pixels each).
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

/// `wanted` moved and shrunk onto `display` so all of it shows there.
[[nodiscard]] WindowPlacement FitOnDisplay(WindowPlacement wanted, WindowPlacement display);

}  // namespace engine
