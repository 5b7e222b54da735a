#include "engine/audio/WavWriter.h"

#include <array>
#include <limits>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;
// The RIFF size field counts the whole file but its first 8 bytes in 32 bits, so the sound may
// take up to this much: about 6 h 45 min at 44.1 kHz, whole stereo frames only.
constexpr std::uint32_t kLargestDataBytes = (std::numeric_limits<std::uint32_t>::max() - (WavWriter::kHeaderBytes - 8)) / kBlockAlign * kBlockAlign;

void PutLittleEndian(std::array<unsigned char, WavWriter::kHeaderBytes>& header, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>((value >> (8 * i)) & 0xFFu);
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate) : file_(file), sampleRate_(sampleRate) {
    const auto header = Header(0);
    file_.Write(std::as_bytes(std::span(header)));
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::Write(std::span<const std::int16_t> stereoSamples) {
    if (!Ok()) return;
    if (stereoSamples.size_bytes() > kLargestDataBytes - dataBytes_) {
        Log::Error("Cannot write {0}: a WAV file holds at most 4 GiB of sound, and the file ends there.", file_.Path().string());
        full_ = true;
        return;
    }
    // The samples are written as the machine holds them: WAV is little-endian, as are the
    // machines the game runs on.
    file_.Write(std::as_bytes(stereoSamples));
    dataBytes_ += static_cast<std::uint32_t>(stereoSamples.size_bytes());
}

bool WavWriter::Close() {
    // The sizes go in even when the sound was cut at the format's limit, so what fit still plays.
    if (file_.IsOpen()) {
        const auto header = Header(dataBytes_);
        file_.WriteAt(0, std::as_bytes(std::span(header)));
    }
    return file_.Close() && !full_;
}

std::array<unsigned char, WavWriter::kHeaderBytes> WavWriter::Header(std::uint32_t dataBytes) const {
    std::array<unsigned char, kHeaderBytes> header{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                                   16, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    PutLittleEndian(header, 4, kHeaderBytes - 8 + dataBytes, 4);
    PutLittleEndian(header, 22, kChannels, 2);
    PutLittleEndian(header, 24, static_cast<std::uint32_t>(sampleRate_), 4);
    PutLittleEndian(header, 28, static_cast<std::uint32_t>(sampleRate_) * kBlockAlign, 4);
    PutLittleEndian(header, 32, kBlockAlign, 2);
    PutLittleEndian(header, 34, kBitsPerSample, 2);
    PutLittleEndian(header, 40, dataBytes, 4);
    return header;
}

}  // namespace engine
