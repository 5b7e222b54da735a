/*
 * Checks that textures of hidden popups stay undecoded until their popup is shown. PicturesUnder
 * gathers the textures below the popups' root for the check at the start; after a lost game,
 * PictureOf picks one from the popup that opened and one from a popup that did not.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "tests/gameplay/LastChanceFixture.h"

namespace orchard::testing {
namespace {

/// The texture of every image with a picture under `root`, by the image's name.
std::vector<std::pair<std::string, const engine::Texture*>> PicturesUnder(const engine::Transform& root) {
    std::vector<std::pair<std::string, const engine::Texture*>> pictures;
    const engine::Image* image = root.GetObject().GetComponent<engine::Image>();
    // An object without a picture adds nothing, but its children are still visited. The texture
    // pointers are borrowed from the sprites and are good only while the scene keeps those.
    if (image != nullptr && image->GetSprite() != nullptr) pictures.emplace_back(root.GetObject().Name(), image->GetSprite()->texture.get());
    for (const engine::Transform* child : root.Children()) {
        auto below = PicturesUnder(*child);
        pictures.insert(pictures.end(), below.begin(), below.end());
    }
    return pictures;
}

// Expects the image directly under the popup's "Frame"; nothing here checks for null, so renaming
// one of these objects crashes the test.
const engine::Texture& PictureOf(const char* popup, const char* image) {
    const engine::Transform* frame = engine::GetScenes().Find(popup)->GetTransform().Find("Frame");
    return *frame->Find(image)->GetObject().GetComponent<engine::Image>()->GetSprite()->texture;
}

TEST_F(LastChanceFixture, HiddenPopupsLeaveTheirArtUndecodedUntilOneShows) {
    const auto pictures = PicturesUnder(harness.Scenes().Find("Popups")->GetTransform());
    // Without this an empty list would let the loop below pass having checked nothing.
    ASSERT_GT(pictures.size(), 50u);
    for (const auto& [name, texture] : pictures) EXPECT_FALSE(texture->IsDecoded()) << name;

    LoseTheGame();
    // Gives the last chance popup time to appear before the pixels are read.
    harness.StepSeconds(1.0);
    (void)engine::GetGraphics().ReadPixels();
    EXPECT_TRUE(PictureOf("PopupLastChance", "Picture").IsDecoded());
    EXPECT_FALSE(PictureOf("PopupGameover", "Light").IsDecoded());
}

}  // namespace
}  // namespace orchard::testing
