#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/platform/OutputFile.h"

namespace engine {

/// Writes 16-bit stereo PCM to a WAV file as it comes; the sizes in the header are set when the
/// writer closes, so a long run streams to disk instead of piling up in memory.
class WavWriter {
public:
    static constexpr std::uint32_t kHeaderBytes = 44;

    /// Opens `file` for writing; check `Ok()` (one error line when it cannot).
    WavWriter(const std::filesystem::path& file, int sampleRate);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    /// Closes the file as `Close` does when the owner did not.
    ~WavWriter();

    /// Nothing has failed so far.
    [[nodiscard]] bool Ok() const { return file_.Ok() && !full_; }
    /// Appends interleaved left/right samples.
    void Write(std::span<const std::int16_t> stereoSamples);
    /// Sets the header's sizes and closes the file; true when all the sound written reached it.
    /// Later calls return the same.
    bool Close();

private:
    [[nodiscard]] std::array<unsigned char, kHeaderBytes> Header(std::uint32_t dataBytes) const;

    OutputFile file_;
    int sampleRate_;
    std::uint32_t dataBytes_ = 0;
    /// The format's 32-bit sizes were reached; the file keeps what fit and stays readable.
    bool full_ = false;
};

}  // namespace engine
