/*
 * Sends language changes through one shared variable: SetLanguage writes it, and Relay passes its
 * change notice on to this object's event. Relay listens from OnEnable to OnDisable, so a change
 * outside that span sets the variable without raising the event.
 */
#include "settings/Localization.h"

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/Variables.h"

namespace orchard {

void Localization::SetLanguage(Language language) { currentLanguage_->SetValue(language); }

void Localization::Test() { engine::Log::Info("Device culture: {0}", engine::GetApplication().DeviceCulture()); }

void Localization::OnEnable() { currentLanguage_->OnValueChanged().AddListener<&Localization::Relay>(this); }

void Localization::OnDisable() { currentLanguage_->OnValueChanged().RemoveListener<&Localization::Relay>(this); }

void Localization::Relay(Language language) { onLanguageChanged_.Invoke(language); }

}  // namespace orchard
