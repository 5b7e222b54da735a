#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace orchard {

/// One line of a ranking page: the place, as a number or as the medal of the first three, the
/// player's picture and name, and the score.
class RankScrollViewItem : public engine::Component {
public:
    struct Parts {
        engine::Text* rank = nullptr;
        engine::Text* nickname = nullptr;
        engine::Text* score = nullptr;
        engine::Image* picture = nullptr;
        engine::Image* goldMedal = nullptr;
        engine::Image* silverMedal = nullptr;
        engine::Image* bronzeMedal = nullptr;
    };

    explicit RankScrollViewItem(Parts parts) : parts_(parts) {}

    [[nodiscard]] engine::Text* Rank() const { return parts_.rank; }
    [[nodiscard]] engine::Text* Nickname() const { return parts_.nickname; }
    [[nodiscard]] engine::Text* Score() const { return parts_.score; }
    [[nodiscard]] engine::Image* Picture() const { return parts_.picture; }
    [[nodiscard]] engine::Image* GoldMedal() const { return parts_.goldMedal; }
    [[nodiscard]] engine::Image* SilverMedal() const { return parts_.silverMedal; }
    [[nodiscard]] engine::Image* BronzeMedal() const { return parts_.bronzeMedal; }

    /// Marks the line's place: the medal alone for places 1 to 3, the rank's number for any other.
    void ShowPlace(int place) const;
    /// Writes a player's name in a face that has all its letters, whatever their script.
    void ShowName(const std::string& name) const;
    /// The player's picture; none leaves the place empty.
    void ShowPicture(std::shared_ptr<const engine::Texture> picture) const;
    /// Starts the name where the reader's lines start and ends the score at the far side. The
    /// line's pieces swap sides on their own (`RightToLeftMirror`); the words in them do not.
    void FaceReader(bool rightToLeft) const;

private:
    Parts parts_;
};

}  // namespace orchard
