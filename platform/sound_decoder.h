#pragma once
// The game's sound decoding, apart from the audio device: opening a file with libsndfile
// and streaming it, converted, to whatever format the sink accepted. The fuzz targets run
// this very code.

#include <QAudioFormat>
#include <QIODevice>
#include <QString>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Opens a sound file for reading; nullptr (and nothing left open) when it is not a
// regular file, cannot be decoded or declares no channels or no rate. Anything but a
// regular file is refused before libsndfile sees it: opening a FIFO blocks until someone
// writes to it.
SNDFILE* openSoundFile(const QString& path, SF_INFO* info);

// Decoded samples per libsndfile read, whatever the channel count.
constexpr int kBlockSamples = 8192;

// Decodes on demand, so only one block of the file is ever in memory, and converts
// to whatever format the sink accepted: channel count by duplicating / averaging /
// dropping, rate by linear interpolation. Without conversion 16-bit samples pass
// unchanged.
//
// Reads floats, not shorts: libsndfile does not scale float files when reading them
// as shorts, so a float WAV (values within +-1) would come out as silence. Integer
// files arrive divided by 32768, which converts back exactly.
class DecodingStream final : public QIODevice {
public:
    DecodingStream(SNDFILE* file, const SF_INFO& info, const QAudioFormat& out, QObject* parent)
        : QIODevice(parent)
        , file_(file)
        , inChannels_(info.channels)
        , outChannels_(out.channelCount())
        , outFormat_(out.sampleFormat())
        , outBytesPerFrame_(out.bytesPerFrame())
        , step_(double(info.samplerate) / out.sampleRate())
        , block_(size_t(std::max(1, kBlockSamples / inChannels_)) * inChannels_)
        , prev_(outChannels_, 0.0f)
        , cur_(outChannels_, 0.0f)
    { }

    ~DecodingStream() override { closeFile(); }

    bool isSequential() const override { return true; }

    // Also asked from the audio server's thread, hence atomic.
    bool atEnd() const override { return done_.load(); }

    // Kept small on purpose: the sink lowers its start-up prebuffer to the size the
    // source reports, and a clip shorter than that prebuffer would never start.
    qint64 bytesAvailable() const override { return done_.load() ? 0 : outBytesPerFrame_; }

    void close() override
    {
        closeFile();
        done_ = true;
        QIODevice::close();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 wanted = maxSize / outBytesPerFrame_;
        qint64 made = 0;
        while (made < wanted && !done_.load()) {
            while (pos_ >= 1.0) {
                if (!advance()) {
                    done_ = true;
                    closeFile();
                    break;
                }
                pos_ -= 1.0;
            }
            if (done_.load())
                break;
            char* frame = data + made * outBytesPerFrame_;
            const float t = float(pos_);
            for (int c = 0; c < outChannels_; ++c)
                writeSample(frame, c, prev_[c] + (cur_[c] - prev_[c]) * t);
            pos_ += step_;
            ++made;
        }
        return made * outBytesPerFrame_;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void closeFile()
    {
        if (file_)
            sf_close(std::exchange(file_, nullptr));
    }

    // Moves one input frame on; cur_ gets the new frame in the output channel layout.
    bool advance()
    {
        if (blockPos_ == blockFrames_) {
            if (!file_)
                return false;
            const sf_count_t frames = sf_count_t(block_.size()) / inChannels_;
            blockFrames_ = sf_readf_float(file_, block_.data(), frames);
            blockPos_ = 0;
            if (blockFrames_ <= 0) {
                blockFrames_ = 0;
                return false;
            }
            // Float files may go past full scale, or hold NaN and infinity when broken:
            // clip here, so everything after works on bounded numbers.
            const auto end = block_.begin() + blockFrames_ * inChannels_;
            for (auto it = block_.begin(); it != end; ++it)
                *it = std::isfinite(*it) ? std::clamp(*it, -1.0f, 1.0f) : 0.0f;
        }
        const float* in = block_.data() + blockPos_ * inChannels_;
        ++blockPos_;
        prev_.swap(cur_);
        if (outChannels_ == inChannels_) {
            for (int c = 0; c < outChannels_; ++c)
                cur_[c] = in[c];
        } else if (outChannels_ == 1) {
            float sum = 0;
            for (int c = 0; c < inChannels_; ++c)
                sum += in[c];
            cur_[0] = sum / float(inChannels_);
        } else if (inChannels_ == 1) {
            std::fill(cur_.begin(), cur_.end(), in[0]);
        } else {
            // More channels than the device takes: keep the front pair. Fewer: leave
            // the extra speakers silent.
            for (int c = 0; c < outChannels_; ++c)
                cur_[c] = c < inChannels_ ? in[c] : 0.0f;
        }
        return true;
    }

    // v is within +-1.
    void writeSample(char* frame, int channel, float v) const
    {
        switch (outFormat_) {
        case QAudioFormat::Int16: {
            const auto s = std::int16_t(std::clamp(std::lround(v * 32768.0f), -32768L, 32767L));
            std::memcpy(frame + channel * 2, &s, 2);
            break;
        }
        case QAudioFormat::Int32: {
            const auto s = std::int32_t(
                std::clamp(std::llround(double(v) * 2147483648.0), -2147483648LL, 2147483647LL));
            std::memcpy(frame + channel * 4, &s, 4);
            break;
        }
        case QAudioFormat::Float: {
            std::memcpy(frame + channel * 4, &v, 4);
            break;
        }
        case QAudioFormat::UInt8: {
            const auto s = std::uint8_t(std::clamp(std::lround(v * 128.0f) + 128, 0L, 255L));
            frame[channel] = char(s);
            break;
        }
        default:
            break;
        }
    }

    SNDFILE* file_;
    const int inChannels_;
    const int outChannels_;
    const QAudioFormat::SampleFormat outFormat_;
    const int outBytesPerFrame_;
    const double step_; // input frames per output frame
    double pos_ = 1.0; // between prev_ (0) and cur_ (1); starts by fetching a frame
    std::vector<float> block_;
    sf_count_t blockFrames_ = 0;
    sf_count_t blockPos_ = 0;
    std::vector<float> prev_;
    std::vector<float> cur_;
    std::atomic<bool> done_ = false;
};
