#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/render/Bitmap.h"

namespace orchard::testing {

/// A place on the game's reference layout: canvas units of the 1080 x 1920 reference from the
/// top-left, as the interface builders place things. On a 9:16 screen the interface is exactly
/// the reference scaled, so a place is the same part of the window at any size or density.
struct Spot {
    float x = 0.0f;
    float y = 0.0f;
};

/// A rectangle of the reference layout.
struct Area {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

/// One picture of the game's window, read in reference units.
class WindowLook {
public:
    /// `pixelsPerUnit`: window pixels per reference unit.
    WindowLook(engine::Bitmap pixels, float pixelsPerUnit);

    /// The colour of the pixel at `spot`, kept within the picture.
    [[nodiscard]] Rgb At(Spot spot) const;
    /// The share of the pixels of `area` whose colour passes `test`, from 0 to 1.
    [[nodiscard]] float Share(const Area& area, const std::function<bool(Rgb)>& test) const;
    /// The mean brightness of `area`, from 0 (black) to 255 (white).
    [[nodiscard]] float Brightness(const Area& area) const;
    /// Calls `visit` with the place and colour of every pixel of `area`.
    void ForEachPixel(const Area& area, const std::function<void(Spot, Rgb)>& visit) const;
    /// Writes the picture as PNG; false when it cannot.
    bool Save(const std::filesystem::path& file) const;

private:
    engine::Bitmap pixels_;
    float pixelsPerUnit_;
};

/// The colours of the popups' panel (ui/popup/frame.png): its orange rim and its cream inside.
[[nodiscard]] bool IsPanelRim(Rgb colour);
[[nodiscard]] bool IsPanelCream(Rgb colour);
/// The orange of the round buttons' plates (ui/common/button_round.png).
[[nodiscard]] bool IsButtonOrange(Rgb colour);
/// The green of the green label buttons (ui/common/button_green.png) and of the game service's
/// buttons.
[[nodiscard]] bool IsButtonGreen(Rgb colour);
/// The dark brown the panels' words and icons are drawn in.
[[nodiscard]] bool IsInk(Rgb colour);

/// Whether a popup's panel stands exactly at `frame` (the frame of its shell, as its builder
/// places it), in place and not sliding: its rim and cream run down the whole of its left side
/// and stop at its top and bottom, and its rim shows at its right side. Panels of other sizes do
/// not pass, so this tells one popup from another.
[[nodiscard]] bool ShowsPanel(const WindowLook& look, const Area& frame);

/// The share of the pixels of `area` that differ between two pictures by more than the noise of
/// drawing the same thing twice.
[[nodiscard]] float ChangedShare(const WindowLook& before, const WindowLook& after, const Area& area);
/// The middle of the pixels of `area` that differ between two pictures; nothing when none does.
[[nodiscard]] std::optional<Spot> ChangedCentre(const WindowLook& before, const WindowLook& after, const Area& area);

}  // namespace orchard::testing
