/*
 * Puts one account record entry into the two text elements its row was built with.
 */
#include "ui/debug/CloudDataScrollViewItem.h"

#include "engine/ui/Text.h"

namespace orchard {

void CloudDataScrollViewItem::SetItem(const std::string& name, const std::string& value) {
    setup_.nameComponent->SetValue(name);
    setup_.textComponent->SetValue(value);
}

}  // namespace orchard
