#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Object;
class RectTransform;
class ScrollRect;
class Text;

class Font;

/// One choice of a drop-down: its text and, optionally, a picture and the face its text is drawn
/// in (a list of languages shows each name in its own script's face).
struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
    std::shared_ptr<const Font> font;
};

/// A choice among options: its caption shows the chosen one, and a click opens a list of them above
/// everything else. Picking a row chooses it and closes the list; a touch anywhere else closes it
/// without a change.
///
/// The list is the template: an inactive element under the drop-down holding a ScrollRect whose
/// content gets one row per option when the list opens, each made by the item prefab and stacked
/// downwards by the row's height. The template's designed height is the most the list takes; a
/// shorter list shrinks to its rows and does not scroll. A list that would run off the bottom of
/// the screen opens upwards instead.
class Dropdown : public Selectable {
public:
    /// Above any canvas the game makes, so the open list covers everything.
    static constexpr int kListSortingOrder = 30000;

    [[nodiscard]] const std::vector<DropdownOption>& Options() const { return options_; }
    /// Replaces the options (closing an open list); the value is kept within them.
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option.
    [[nodiscard]] int Value() const { return value_; }
    /// Chooses an option (kept within the options) and raises `OnValueChanged` when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    [[nodiscard]] Event<int>& OnValueChanged() { return onValueChanged_; }

    /// Shows the chosen option's text and picture; either may be nullptr. The caption keeps its
    /// own face for options that name none.
    void SetCaption(Text* text, Image* image);
    [[nodiscard]] Text* CaptionText() const { return captionText_; }
    [[nodiscard]] Image* CaptionImage() const { return captionImage_; }
    [[nodiscard]] RectTransform* Template() const { return template_; }
    /// The list and the recipe of one of its rows (an element with a DropdownItem).
    void SetTemplate(RectTransform* list, Prefab item);

    [[nodiscard]] bool IsShown() const { return shown_; }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    friend class DropdownItem;

    struct Layout {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    };

    void Set(int value, bool notify);
    void Pick(int index);
    void RefreshShownValue();
    void ShowBlocker();
    /// Makes the rows under the content; returns the height of one.
    float BuildItems(RectTransform& content);
    void FitList(ScrollRect& scroll, float itemHeight);
    void OpenUpwardsIfOffScreen();
    [[nodiscard]] static Layout LayoutOf(const RectTransform& element);
    static void Apply(RectTransform& element, const Layout& layout);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Text* captionText_ = nullptr;
    std::shared_ptr<const Font> captionFont_;
    Image* captionImage_ = nullptr;
    RectTransform* template_ = nullptr;
    Layout designedLayout_;
    Prefab itemPrefab_;
    std::vector<Object*> items_;
    Object* blocker_ = nullptr;
    bool shown_ = false;
    Event<int> onValueChanged_;
};

}  // namespace engine
