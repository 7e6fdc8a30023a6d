/*
 * Reads the system time and holds the shared clock, built on first use.
 */
#include "record/clock.h"

#include <QDateTime>

namespace record {

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

SystemClock& SystemClock::instance()
{
    static SystemClock clock;
    return clock;
}

} // namespace record
