/*
 * Builds a whole WAV file in memory, header first and then the samples, and writes it to disk in
 * one go. The header's sizes are computed from the sample count before any byte is put down, so
 * nothing is patched afterwards, and the length check must come before them.
 */
#include "tools/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "tools/synth/SampleRate.h"

namespace orchard::synth {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr std::uint32_t kFormatChunkBytes = 16;
// What the RIFF size counts besides the samples: "WAVE", the format chunk and the data chunk's header.
constexpr std::uint32_t kRiffOverhead = 4 + (8 + kFormatChunkBytes) + 8;
// The RIFF tag and its size field are not counted in that size: 8 + 36 makes a 44-byte header.
constexpr std::size_t kHeaderBytes = 8 + kRiffOverhead;

void PutTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

// Shifting gives the low byte first on any machine: 44100 (0xAC44) in four bytes becomes 44 AC 00
// 00.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}

std::int16_t ToPcm(float sample) {
    // Scaling by 32767 on both sides keeps 1 within 16 bits; -1 becomes -32767, and 0.5 rounds
    // from 16383.5 to 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const float> samples) {
    // Dividing the limit avoids overflow in the test itself and keeps both 32-bit size fields from
    // wrapping.
    if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - kRiffOverhead) / kBytesPerFrame) {
        throw std::length_error("too long for a WAV file");
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerFrame);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kHeaderBytes + dataBytes);
    PutTag(bytes, "RIFF");
    PutLittleEndian(bytes, kRiffOverhead + dataBytes, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLittleEndian(bytes, kFormatChunkBytes, 4);
    PutLittleEndian(bytes, kPcmFormat, 2);
    PutLittleEndian(bytes, kChannels, 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * kBytesPerFrame, 4);
    PutLittleEndian(bytes, kBytesPerFrame, 2);
    PutLittleEndian(bytes, kBitsPerSample, 2);
    PutTag(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(ToPcm(sample)), 2);
    return bytes;
}

void WriteWav(const std::filesystem::path& file, std::span<const float> samples) {
    // Encoding comes before opening, so a length error leaves an existing file untouched.
    const std::vector<std::uint8_t> bytes = EncodeWav(samples);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check after it also catches a disk that
    // filled up late.
    out.close();
    if (!out) {
        std::error_code ignored;
        // A partial file is removed, and a failure to remove it must not replace the error thrown
        // below.
        std::filesystem::remove(file, ignored);
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace orchard::synth
