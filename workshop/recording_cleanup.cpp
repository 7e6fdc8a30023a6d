/*
 * Trims a recording to its voiced part, levels its peak and encodes samples as WAV in memory. The
 * cut comes before the levelling, so the noise floor is compared with the samples as recorded, and
 * the caller's samples stay unchanged. For the encoding, libsndfile works through five callbacks
 * that share one MemoryFile.
 */
#include "workshop/recording_cleanup.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace workshop {

namespace {

int magnitude(int16_t s)
{
    // Widened to int first: -32768 has no positive counterpart in 16 bits, but gives 32768 here.
    return std::abs(int(s));
}

int loudest(const std::vector<int16_t>& samples)
{
    int m = 0;
    for (const int16_t s : samples)
        m = std::max(m, magnitude(s));
    return m;
}

} // namespace

SampleRange voicedRange(const std::vector<int16_t>& samples, const CleanupRules& rules)
{
    const int top = loudest(samples);
    if (top <= rules.noiseFloor)
        return {};
    // By the default rules a loudest sample of 16000 gives a threshold of 1600; one of 3000 would
    // give 300, so the floor of 500 holds.
    const int threshold = std::max(int(rules.noiseFloor), int(std::ceil(top * rules.voiceShare)));
    const auto voiced = [threshold](int16_t s) { return magnitude(s) >= threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), voiced);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), voiced);
    const std::size_t begin = std::size_t(first - samples.begin());
    // The reverse search counts the quiet samples at the end: 2 of them in 10 make `end` 8.
    const std::size_t end = samples.size() - std::size_t(last - samples.rbegin());
    const std::size_t margin = std::size_t(std::max(0, rules.marginSamples));
    // Compared before subtracting, as an unsigned difference would wrap: a begin of 1000 with a
    // margin of 2205 becomes 0.
    return {begin > margin ? begin - margin : 0, std::min(samples.size(), end + margin)};
}

void normalisePeak(std::vector<int16_t>& samples, int16_t peak)
{
    // Silence has no peak to scale from, and the gain would divide by zero.
    const int top = loudest(samples);
    if (top == 0)
        return;
    const double gain = double(peak) / top;
    for (int16_t& s : samples)
        s = int16_t(std::clamp(std::lround(s * gain), -32768L, 32767L));
}

std::vector<int16_t> cleanedRecording(
    const std::vector<int16_t>& samples, const CleanupRules& rules)
{
    const SampleRange r = voicedRange(samples, rules);
    if (r.empty())
        return {};
    std::vector<int16_t> out(
        samples.begin() + std::ptrdiff_t(r.begin), samples.begin() + std::ptrdiff_t(r.end));
    normalisePeak(out, rules.peak);
    return out;
}

namespace {

// libsndfile writes into memory through these, so the file reaches the disk in one
// piece through QSaveFile.
struct MemoryFile {
    QByteArray bytes;
    sf_count_t pos = 0;
};

sf_count_t memLength(void* user)
{
    return static_cast<MemoryFile*>(user)->bytes.size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<MemoryFile*>(user);
    sf_count_t to = offset;
    if (whence == SEEK_CUR)
        to = m->pos + offset;
    else if (whence == SEEK_END)
        to = m->bytes.size() + offset;
    // A position past the end is accepted; only one before the start is refused, leaving `pos` as
    // it was.
    if (to < 0)
        return -1;
    m->pos = to;
    return m->pos;
}

sf_count_t memRead(void* ptr, sf_count_t count, void* user)
{
    auto* m = static_cast<MemoryFile*>(user);
    // Past the end the difference is negative; held at 0, it reads nothing.
    const sf_count_t n
        = std::max<sf_count_t>(0, std::min<sf_count_t>(count, m->bytes.size() - m->pos));
    if (n > 0)
        std::memcpy(ptr, m->bytes.constData() + m->pos, size_t(n));
    m->pos += n;
    return n;
}

sf_count_t memWrite(const void* ptr, sf_count_t count, void* user)
{
    auto* m = static_cast<MemoryFile*>(user);
    // Grows only past the end, so a write after seeking back, as for the header's lengths,
    // overwrites in place.
    if (m->pos + count > m->bytes.size())
        m->bytes.resize(qsizetype(m->pos + count));
    std::memcpy(m->bytes.data() + m->pos, ptr, size_t(count));
    m->pos += count;
    return count;
}

sf_count_t memTell(void* user)
{
    return static_cast<MemoryFile*>(user)->pos;
}

} // namespace

QByteArray wavFileBytes(const std::vector<int16_t>& samples, int rate)
{
    SF_VIRTUAL_IO io {memLength, memSeek, memRead, memWrite, memTell};
    MemoryFile mem;
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open_virtual(&io, SFM_WRITE, &info, &mem);
    if (!f)
        return {};
    const sf_count_t n = sf_count_t(samples.size());
    const bool ok = sf_write_short(f, samples.data(), n) == n;
    // Closed even after a short write, to release the handle; closing also completes the header,
    // so the bytes are taken only afterwards.
    if (sf_close(f) != 0 || !ok)
        return {};
    return mem.bytes;
}

} // namespace workshop
