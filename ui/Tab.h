#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace orchard {

class TabControl;

/// One tab button of a tab control: pressing it selects its tab.
class Tab : public engine::Component {
public:
    [[nodiscard]] TabControl* GetTabControl() const { return tabControl_; }
    void SetTabControl(TabControl* control) { tabControl_ = control; }
    /// The button, its picture and its label; the button and picture default to the tab's own.
    [[nodiscard]] engine::Button* Button() const { return tabButton_; }
    [[nodiscard]] engine::Image* TabImage() const { return tabImage_; }
    [[nodiscard]] engine::Text* Text() const { return text_; }
    void SetText(engine::Text* text) { text_ = text; }
    [[nodiscard]] int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    /// Takes the tab's own button and picture where none is set yet: while a scene is built, its
    /// control colours it before it wakes.
    void TakeOwnParts();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select();

    TabControl* tabControl_ = nullptr;
    engine::Button* tabButton_ = nullptr;
    engine::Image* tabImage_ = nullptr;
    engine::Text* text_ = nullptr;
    int index_ = 0;
};

}  // namespace orchard
