/*
 * Turns presses and clock readings into a highlighted index and a picked one. The highlight is
 * computed on demand from m_base, the index at m_since, so no call is needed as time passes. Each
 * press waits for the release of the same switch.
 */
#include "game/switch_scan.h"

#include <algorithm>

namespace rules {

ScanSettings clampedScan(ScanSettings s)
{
    s.stepMs = std::clamp<qint64>(s.stepMs, 1000, 5000);
    s.acceptMs = std::clamp<qint64>(s.acceptMs, 0, 2000);
    s.debounceMs = std::clamp<qint64>(s.debounceMs, 0, 2000);
    return s;
}

SwitchScan::SwitchScan(int targets, ScanSettings settings, qint64 nowMs)
    : m_settings(clampedScan(settings))
{
    reset(targets, nowMs);
}

void SwitchScan::reset(int targets, qint64 nowMs)
{
    m_targets = std::max(0, targets);
    m_base = 0;
    m_since = nowMs;
}

int SwitchScan::highlighted(qint64 nowMs) const
{
    if (m_targets == 0)
        return -1;
    if (m_settings.twoSwitches)
        return m_base % m_targets;
    // With 3 targets, a 2000 ms step and 7000 ms gone, 3 steps lead back to index 0.
    const qint64 steps = std::max<qint64>(0, nowMs - m_since) / m_settings.stepMs;
    return int((m_base + steps) % m_targets);
}

qint64 SwitchScan::nextMoveMs(qint64 nowMs) const
{
    if (m_targets < 2 || m_settings.twoSwitches)
        return -1;
    const qint64 steps = std::max<qint64>(0, nowMs - m_since) / m_settings.stepMs;
    return m_since + (steps + 1) * m_settings.stepMs;
}

void SwitchScan::press(Switch which, qint64 nowMs)
{
    if (m_pressedAt >= 0)
        return; // the first switch down counts until it is up again
    m_pressedAt = nowMs;
    m_pressed = which;
}

int SwitchScan::release(Switch which, qint64 nowMs)
{
    if (m_pressedAt < 0 || which != m_pressed)
        return -1;
    const qint64 pressedAt = m_pressedAt;
    // Cleared before the checks below, so that an ignored press does not block the next one.
    m_pressedAt = -1;
    if (nowMs - pressedAt < m_settings.acceptMs)
        return -1;
    // The gap runs from the last accepted release to this press: after a release at 1000 and with
    // 250 ms, a press at 1200 is ignored, one at 1250 counts.
    if (m_lastAccepted >= 0 && pressedAt - m_lastAccepted < m_settings.debounceMs)
        return -1;
    m_lastAccepted = nowMs;
    // What was highlighted when the switch went down is what the child meant.
    const int target = highlighted(pressedAt);
    if (which == Switch::Step && m_settings.twoSwitches) {
        m_base = (target + 1) % std::max(1, m_targets);
        m_since = nowMs;
        return -1;
    }
    return target;
}

} // namespace rules
