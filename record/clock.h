#pragma once
// Where the record and the rules that depend on time read the time from: the system's clock
// in the game, a clock a test sets and moves by hand.

#include <QtGlobal>

namespace record {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual qint64 nowMs() const = 0;
};

class SystemClock final : public Clock {
public:
    qint64 nowMs() const override;
    // The one system clock of the process.
    static SystemClock& instance();
};

// A clock that stands still until it is set or moved on.
class SettableClock final : public Clock {
public:
    explicit SettableClock(qint64 startMs = 0)
        : m_now(startMs)
    { }
    qint64 nowMs() const override { return m_now; }
    void set(qint64 ms) { m_now = ms; }
    void advance(qint64 ms) { m_now += ms; }

private:
    qint64 m_now;
};

} // namespace record
