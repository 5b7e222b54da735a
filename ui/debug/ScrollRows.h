#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Object;
class ScrollRect;
}  // namespace engine

namespace orchard {

/// A list of any length shown through the few rows in view. Its content is as tall as all the
/// items' rows together, stacked downwards from the top; only the rows in view exist, each
/// showing the item at its place, and they are moved and filled again as the list scrolls. So a
/// list of thousands costs what a screenful does. Every row is the recipe's element, anchored
/// across the content's top edge, and as tall as the first one made.
class ScrollRows : public engine::Component {
public:
    /// Shows item `index` on `row`.
    using Fill = std::function<void(engine::Object& row, std::size_t index)>;

    ScrollRows(engine::ScrollRect& scroll, engine::Prefab row) : scroll_(&scroll), row_(std::move(row)) {}

    /// Lists `count` items, each shown by `fill` when its row comes into view.
    void Show(std::size_t count, Fill fill);
    /// Scrolls to the last items.
    void ScrollToEnd();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScrolled(engine::Vector2 position);
    /// Puts a row at every place in view and hides the rest.
    void Place();
    /// Makes rows until there are `count`; false when the recipe made none.
    bool MakeRows(std::size_t count);

    engine::ScrollRect* scroll_;
    engine::Prefab row_;
    Fill fill_;
    std::size_t count_ = 0;
    float rowHeight_ = 0.0f;
    std::vector<engine::Object*> rows_;
    /// The item each row shows, or `kNone`.
    std::vector<std::size_t> shown_;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

}  // namespace orchard
