#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"
#include "tests/common/LogCapture.h"

namespace {

// The header counts the sound in 32 bits: past 4 GiB (about 6 h 45 min) it would wrap to a small
// size and players would cut the file short without a word. /dev/null takes the gigabytes for free.
TEST(WavWriter, ARunLongerThanTheFormatHoldsFailsWithOneLine) {
    const orchard::testing::LogCapture log;
    engine::WavWriter writer("/dev/null", engine::AudioClip::kSampleRate);
    const std::vector<std::int16_t> minute(static_cast<std::size_t>(engine::AudioClip::kSampleRate) * 2 * 60);
    for (int minutes = 0; minutes < 7 * 60; ++minutes) writer.Write(minute);
    EXPECT_FALSE(writer.Close());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("/dev/null"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("4 GiB"), std::string::npos) << log.Errors()[0];
}

}  // namespace
