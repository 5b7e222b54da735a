#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace orchard {

/// One entry of the account-record panel: its name over its value.
class CloudDataScrollViewItem : public engine::Component {
public:
    struct Setup {
        engine::Text* nameComponent = nullptr;
        engine::Text* textComponent = nullptr;
    };

    explicit CloudDataScrollViewItem(Setup setup) : setup_(setup) {}

    void SetItem(const std::string& name, const std::string& value);

private:
    Setup setup_;
};

}  // namespace orchard
