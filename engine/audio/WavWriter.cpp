#include "engine/audio/WavWriter.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kHeaderBytes = 44;

void PutLittleEndian(std::array<unsigned char, kHeaderBytes>& header, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>((value >> (8 * i)) & 0xFFu);
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate) : sampleRate_(sampleRate) {
    file_ = std::fopen(file.string().c_str(), "wb");
    if (file_ == nullptr) {
        Log::Error("Cannot write the sound file {0}", file.string());
        return;
    }
    WriteHeader(0);
}

WavWriter::~WavWriter() {
    if (file_ == nullptr) return;
    std::fseek(file_, 0, SEEK_SET);
    WriteHeader(dataBytes_);
    std::fclose(file_);
}

void WavWriter::Write(std::span<const std::int16_t> stereoSamples) {
    if (file_ == nullptr) return;
    // The samples are written as the machine holds them: WAV is little-endian, as are the
    // machines the game runs on.
    std::fwrite(stereoSamples.data(), sizeof(std::int16_t), stereoSamples.size(), file_);
    dataBytes_ += static_cast<std::uint32_t>(stereoSamples.size() * sizeof(std::int16_t));
}

void WavWriter::WriteHeader(std::uint32_t dataBytes) {
    std::array<unsigned char, kHeaderBytes> header{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                                   16, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    const std::uint32_t blockAlign = kChannels * kBitsPerSample / 8;
    PutLittleEndian(header, 4, kHeaderBytes - 8 + dataBytes, 4);
    PutLittleEndian(header, 22, kChannels, 2);
    PutLittleEndian(header, 24, static_cast<std::uint32_t>(sampleRate_), 4);
    PutLittleEndian(header, 28, static_cast<std::uint32_t>(sampleRate_) * blockAlign, 4);
    PutLittleEndian(header, 32, blockAlign, 2);
    PutLittleEndian(header, 34, kBitsPerSample, 2);
    PutLittleEndian(header, 40, dataBytes, 4);
    std::fwrite(header.data(), 1, header.size(), file_);
}

}  // namespace engine
