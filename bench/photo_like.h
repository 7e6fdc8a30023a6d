#pragma once
// Pictures that cost the decoder what phone photos do, shared by the benchmarks.

#include <QImage>
#include <QSize>

#include <cstdint>

// Small and fast: the 48 MP picture needs well over a hundred million draws.
struct SplitMix64 {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// A picture that costs the decoder what a phone photo does: broad gradients and soft
// shapes for the low frequencies, a grain of detail that survives quantisation, and a
// little sensor noise. A flat colour would decode unrealistically fast, because the
// entropy-coded data, not the pixel count alone, sets the work.
QImage photoLike(QSize size, std::uint64_t seed);
