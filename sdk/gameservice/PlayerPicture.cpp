#include "sdk/gameservice/PlayerPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Services.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace sdk {

namespace {

struct Rgb {
    float r, g, b;
};

// Bright enough under a white letter, never grey: the hue alone tells players apart.
constexpr float kSaturation = 0.55f;
constexpr float kBrightness = 0.78f;
// The initial's pixel size, and the most of the side its ink may take.
constexpr int kInitialPixels = 88;
constexpr float kLargestInk = 0.6f;

// Each player turns the hue by the golden angle from the one before, so that of any few who
// joined one after another each stands far from the others.
constexpr double kGoldenAngleDegrees = 137.50776405003785;

Rgb ColourOf(std::int64_t joined) {
    const float hue = static_cast<float>(std::fmod(static_cast<double>(joined) * kGoldenAngleDegrees, 360.0)) / 60.0f;
    const float chroma = kBrightness * kSaturation;
    const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float low = kBrightness - chroma;
    const int sector = static_cast<int>(hue);
    const Rgb sectors[] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x}, {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    const Rgb& s = sectors[std::clamp(sector, 0, 5)];
    return {s.r + low, s.g + low, s.b + low};
}

/// How much of the pixel at (x, y) a circle covers, its edge smoothed over one pixel.
float CircleCover(float x, float y, float centreX, float centreY, float radius) {
    const float distance = std::hypot(x + 0.5f - centreX, y + 0.5f - centreY);
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

/// A white glyph's coverage over the picture, centred by its ink; empty when no font draws it.
std::vector<float> InitialCover(char32_t initial) {
    if (initial == 0) return {};
    engine::FontLibrary& fonts = engine::GetFonts();
    const std::shared_ptr<const engine::Font>& font = fonts.Default();
    engine::FontFace* face = font ? fonts.FaceFor(*font, initial) : nullptr;
    if (face == nullptr || !face->Provides(initial)) return {};
    engine::GlyphImage glyph;
    int pixels = kInitialPixels;
    const auto largest = static_cast<int>(kLargestInk * kPlayerPictureSide);
    if (!face->RenderGlyph(pixels, 0, initial, glyph) || glyph.pixels.Empty()) return {};
    if (const int ink = std::max(glyph.pixels.width, glyph.pixels.height); ink > largest) {
        pixels = pixels * largest / ink;
        if (!face->RenderGlyph(pixels, 0, initial, glyph) || glyph.pixels.Empty()) return {};
    }
    std::vector<float> cover(static_cast<std::size_t>(kPlayerPictureSide) * kPlayerPictureSide, 0.0f);
    const int left = (kPlayerPictureSide - glyph.pixels.width) / 2;
    const int top = (kPlayerPictureSide - glyph.pixels.height) / 2;
    for (int y = 0; y < glyph.pixels.height; ++y) {
        for (int x = 0; x < glyph.pixels.width; ++x) {
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || py < 0 || px >= kPlayerPictureSide || py >= kPlayerPictureSide) continue;
            cover[static_cast<std::size_t>(py) * kPlayerPictureSide + px] = glyph.pixels.PixelAt(x, y)[3] / 255.0f;
        }
    }
    return cover;
}

/// A head and shoulders, for a name no font can write.
float FigureCover(float x, float y) {
    constexpr auto side = static_cast<float>(kPlayerPictureSide);
    const float head = CircleCover(x, y, side * 0.5f, side * 0.38f, side * 0.17f);
    const float shoulders = CircleCover(x, y, side * 0.5f, side * 0.98f, side * 0.34f);
    return std::max(head, shoulders);
}

}  // namespace

char32_t PlayerInitial(std::string_view name) {
    std::size_t length = 0;
    const std::optional<char32_t> first = engine::DecodeUtf8CodePoint(name, length);
    if (!first) return name.empty() ? 0 : U'\uFFFD';
    const char32_t c = *first;
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

engine::Bitmap DrawPlayerPicture(std::int64_t joined, std::string_view name) {
    const Rgb colour = ColourOf(joined);
    const std::vector<float> initial = InitialCover(PlayerInitial(name));
    constexpr auto side = static_cast<float>(kPlayerPictureSide);
    engine::Bitmap picture{kPlayerPictureSide, kPlayerPictureSide, std::vector<std::uint8_t>(static_cast<std::size_t>(kPlayerPictureSide) * kPlayerPictureSide * 4)};
    for (int y = 0; y < kPlayerPictureSide; ++y) {
        for (int x = 0; x < kPlayerPictureSide; ++x) {
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            const float disc = CircleCover(fx, fy, side * 0.5f, side * 0.5f, side * 0.5f - 1.0f);
            const float white = initial.empty() ? FigureCover(fx, fy) * 0.9f : initial[static_cast<std::size_t>(y) * kPlayerPictureSide + x];
            std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * kPlayerPictureSide + x) * 4];
            const auto channel = [white](float c) { return static_cast<std::uint8_t>(std::lround((c + (1.0f - c) * white) * 255.0f)); };
            pixel[0] = channel(colour.r);
            pixel[1] = channel(colour.g);
            pixel[2] = channel(colour.b);
            pixel[3] = static_cast<std::uint8_t>(std::lround(disc * 255.0f));
        }
    }
    return picture;
}

}  // namespace sdk
