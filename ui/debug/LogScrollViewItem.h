#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace orchard {

/// One line of the log panel: a mark in the colour of its level, the line, and a button that
/// copies the line to the clipboard.
class LogScrollViewItem : public engine::Component {
public:
    /// The buzz that says the line was copied; it comes whatever the vibration setting, as only
    /// developers see the panel.
    static constexpr std::int64_t kCopyVibrationMilliseconds = 20;

    struct Setup {
        engine::Image* colorImage = nullptr;
        engine::Text* textComponent = nullptr;
        engine::Button* copyButton = nullptr;
    };

    explicit LogScrollViewItem(Setup setup) : setup_(setup) {}

    void SetItem(engine::LogLevel type, const std::string& text);
    /// The mark's colour of each level: errors red, warnings yellow, information white.
    [[nodiscard]] static engine::Color ColorOf(engine::LogLevel type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Copy();

    Setup setup_;
};

}  // namespace orchard
