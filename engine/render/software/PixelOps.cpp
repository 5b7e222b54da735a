#include "engine/render/software/PixelOps.h"

// On x86 the loader picks the widest vector unit the machine has (AVX2 blends twice the pixels
// per instruction); elsewhere the compiler's own choice stands.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ORCHARD_WIDEST_VECTORS __attribute__((target_clones("default", "avx2")))
#else
#define ORCHARD_WIDEST_VECTORS
#endif

namespace engine::pixels {

ORCHARD_WIDEST_VECTORS void BlendRow(const std::uint32_t* source, std::uint32_t* destination, int count) {
    int i = 0;
#if defined(__GNUC__) || defined(__clang__)
    // Eight pixels at a time with the compiler's vector types, which map to AVX, SSE, NEON or
    // WebAssembly SIMD; runs of clear or opaque pixels (most of a picture) skip the arithmetic.
    using Lanes = std::uint32_t __attribute__((vector_size(32)));
    constexpr std::uint64_t kAlphas = 0xff000000ff000000ULL;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t quarters[4];
        __builtin_memcpy(quarters, source + i, sizeof quarters);
        if ((quarters[0] | quarters[1] | quarters[2] | quarters[3]) == 0) continue;
        if ((quarters[0] & quarters[1] & quarters[2] & quarters[3] & kAlphas) == kAlphas) {
            __builtin_memcpy(destination + i, source + i, sizeof quarters);
            continue;
        }
        Lanes from;
        Lanes to;
        __builtin_memcpy(&from, source + i, sizeof from);
        __builtin_memcpy(&to, destination + i, sizeof to);
        const Lanes keep = 255 - (from >> 24);
        Lanes redBlue = (to & 0x00ff00ffu) * keep + 0x00800080u;
        redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        Lanes greenAlpha = ((to >> 8) & 0x00ff00ffu) * keep + 0x00800080u;
        greenAlpha = (greenAlpha + ((greenAlpha >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        const Lanes blended = from + redBlue + greenAlpha;
        __builtin_memcpy(destination + i, &blended, sizeof blended);
    }
#endif
    for (; i < count; ++i) destination[i] = Over(source[i], destination[i]);
}

}  // namespace engine::pixels
