#pragma once

#include <string>

#include "engine/core/Component.h"

namespace orchard {

class GoogleSheetTable;
class LocalizedString;
class VariableString;

/// A label that counts down to a leaderboard view's next refresh: the time left, as the platform
/// facade writes it ("02:59"), put into a template of the text table whose `{0}` it fills. While
/// the facade has no time to show (the view is being refreshed) the label is empty.
class RefreshCountdown : public engine::Component {
public:
    RefreshCountdown(VariableString& timeLeft, LocalizedString& label, const GoogleSheetTable* table, std::string textTemplate)
        : timeLeft_(timeLeft), label_(label), table_(table), textTemplate_(std::move(textTemplate)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    VariableString& timeLeft_;
    LocalizedString& label_;
    const GoogleSheetTable* table_;
    std::string textTemplate_;
};

}  // namespace orchard
