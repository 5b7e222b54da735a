#pragma once

#include <string>
#include <string_view>

#include "engine/Services.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "settings/GoogleSheetTable.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/PopupManager.h"

namespace orchard::testing {

/// The game scene as the game builds it, for its popups: opened through the popup manager, as the
/// game's code does, or by the HUD, and answered with taps, as a player does.
class InGamePopupFixture : public InGameFixture {
protected:
    using InGameFixture::InGameFixture;

    template <typename T>
    T& Open(PopupKind kind) {
        auto* popup = dynamic_cast<T*>(Popups().OpenPopup(kind));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    [[nodiscard]] static PopupManager& Popups() { return *PopupManager::Instance(); }

    /// An element of a popup by its path under the popup's root, as "Frame/Ok".
    [[nodiscard]] static engine::Object& Part(std::string_view popup, std::string_view path) {
        engine::Transform* at = &engine::GetScenes().Find(std::string(popup))->GetTransform();
        while (at != nullptr && !path.empty()) {
            const std::size_t slash = path.find('/');
            at = at->Find(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        EXPECT_NE(at, nullptr) << path;
        return at->GetObject();
    }

    /// Whether a part is shown: it and every parent up to the root are active.
    [[nodiscard]] static bool Shows(std::string_view popup, std::string_view path) { return Part(popup, path).ActiveInHierarchy(); }

    /// A tap on the centre of an element, and the frames it takes to arrive.
    void TapOn(engine::Object& object) {
        harness.Tap(object.GetComponent<engine::RectTransform>()->ScreenCentre());
        harness.StepFrames(2);
    }

    [[nodiscard]] static std::string TextOf(engine::Object& object) { return object.GetComponent<engine::Text>()->Value(); }

    [[nodiscard]] std::string Row(const char* id) const {
        return data.texts.Table("game")->FindRow(id)->Text(data.variables.Get<VariableLanguage>("Language")->Value());
    }
};

}  // namespace orchard::testing
