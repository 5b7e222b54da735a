/*
 * Shows a log line on a reusable row and copies it on request; the copy button is listened to only
 * while the row is enabled.
 */
#include "ui/debug/LogScrollViewItem.h"

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/vibration/Vibrator.h"

namespace orchard {

engine::Color LogScrollViewItem::ColorOf(engine::LogLevel type) {
    switch (type) {
        case engine::LogLevel::Error: return {1.0f, 0.0f, 0.0f, 1.0f};
        case engine::LogLevel::Warning: return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
        case engine::LogLevel::Information: return engine::Color::White();
    }
    // Reached only by a value outside the three levels, which then gets the colour of information.
    return engine::Color::White();
}

void LogScrollViewItem::SetItem(engine::LogLevel type, const std::string& text) {
    setup_.colorImage->SetColor(ColorOf(type));
    setup_.textComponent->SetValue(text);
}

void LogScrollViewItem::OnEnable() { setup_.copyButton->OnClick().AddListener<&LogScrollViewItem::Copy>(this); }

void LogScrollViewItem::OnDisable() { setup_.copyButton->OnClick().RemoveListener<&LogScrollViewItem::Copy>(this); }

void LogScrollViewItem::Copy() {
    // Takes the text on display, not a stored line, as ScrollRows fills the same row with other
    // lines while scrolling.
    engine::GetApplication().SetClipboardText(setup_.textComponent->Value());
    sdk::Vibrator::Device().Vibrate(kCopyVibrationMilliseconds);
}

}  // namespace orchard
