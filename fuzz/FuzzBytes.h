#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace orchard::testing {

/// A fuzz input read from the front as the values a target builds its case from; past its end
/// every byte is 0.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

    template <typename T>
    T NextWhole() {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(Next()) << (8 * i);
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    }
    std::int32_t NextInt32() { return NextWhole<std::int32_t>(); }
    std::int64_t NextInt64() { return NextWhole<std::int64_t>(); }

    /// Up to 63 bytes of anything.
    std::string NextText() {
        std::string text(Next() % 64, '\0');
        for (char& c : text) c = static_cast<char>(Next());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace orchard::testing
