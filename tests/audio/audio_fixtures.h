#pragma once
// Helpers shared by the audio tests: tone files and a watchdog for calls that might block.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace audiotest {

// Runs pactl against the test's sound server: true when it ran and succeeded. `pactl exit`
// ends the server (the sound-server tests' way to take it away).
inline bool pactl(const QStringList& args, int timeoutMs = 20'000)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    return p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0;
}

// Writes a sine tone (the same in every channel) in any format libsndfile can write.
// The tone is built one second at a time, so a ten-minute file costs no memory.
inline bool writeTone(const QString& path, int sfFormat, int rate, int channels, double hz,
    double seconds, double amplitude = 0.3)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = sfFormat;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    const sf_count_t total = sf_count_t(std::llround(seconds * rate));
    std::vector<float> block;
    bool ok = true;
    for (sf_count_t done = 0; ok && done < total;) {
        const sf_count_t n = std::min<sf_count_t>(rate, total - done);
        block.assign(size_t(n) * channels, 0.0f);
        for (sf_count_t i = 0; i < n; ++i) {
            const float v
                = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(done + i) / rate));
            for (int c = 0; c < channels; ++c)
                block[size_t(i) * channels + c] = v;
        }
        ok = sf_writef_float(f, block.data(), n) == n;
        done += n;
    }
    return sf_close(f) == 0 && ok;
}

// Ends the process with a message if it is still alive when the timeout passes: a call
// that blocks for ever should fail the test, not hang it.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds timeout, std::string what)
        : what_(std::move(what))
        , thread_([this, timeout] { watch(timeout); })
    { }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        if (cv_.wait_for(lock, timeout, [this] { return done_; }))
            return;
        std::fprintf(stderr, "FAIL! watchdog: %s did not return within %lld ms\n", what_.c_str(),
            static_cast<long long>(timeout.count()));
        std::fflush(stderr);
        std::_Exit(3);
    }

    std::string what_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_; // last: starts once the members above exist
};

} // namespace audiotest
