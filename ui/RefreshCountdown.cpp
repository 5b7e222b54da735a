/*
 * Keeps a label in step with a time-left variable while enabled, drawing it once on enable and
 * again at each change notification.
 */
#include "ui/RefreshCountdown.h"

#include "engine/core/Format.h"
#include "framework/Variables.h"
#include "settings/LocalizedString.h"

namespace orchard {

void RefreshCountdown::OnEnable() {
    Show();
    timeLeft_.OnBoxedValueChanged().AddListener<&RefreshCountdown::Show>(this);
}

void RefreshCountdown::OnDisable() { timeLeft_.OnBoxedValueChanged().RemoveListener<&RefreshCountdown::Show>(this); }

void RefreshCountdown::Show() {
    const std::string& left = timeLeft_.Value();
    // An empty time bypasses the template, whose words would otherwise stand around a gap.
    label_.SetText(left.empty() ? std::string() : engine::Format(LocalizedString::Parse(table_, textTemplate_), left));
}

}  // namespace orchard
