// UTF-8 as texts arrive from data, the store and the platform: any bytes. Decoding gives only
// characters; re-encoding them and decoding again gives the same characters; and the decoder
// keeps exactly the well-formed sequences, which therefore come back byte for byte.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"
#include "fuzz/FuzzCheck.h"

namespace {

using orchard::testing::Require;

// Well-formed UTF-8 as the Unicode standard tabulates it (table 3-7), written apart from the
// decoder so the two can be held against each other: each range of lead bytes, the length of
// its sequence and the range of its second byte; later bytes are always 80 to BF.
struct WellFormedLead {
    unsigned char first;
    unsigned char last;
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

constexpr WellFormedLead kWellFormedLeads[] = {
    {0x00, 0x7F, 1, 0x00, 0x00}, {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

bool IsWellFormed(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const auto* lead = std::find_if(std::begin(kWellFormedLeads), std::end(kWellFormedLeads),
                                        [&](const WellFormedLead& range) { return byte(0) >= range.first && byte(0) <= range.last; });
        if (lead == std::end(kWellFormedLeads) || text.size() - i < lead->length) return false;
        for (std::size_t k = 1; k < lead->length; ++k) {
            const unsigned char low = k == 1 ? lead->secondLow : 0x80;
            const unsigned char high = k == 1 ? lead->secondHigh : 0xBF;
            if (byte(k) < low || byte(k) > high) return false;
        }
        i += lead->length;
    }
    return true;
}

bool IsCharacter(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

std::string Encoded(const std::vector<char32_t>& codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) engine::AppendUtf8(codePoint, text);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::vector<char32_t> decoded;
    engine::DecodeUtf8(bytes, decoded);
    for (const char32_t codePoint : decoded) Require(IsCharacter(codePoint), "decoding gives only characters");
    const std::string reencoded = Encoded(decoded);
    Require(IsWellFormed(reencoded), "encoding characters gives well-formed UTF-8");
    std::vector<char32_t> again;
    engine::DecodeUtf8(reencoded, again);
    Require(again == decoded, "re-encoded characters decode to the same characters");
    Require((reencoded == bytes) == IsWellFormed(bytes), "exactly the well-formed texts come back byte for byte");

    std::size_t length = 0;
    if (const std::optional<char32_t> first = engine::DecodeUtf8CodePoint(bytes, length)) {
        std::string alone;
        engine::AppendUtf8(*first, alone);
        Require(decoded.front() == *first && bytes.substr(0, length) == alone, "the first character is its own bytes");
    } else {
        Require(decoded.empty() || decoded.front() == 0xFFFD, "a text that starts malformed decodes to a replacement first");
    }

    // Read three bytes at a time as characters: each encodes to bytes that decode back to it.
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        const auto codePoint = static_cast<char32_t>(((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) % 0x110000);
        if (!IsCharacter(codePoint)) continue;
        std::string alone;
        engine::AppendUtf8(codePoint, alone);
        std::size_t decodedLength = 0;
        Require(IsWellFormed(alone) && engine::DecodeUtf8CodePoint(alone, decodedLength) == codePoint && decodedLength == alone.size(),
                "every character encodes to well-formed bytes that decode back to it");
    }
    return 0;
}
