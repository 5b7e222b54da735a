#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontMatcher.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

int WeightIndex(FontWeight weight) { return weight == FontWeight::Bold ? 1 : 0; }

}  // namespace

FontLibrary::FontLibrary() : atlas_(std::make_unique<GlyphAtlas>()), layout_(std::make_unique<TextLayout>(*this)) {}

FontLibrary::~FontLibrary() {
    layout_.reset();
    atlas_.reset();
    default_.reset();
    fonts_.clear();
    for (auto& chain : chains_) chain.clear();
    facesByFile_.clear();
    faces_.clear();
    if (started_ && TTF_WasInit() > 0) TTF_Quit();
    matcher_.reset();
}

bool FontLibrary::Start() {
    if (started_) return ok_;
    started_ = true;
    if (TTF_Init() != 0) {
        Log::Error("Cannot start SDL_ttf: {0}; texts will not be drawn.", TTF_GetError());
        return false;
    }
    matcher_ = std::make_unique<FontMatcher>();
    ok_ = matcher_->Ok();
    return ok_;
}

FontFace* FontLibrary::OpenFace(const std::string& file, int index, const std::string& family, FontWeight weight) {
    const auto key = std::make_pair(file, index);
    if (auto it = facesByFile_.find(key); it != facesByFile_.end()) return it->second;
    auto face = FontFace::Open(static_cast<int>(faces_.size()), file, index, family, weight);
    FontFace* opened = face.get();
    if (face) faces_.push_back(std::move(face));
    facesByFile_.emplace(key, opened);
    return opened;
}

std::shared_ptr<const Font> FontLibrary::Find(std::string_view family, FontWeight weight) {
    if (!Start()) return nullptr;
    const auto key = std::make_pair(std::string(family), weight);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::shared_ptr<const Font> font;
    if (const auto file = matcher_->FindFamily(family, weight)) {
        if (FontFace* face = OpenFace(file->file.string(), file->index, key.first, weight)) {
            font = std::make_shared<const Font>(key.first, weight, face->Id());
        }
    } else {
        Log::Warning("No installed font family is named \"{0}\".", family);
    }
    fonts_.emplace(key, font);
    return font;
}

const std::shared_ptr<const Font>& FontLibrary::Default() {
    if (default_ || !Start()) return default_;
    default_ = Find(kDefaultFamily, FontWeight::Bold);
    if (!default_) {
        // Without Noto, whatever sans fontconfig likes best for Latin text.
        if (const auto file = matcher_->FindCovering(U'A', FontWeight::Bold)) {
            if (FontFace* face = OpenFace(file->file.string(), file->index, file->family, FontWeight::Bold)) {
                default_ = std::make_shared<const Font>(file->family, FontWeight::Bold, face->Id());
                Log::Warning("Texts use {0} as their default face.", file->family);
            }
        }
    }
    if (!default_) Log::Error("No font can be opened; texts will not be drawn.");
    return default_;
}

FontFace* FontLibrary::FaceOf(const Font& font) {
    const int id = font.FaceId();
    return id >= 0 && id < static_cast<int>(faces_.size()) ? faces_[id].get() : nullptr;
}

std::vector<FontFace*>& FontLibrary::Chain(FontWeight weight) {
    const int w = WeightIndex(weight);
    if (!chainBuilt_[w] && Start()) {
        chainBuilt_[w] = true;
        for (std::string_view family : kFallbackFamilies) {
            const auto file = matcher_->FindFamily(family, weight);
            FontFace* face = file ? OpenFace(file->file.string(), file->index, std::string(family), weight) : nullptr;
            if (face == nullptr) {
                Log::Warning("The fallback font \"{0}\" is not installed; its characters come from whatever fontconfig finds.", family);
                continue;
            }
            if (std::find(chains_[w].begin(), chains_[w].end(), face) == chains_[w].end()) chains_[w].push_back(face);
        }
    }
    return chains_[w];
}

FontFace* FontLibrary::FaceFor(const Font& font, char32_t c) {
    FontFace* own = FaceOf(font);
    if (own == nullptr || own->Provides(c)) return own;
    std::vector<FontFace*>& chain = Chain(font.Weight());
    for (FontFace* face : chain) {
        if (face != own && face->Provides(c)) return face;
    }
    const int w = WeightIndex(font.Weight());
    if (uncovered_[w].contains(c)) return own;
    if (const auto file = matcher_->FindCovering(c, font.Weight())) {
        FontFace* face = OpenFace(file->file.string(), file->index, file->family, font.Weight());
        if (face != nullptr && face->Provides(c)) {
            if (std::find(chain.begin(), chain.end(), face) == chain.end()) {
                chain.push_back(face);
                char codePoint[16];
                std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(c));
                Log::DevInfo("Font fallback: {0} joins the chain for {1}.", file->family, codePoint);
            }
            return face;
        }
    }
    // Nothing installed has it: the text's own face draws its missing-glyph box.
    uncovered_[w].insert(c);
    return own;
}

GlyphAtlas& FontLibrary::Atlas() { return *atlas_; }

TextLayout& FontLibrary::Layout() { return *layout_; }

std::vector<std::string> FontLibrary::FallbackChain(FontWeight weight) {
    std::vector<std::string> families;
    for (const FontFace* face : Chain(weight)) families.push_back(face->Family());
    return families;
}

}  // namespace engine
