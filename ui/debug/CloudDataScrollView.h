#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace orchard {

class CloudData;
class ScrollRows;

/// The account-record panel: the record as it stands, listed afresh each time the panel is shown
/// and once a delete has been answered, and a button that deletes it from the cloud and starts it
/// over.
class CloudDataScrollView : public engine::Component {
public:
    /// The name of the record's entry.
    static constexpr const char* kEntryName = "Cloud Data";

    struct Setup {
        CloudData* cloudData = nullptr;
        /// The list; its rows are elements with a `CloudDataScrollViewItem`.
        ScrollRows* rows = nullptr;
        engine::Button* deleteButton = nullptr;
    };

    explicit CloudDataScrollView(Setup setup) : setup_(setup) {}

    void AddItem(const std::string& name, const std::string& value);
    void ClearItem();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRecord();
    void ShowItems();
    void Delete();
    void OnDeleted(bool deleted);

    Setup setup_;
    /// Each entry's name and value.
    std::vector<std::pair<std::string, std::string>> items_;
};

}  // namespace orchard
