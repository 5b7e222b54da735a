/*
 * Show stores the items' count and fill function and sizes the content; Place then lays the pooled
 * rows over the part in view, again after each scroll. MakeRows grows the pool on demand, and rows
 * out of use are hidden, not destroyed.
 */
#include "ui/debug/ScrollRows.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace orchard {

void ScrollRows::OnEnable() { scroll_->OnValueChanged().AddListener<&ScrollRows::OnScrolled>(this); }

void ScrollRows::OnDisable() { scroll_->OnValueChanged().RemoveListener<&ScrollRows::OnScrolled>(this); }

void ScrollRows::OnScrolled(engine::Vector2) { Place(); }

void ScrollRows::Show(std::size_t count, Fill fill) {
    fill_ = std::move(fill);
    count_ = count;
    // Forgets what the rows showed, so Place fills them again even where the index stays the same
    // but the item behind it changed.
    std::fill(shown_.begin(), shown_.end(), kNone);
    // The first row is made early because its height sizes the content; if that fails, the list
    // counts as empty.
    if (count_ > 0 && rows_.empty() && !MakeRows(1)) count_ = 0;
    engine::RectTransform& content = *scroll_->Content();
    content.SetSizeDelta({content.SizeDelta().x, rowHeight_ * static_cast<float>(count_)});
    Place();
}

void ScrollRows::ScrollToEnd() {
    scroll_->SetNormalizedPosition({0.0f, 0.0f});
    Place();
}

bool ScrollRows::MakeRows(std::size_t count) {
    engine::RectTransform& content = *scroll_->Content();
    while (rows_.size() < count) {
        engine::Object* row = engine::Instantiate(row_, &content.GetTransform());
        if (row == nullptr) return false;
        const auto* layout = row->GetComponent<engine::RectTransform>();
        if (!ORCHARD_CHECK(layout != nullptr && layout->LocalRect().height > 0.0f, "A list row's recipe must make an element with a height.")) {
            engine::GetScenes().Destroy(*row);
            return false;
        }
        if (rows_.empty()) rowHeight_ = layout->LocalRect().height;
        rows_.push_back(row);
        shown_.push_back(kNone);
    }
    return true;
}

void ScrollRows::Place() {
    if (rowHeight_ <= 0.0f) return;
    // The content's top slides up past the viewport's top as the list scrolls down.
    const float scrolled = std::max(0.0f, scroll_->Content()->AnchoredPosition().y);
    // With rows of 150, a view of 1000 and 400 scrolled, first is 2 and inView is 7 + 1 = 8: items
    // 2 to 9 cover 300 to 1500.
    const auto first = std::min(static_cast<std::size_t>(std::floor(scrolled / rowHeight_)), count_);
    const float view = scroll_->Viewport()->LocalRect().height;
    // A row cut at the top and one at the bottom as well as those wholly in view.
    const std::size_t inView = std::min(count_ - first, static_cast<std::size_t>(std::ceil(view / rowHeight_)) + 1);
    MakeRows(inView);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        engine::Object& row = *rows_[i];
        const std::size_t index = first + i;
        if (i >= inView) {
            row.SetActive(false);
            shown_[i] = kNone;
            continue;
        }
        auto& layout = *row.GetComponent<engine::RectTransform>();
        layout.SetAnchoredPosition({layout.AnchoredPosition().x, -rowHeight_ * static_cast<float>(index)});
        row.SetActive(true);
        // Scrolling within one row's height refills nothing; once `first` changes, each row in use
        // takes another item.
        if (shown_[i] != index) {
            fill_(row, index);
            shown_[i] = index;
        }
    }
}

}  // namespace orchard
