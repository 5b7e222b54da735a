#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Assert.h"

namespace orchard {

/// Inserts `item` at the front of a sequence (std::vector, std::deque, std::list).
template <typename List>
void PushFront(List& list, typename List::value_type item) {
    list.insert(list.begin(), std::move(item));
}

/// Takes the first element out of a sequence. The list must not be empty: callers check first.
/// An empty list is a caller's fault that is reported, and yields a default-made element.
template <typename List>
[[nodiscard]] typename List::value_type PopFront(List& list) {
    if (!ORCHARD_CHECK(!list.empty(), "check that the list has an element before taking the first one")) return {};
    typename List::value_type item = std::move(list.front());
    list.erase(list.begin());
    return item;
}

/// Splits an upper camel case name into words: one space before every upper-case letter but a
/// first character ("PopupSettings" becomes "Popup Settings", "UIRoot" becomes "U I Root").
/// Names are ASCII; other characters are kept as they are.
[[nodiscard]] std::string Spacing(std::string_view text);

/// The raw bytes of a plain record, in the compiler's own layout for it (its padding bytes
/// included, whatever they hold).
template <typename Record>
    requires std::is_trivially_copyable_v<Record>
[[nodiscard]] std::array<std::byte, sizeof(Record)> Serialize(const Record& record) {
    return std::bit_cast<std::array<std::byte, sizeof(Record)>>(record);
}

/// The record whose raw bytes begin `bytes`; nothing when there are fewer bytes than the record
/// has. Only the bytes of a record of the same type on the same build read back meaningfully.
template <typename Record>
    requires std::is_trivially_copyable_v<Record>
[[nodiscard]] std::optional<Record> Deserialize(std::span<const std::byte> bytes) {
    if (bytes.size() < sizeof(Record)) return std::nullopt;
    std::array<std::byte, sizeof(Record)> image;
    std::copy_n(bytes.begin(), sizeof(Record), image.begin());
    return std::bit_cast<Record>(image);
}

}  // namespace orchard
