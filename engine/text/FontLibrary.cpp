/*
 * Resolves font requests to opened faces and picks the face that draws each character. Lookups
 * start SDL_ttf and the matcher on first use, then go through OpenFace, which opens each file and
 * face index once and keeps the result in faces_. A Font carries only an id, its face's position
 * in faces_, so that list may grow but must not be reordered while fonts are in use. FaceFor ties
 * it together: the font's own face, then the fallback chain of its weight, then a search of the
 * installed fonts.
 */
#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontMatcher.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

namespace engine {

namespace {

int WeightIndex(FontWeight weight) { return weight == FontWeight::Bold ? 1 : 0; }

// A face once in a chain: asking it again could only repeat the answer it gave.
bool AppendOnce(std::vector<FontFace*>& chain, FontFace* face) {
    if (std::find(chain.begin(), chain.end(), face) != chain.end()) return false;
    chain.push_back(face);
    return true;
}

}  // namespace

FontLibrary::FontLibrary() : atlas_(std::make_unique<GlyphAtlas>()), layout_(std::make_unique<TextLayout>(*this)) {}

// The order matters: the layout was built with a reference to this library, and the chains and
// facesByFile_ hold raw pointers into faces_, so they all go before the faces. The faces close
// their SDL_ttf handles as they are destroyed, which has to happen before TTF_Quit.
FontLibrary::~FontLibrary() {
    layout_.reset();
    atlas_.reset();
    default_.reset();
    fonts_.clear();
    for (auto& chain : chains_) chain = {};
    facesByFile_.clear();
    faces_.clear();
    // started_ is also set when TTF_Init failed, hence the second test.
    if (started_ && TTF_WasInit() > 0) TTF_Quit();
    matcher_.reset();
}

bool FontLibrary::Start() {
    if (started_) return ok_;
    // Set before the attempt, so a failure is neither retried nor logged again by later calls.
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
    // The id is the index the face is about to get in faces_. A failed open adds nothing there, so
    // it uses up no id.
    auto face = FontFace::Open(static_cast<int>(faces_.size()), file, index, family, weight);
    FontFace* opened = face.get();
    if (face) faces_.push_back(std::move(face));
    // A failure is stored too, as nullptr, so a broken file is tried only once. A later request
    // for the same file and index gets the face as first opened, with the family and weight of
    // that first request.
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
    }
    // An empty result is remembered as well, so a missing family is searched for once.
    fonts_.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> FontLibrary::FindForLanguage(std::string_view bcp47Language, char32_t probe, FontWeight weight) {
    if (!Start()) return nullptr;
    const auto file = matcher_->FindForLanguage(bcp47Language, probe, weight, kDefaultFamily);
    if (!file) return nullptr;
    // Through the family, so the font is the one `Find` gives for it.
    std::shared_ptr<const Font> font = Find(file->family, weight);
    // Find goes by family name alone and may settle on a different file than the language match
    // did, so the probe character is checked again on the face actually opened.
    return font && HasGlyph(*font, probe) ? font : nullptr;
}

// Looks only at the font's own face; a character that a fallback face would supply still gives
// false.
bool FontLibrary::HasGlyph(const Font& font, char32_t c) {
    FontFace* face = FaceOf(font);
    return face != nullptr && face->Provides(c);
}

const std::shared_ptr<const Font>& FontLibrary::Default() {
    if (default_ || !Start()) return default_;
    default_ = Find(kDefaultFamily, FontWeight::Bold);
    if (!default_) {
        // Without Noto, whatever sans fontconfig likes best for Latin text.
        if (const auto file = matcher_->FindCovering(U'A', FontWeight::Bold)) {
            if (FontFace* face = OpenFace(file->file.string(), file->index, file->family, FontWeight::Bold)) {
                default_ = std::make_shared<const Font>(file->family, FontWeight::Bold, face->Id());
                Log::Warning("{0} is not installed; texts use {1} as their default face.", kDefaultFamily, file->family);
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

// Built on first use, and returned by reference because FaceFor appends the faces it discovers. If
// Start fails, the chain stays unbuilt and whatever it holds is returned.
std::vector<FontFace*>& FontLibrary::Chain(FontWeight weight) {
    FallbackFaces& chain = chains_[WeightIndex(weight)];
    if (!chain.built && Start()) {
        chain.built = true;
        for (std::string_view family : kFallbackFamilies) {
            const auto file = matcher_->FindFamily(family, weight);
            FontFace* face = file ? OpenFace(file->file.string(), file->index, std::string(family), weight) : nullptr;
            if (face == nullptr) {
                Log::Warning("The fallback font \"{0}\" is not installed; its characters come from whatever fontconfig finds.", family);
                continue;
            }
            AppendOnce(chain.faces, face);
        }
    }
    return chain.faces;
}

// Empty pointers and fonts without a face are skipped, and duplicates keep their first position.
// Marking the chain as built keeps Chain from adding the default families to it.
void FontLibrary::SetFallbackChain(FontWeight weight, std::vector<std::shared_ptr<const Font>> fonts) {
    FallbackFaces& chain = chains_[WeightIndex(weight)];
    chain.faces.clear();
    for (const auto& font : fonts) {
        FontFace* face = font ? FaceOf(*font) : nullptr;
        if (face != nullptr) AppendOnce(chain.faces, face);
    }
    chain.fonts = std::move(fonts);
    chain.built = true;
}

FontFace* FontLibrary::FaceFor(const Font& font, char32_t c) {
    FontFace* own = FaceOf(font);
    // Without a face of its own the font gets nullptr, and no fallback is tried.
    if (own == nullptr || own->Provides(c)) return own;
    std::vector<FontFace*>& chain = Chain(font.Weight());
    for (FontFace* face : chain) {
        if (face != own && face->Provides(c)) return face;
    }
    const int w = WeightIndex(font.Weight());
    // Spares a repeated search for a character already found to be missing. It is tested after the
    // chain, so a chain set later can still supply that character.
    if (uncovered_[w].contains(c)) return own;
    if (const auto file = matcher_->FindCovering(c, font.Weight())) {
        FontFace* face = OpenFace(file->file.string(), file->index, file->family, font.Weight());
        // The match is trusted only once the opened face confirms the glyph. The face then joins
        // the chain, so the next character it covers is found by the loop above without another
        // search.
        if (face != nullptr && face->Provides(c)) {
            if (AppendOnce(chain, face)) Log::DevInfo("Font fallback: {0} joins the chain for {1}.", file->family, CodePointName(c));
            return face;
        }
    }
    // Nothing installed has it: the text's own face draws its missing-glyph box.
    uncovered_[w].insert(c);
    return own;
}

GlyphAtlas& FontLibrary::Atlas() { return *atlas_; }

TextLayout& FontLibrary::Layout() { return *layout_; }

// Builds the chain if needed, and also lists faces that joined it later through FaceFor.
std::vector<std::string> FontLibrary::FallbackChain(FontWeight weight) {
    std::vector<std::string> families;
    for (const FontFace* face : Chain(weight)) families.push_back(face->Family());
    return families;
}

}  // namespace engine
