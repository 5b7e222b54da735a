#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "layout/ScrollContentsKind.h"

namespace engine {
class RectTransform;
}

namespace orchard {

/// Jumps a scrolled strip of items so that one item's start is at the strip's start. The items
/// are the strip's children when the scene is built; later children are not among them.
class ScrollContents : public engine::Component {
public:
    ScrollContents(ScrollContentsKind kind, engine::RectTransform& content) : kind_(kind), content_(content) {}

    [[nodiscard]] const std::vector<float>& ContentPosition() const { return contentPosition_; }
    /// Shows item `index` at the start; an index outside the items leaves the strip where it is.
    void Navigate(int index);

protected:
    void Awake() override;

private:
    ScrollContentsKind kind_;
    engine::RectTransform& content_;
    std::vector<engine::RectTransform*> contents_;
    std::vector<float> contentPosition_;
};

}  // namespace orchard
