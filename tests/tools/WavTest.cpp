/*
 * Checks the WAV encoder byte by byte, then the file writer against the encoder. Read, Tag and
 * DecodeSamples form a small independent decoder, so the expected layout is spelled out here and
 * not borrowed from the code under test. The header test fixes the 44-byte offset that the sample
 * tests rely on.
 */
#include "tools/synth/Wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/TemporaryFolder.h"

namespace {

// Builds a little-endian number of up to four bytes by starting at the highest byte and shifting
// down to the lowest: 0x44 0xAC reads as 0xAC44, which is 44100. Reading past the end throws,
// through at().
std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) { return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4); }

std::vector<float> DecodeSamples(const std::vector<std::uint8_t>& bytes) {
    std::vector<float> samples;
    // The cast to int16_t brings the sign back: 0xC000 is read as 49152 and becomes -16384. An odd
    // byte left at the end is ignored.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) samples.push_back(static_cast<std::int16_t>(Read(bytes, at, 2)) / 32767.0f);
    return samples;
}

}  // namespace

TEST(Wav, HeaderDescribesSixteenBitMonoPcmAndCountsTheBytes) {
    const std::vector<float> samples{0.0f, 0.25f, -0.25f};
    const std::vector<std::uint8_t> bytes = orchard::synth::EncodeWav(samples);
    ASSERT_EQ(bytes.size(), 44u + 3u * 2u);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // For three samples the file has 50 bytes, so the field holds 42.
    EXPECT_EQ(Read(bytes, 4, 4), bytes.size() - 8) << "the RIFF size counts everything after itself";
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(Read(bytes, 16, 4), 16u);
    EXPECT_EQ(Read(bytes, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Read(bytes, 22, 2), 1u) << "mono";
    EXPECT_EQ(Read(bytes, 24, 4), 44100u);
    EXPECT_EQ(Read(bytes, 28, 4), 44100u * 2u) << "bytes per second";
    EXPECT_EQ(Read(bytes, 32, 2), 2u) << "bytes per frame";
    EXPECT_EQ(Read(bytes, 34, 2), 16u);
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(Read(bytes, 40, 4), 6u);
}

TEST(Wav, SamplesAreLittleEndianAndClampedToFullScale) {
    struct Case {
        float sample;
        std::int16_t stored;
    };
    // Half scale is 16383.5 and rounds away from zero to 16384. Full scale is 32767 both ways, so
    // -1.0 gives -32767 and the value -32768 is not expected even for -3.0.
    for (const Case c : {Case{0.0f, 0}, Case{0.5f, 16384}, Case{-0.5f, -16384}, Case{1.0f, 32767}, Case{-1.0f, -32767},
                         Case{1.7f, 32767}, Case{-3.0f, -32767}}) {
        const std::vector<std::uint8_t> bytes = orchard::synth::EncodeWav(std::vector<float>{c.sample});
        // Going through uint16_t exposes the two's complement bits: -16384 is 0xC000, so the low
        // byte is 0x00 and the high byte 0xC0.
        EXPECT_EQ(bytes.at(44), static_cast<std::uint16_t>(c.stored) & 0xFFu) << c.sample;
        EXPECT_EQ(bytes.at(45), static_cast<std::uint16_t>(c.stored) >> 8) << c.sample;
    }
}

TEST(Wav, WrittenFileReadsBackAsTheSamples) {
    std::vector<float> samples;
    for (int i = 0; i < 1000; ++i) samples.push_back(0.9f * std::sin(0.05f * static_cast<float>(i)));
    const orchard::testing::TemporaryFolder folder;
    const auto file = folder.Path() / "tone.wav";
    orchard::synth::WriteWav(file, samples);

    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, orchard::synth::EncodeWav(samples));
    const std::vector<float> decoded = DecodeSamples(bytes);
    ASSERT_EQ(decoded.size(), samples.size());
    // Rounding to the nearest step is off by at most half of 1/32767; plain truncation could miss
    // by nearly a whole step and fail here.
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(decoded[i], samples[i], 0.5f / 32767.0f) << i;
}

TEST(Wav, AFileThatCannotBeWrittenIsReportedByName) {
    const orchard::testing::TemporaryFolder folder;
    // The folder "missing" is not created, so the file has nowhere to go.
    const auto file = folder.Path() / "missing" / "tone.wav";
    try {
        orchard::synth::WriteWav(file, std::vector<float>{0.0f});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}
