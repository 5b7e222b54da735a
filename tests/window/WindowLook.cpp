#include "tests/window/WindowLook.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace orchard::testing {

namespace {

/// More than this summed over the three channels is a change; less is the noise of scaling and
/// blending the same pictures in another frame.
constexpr int kChangeTolerance = 48;
/// How far in from a panel's frame its rim and the cream beside it lie, in reference units,
/// and how far above and below it the rim must be gone. The rim's band of one panel misses the
/// rim of every other size of panel.
constexpr float kRimFrom = 4.0f;
constexpr float kRimTo = 30.0f;
constexpr float kCreamTo = 56.0f;
constexpr float kCornerClearance = 80.0f;
constexpr float kBeyondEdge = 20.0f;
constexpr int kSideRows = 6;
constexpr float kLeastCream = 0.5f;
constexpr float kLeastRimPixels = 2.0f;

Rgb ColourAt(const engine::Bitmap& pixels, int x, int y) {
    const std::uint8_t* pixel = pixels.PixelAt(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

int Difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

/// The band of one row, `from` to `to` units right of `x` (left of it when they are negative).
Area RowBand(float x, float y, float from, float to) { return {std::min(x + from, x + to), y, std::max(x + from, x + to), y + 2.0f}; }

}  // namespace

WindowLook::WindowLook(engine::Bitmap pixels, float pixelsPerUnit) : pixels_(std::move(pixels)), pixelsPerUnit_(pixelsPerUnit) {}

void WindowLook::ForEachPixel(const Area& area, const std::function<void(Spot, Rgb)>& visit) const {
    const auto toPixels = [&](float units, int size) { return std::clamp(static_cast<int>(std::lround(units * pixelsPerUnit_)), 0, size); };
    const int left = toPixels(area.left, pixels_.width);
    const int right = std::max(left + 1, toPixels(area.right, pixels_.width));
    const int top = toPixels(area.top, pixels_.height);
    const int bottom = std::max(top + 1, toPixels(area.bottom, pixels_.height));
    for (int y = top; y < std::min(bottom, pixels_.height); ++y) {
        for (int x = left; x < std::min(right, pixels_.width); ++x) {
            visit({(static_cast<float>(x) + 0.5f) / pixelsPerUnit_, (static_cast<float>(y) + 0.5f) / pixelsPerUnit_}, ColourAt(pixels_, x, y));
        }
    }
}

Rgb WindowLook::At(Spot spot) const {
    const auto toPixel = [&](float units, int size) { return std::clamp(static_cast<int>(units * pixelsPerUnit_), 0, size - 1); };
    return ColourAt(pixels_, toPixel(spot.x, pixels_.width), toPixel(spot.y, pixels_.height));
}

float WindowLook::Share(const Area& area, const std::function<bool(Rgb)>& test) const {
    int passed = 0;
    int all = 0;
    ForEachPixel(area, [&](Spot, Rgb colour) {
        ++all;
        if (test(colour)) ++passed;
    });
    return all > 0 ? static_cast<float>(passed) / static_cast<float>(all) : 0.0f;
}

float WindowLook::Brightness(const Area& area) const {
    double sum = 0.0;
    int all = 0;
    ForEachPixel(area, [&](Spot, Rgb colour) {
        sum += 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b;
        ++all;
    });
    return all > 0 ? static_cast<float>(sum / all) : 0.0f;
}

bool WindowLook::Save(const std::filesystem::path& file) const { return engine::SavePng(pixels_, file, engine::PngChannels::Rgb); }

bool IsPanelRim(Rgb colour) {
    return colour.r >= 180 && colour.r <= 250 && colour.g >= 110 && colour.g <= 190 && colour.b >= 35 && colour.b <= 115 && colour.r - colour.b > 100;
}

bool IsPanelCream(Rgb colour) {
    return colour.r >= 235 && colour.g >= 215 && colour.b >= 175 && colour.r - colour.b >= 5 && colour.r - colour.b <= 75;
}

bool IsButtonOrange(Rgb colour) { return colour.r >= 220 && colour.g >= 120 && colour.g <= 185 && colour.b <= 90; }

bool IsButtonGreen(Rgb colour) { return colour.g >= 140 && colour.g - colour.r >= 50 && colour.g - colour.b >= 35; }

bool IsInk(Rgb colour) { return colour.r < 150 && colour.g < 110 && colour.b < 80 && colour.r > colour.b; }

bool ShowsPanel(const WindowLook& look, const Area& frame) {
    // Rim pixels counted in a band two units high: a pixel or more of rim on each row.
    const auto rimOnRow = [&](float x, float y, float from, float to) {
        int rim = 0;
        look.ForEachPixel(RowBand(x, y, from, to), [&](Spot, Rgb colour) { rim += IsPanelRim(colour) ? 1 : 0; });
        return static_cast<float>(rim) >= kLeastRimPixels;
    };
    const float firstRow = frame.top + kCornerClearance;
    const float rowStep = (frame.bottom - kCornerClearance - firstRow) / static_cast<float>(kSideRows - 1);
    for (int row = 0; row < kSideRows; ++row) {
        const float y = firstRow + rowStep * static_cast<float>(row);
        if (!rimOnRow(frame.left, y, kRimFrom, kRimTo)) return false;
        if (look.Share(RowBand(frame.left, y, kRimTo + 4.0f, kCreamTo), IsPanelCream) < kLeastCream) return false;
    }
    if (!rimOnRow(frame.right, (frame.top + frame.bottom) * 0.5f, -kRimFrom, -kRimTo)) return false;
    return !rimOnRow(frame.left, frame.top - kBeyondEdge, kRimFrom, kRimTo) && !rimOnRow(frame.left, frame.bottom + kBeyondEdge, kRimFrom, kRimTo);
}

float ChangedShare(const WindowLook& before, const WindowLook& after, const Area& area) {
    int changed = 0;
    int all = 0;
    before.ForEachPixel(area, [&](Spot spot, Rgb colour) {
        ++all;
        if (Difference(colour, after.At(spot)) > kChangeTolerance) ++changed;
    });
    return all > 0 ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
}

std::optional<Spot> ChangedCentre(const WindowLook& before, const WindowLook& after, const Area& area) {
    Spot sum;
    int changed = 0;
    before.ForEachPixel(area, [&](Spot spot, Rgb colour) {
        if (Difference(colour, after.At(spot)) <= kChangeTolerance) return;
        sum.x += spot.x;
        sum.y += spot.y;
        ++changed;
    });
    if (changed == 0) return std::nullopt;
    return Spot{sum.x / static_cast<float>(changed), sum.y / static_cast<float>(changed)};
}

}  // namespace orchard::testing
