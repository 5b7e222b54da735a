#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "ui/debug/LogManager.h"

namespace orchard {

class ScrollRows;

/// The log panel: every line the log manager kept, oldest first, listed afresh each time the
/// panel is shown and scrolled to the newest.
class LogScrollView : public engine::Component {
public:
    /// The list; its rows are elements with a `LogScrollViewItem`.
    explicit LogScrollView(ScrollRows& rows) : rows_(&rows) {}

    void AddItem(engine::LogLevel type, const std::string& text);
    void ClearItem();

protected:
    void OnEnable() override;

private:
    void ShowItems();

    ScrollRows* rows_;
    std::vector<LogElement> items_;
};

}  // namespace orchard
