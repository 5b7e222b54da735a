#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace engine {

/// Writes 16-bit stereo PCM to a WAV file as it comes; the sizes in the header are set when the
/// writer closes, so a long run streams to disk instead of piling up in memory.
class WavWriter {
public:
    /// Opens `file` for writing; check `IsOpen()` (one error line when it cannot).
    WavWriter(const std::filesystem::path& file, int sampleRate);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    /// Appends interleaved left/right samples.
    void Write(std::span<const std::int16_t> stereoSamples);

private:
    void WriteHeader(std::uint32_t dataBytes);

    std::FILE* file_ = nullptr;
    int sampleRate_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace engine
