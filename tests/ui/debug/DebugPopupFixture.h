#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "online/Platform.h"
#include "tests/ui/InGamePopupFixture.h"

namespace orchard::testing {

/// The game scene with the debug popup opened from the HUD, as a developer opens it.
class DebugPopupFixture : public InGamePopupFixture {
protected:
    explicit DebugPopupFixture(engine::EngineOptions options = {}) : InGamePopupFixture(options) { OpenFromHud(); }

    void OpenFromHud() {
        TapOn(*engine::GetScenes().Find("DebugButton"));
        ASSERT_TRUE(Popups().IsOpenPopup(PopupKind::PopupDebug));
    }

    /// A tool on the popup's panel, as "Coins".
    [[nodiscard]] static engine::Object& Tool(std::string_view name) { return Part("PopupDebug", "Frame/Tools/" + std::string(name)); }
    /// A part of the log or the account-record panel, as "LogPanel", "Frame/Close".
    [[nodiscard]] static engine::Object& Panel(std::string_view panel, std::string_view path) {
        return Part("PopupDebug", std::string(panel) + "/" + std::string(path));
    }
    /// The rows a panel shows now, top first.
    [[nodiscard]] static std::vector<engine::Object*> Rows(std::string_view panel) {
        std::vector<engine::Object*> rows;
        for (engine::Transform* row : Panel(panel, "Frame/List/Content").GetTransform().Children()) {
            if (row->GetObject().ActiveSelf()) rows.push_back(&row->GetObject());
        }
        std::sort(rows.begin(), rows.end(), [](const engine::Object* a, const engine::Object* b) {
            return a->GetTransform().LocalPosition().y > b->GetTransform().LocalPosition().y;
        });
        return rows;
    }
    [[nodiscard]] static std::string RowText(const engine::Object& row, const char* part) {
        return row.GetTransform().Find(part)->GetObject().GetComponent<engine::Text>()->Value();
    }

    /// Runs frames until `done` holds, at most `frames` of them; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) harness.StepFrames(1);
        return done();
    }

    /// Waits for the game service's sign-in and the account record's first load.
    void SignIn() {
        ASSERT_TRUE(StepUntil([this] { return Platform::Instance()->Authenticated() && data.cloudData.IsCloudDataLoaded(); }));
    }
};

}  // namespace orchard::testing
