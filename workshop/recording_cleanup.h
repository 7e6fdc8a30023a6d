#pragma once
// What happens to a recorded word before it is saved: the silence before and after the
// word is cut off and the loudest sample is brought to the same level for every word,
// so that each one plays equally loud. Samples are 16-bit mono.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace workshop {

constexpr int kRecordingRate = 44100;

struct CleanupRules {
    // Samples quieter than this are background noise, whatever the word's loudness.
    int16_t noiseFloor = 500;
    // A sample counts as voice when it reaches this share of the loudest one.
    double voiceShare = 0.1;
    // Kept on each side of the voice, so soft beginnings and endings are not clipped.
    int marginSamples = kRecordingRate / 20;
    // The loudest sample after normalising: 90 % of full scale.
    int16_t peak = 29491;
};

struct SampleRange {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the last
    bool empty() const { return end <= begin; }
    bool operator==(const SampleRange&) const = default;
};

// The stretch from the first to the last voiced sample, widened by the margin and kept
// within the recording; empty when nothing rises above the noise floor.
SampleRange voicedRange(const std::vector<int16_t>& samples, const CleanupRules& rules = {});

// Scales every sample by one factor so the loudest reaches `peak`. Silence stays silence.
void normalisePeak(std::vector<int16_t>& samples, int16_t peak);

// Both steps; empty when the recording holds nothing but silence.
std::vector<int16_t> cleanedRecording(
    const std::vector<int16_t>& samples, const CleanupRules& rules = {});

// The bytes of a WAV file (16-bit PCM, mono) written by libsndfile; empty on failure.
QByteArray wavFileBytes(const std::vector<int16_t>& samples, int rate = kRecordingRate);

} // namespace workshop
