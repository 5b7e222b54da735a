/*
 * Fills in one ranking line piece by piece, writing straight to the components handed over in
 * `Parts`. Nothing is remembered between calls, so the methods can run in any order, and a line
 * reused for another player keeps every piece that is not shown again.
 */
#include "ui/RankScrollViewItem.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/FontManager.h"

namespace orchard {

void RankScrollViewItem::ShowPlace(int place) const {
    parts_.goldMedal->GetObject().SetActive(place == 1);
    parts_.silverMedal->GetObject().SetActive(place == 2);
    parts_.bronzeMedal->GetObject().SetActive(place == 3);
    // Place 0 or 11 turns the number on, place 2 turns it off; its text is not written here.
    parts_.rank->GetObject().SetActive(place < 1 || place > 3);
}

void RankScrollViewItem::ShowName(const std::string& name) const {
    // Without a font manager the name is still written, in the font the text already has.
    if (FontManager* fonts = FontManager::Instance()) parts_.nickname->SetFont(fonts->UpdateCharacters(name));
    parts_.nickname->SetValue(name);
}

void RankScrollViewItem::ShowPicture(std::shared_ptr<const engine::Texture> picture) const {
    parts_.picture->SetSprite(engine::WholeTextureSprite(std::move(picture)));
}

void RankScrollViewItem::FaceReader(bool rightToLeft) const {
    using Align = engine::Text::HorizontalAlignment;
    const engine::Text::VerticalAlignment middle = engine::Text::VerticalAlignment::Middle;
    parts_.nickname->SetAlignment(rightToLeft ? Align::Right : Align::Left, middle);
    parts_.score->SetAlignment(rightToLeft ? Align::Left : Align::Right, middle);
}

}  // namespace orchard
