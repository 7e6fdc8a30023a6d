#pragma once
// Playing with one or two switches (big buttons that type a key): the game highlights its
// targets in turn and a switch picks the highlighted one. With one switch the highlight
// moves on by itself every scan step; with two, one switch steps and the other picks, and
// nothing moves by itself. A press shorter than the acceptance time is ignored (a tremor),
// and so is a press too soon after the last one (a bounce). Time is the caller's: the
// milliseconds of a clock it owns, so that tests run in virtual time.

#include <QtGlobal>

namespace rules {

struct ScanSettings {
    qint64 stepMs = 2000; // 1 to 5 s
    qint64 acceptMs = 0; // a press held less than this is ignored
    qint64 debounceMs = 250; // a press this soon after the last accepted one is ignored
    bool twoSwitches = false;
};

// The settings as the adult may set them: the step within 1 to 5 s, the other times
// within 0 to 2 s.
ScanSettings clampedScan(ScanSettings s);

enum class Switch { Select, Step };

class SwitchScan {
public:
    SwitchScan(int targets, ScanSettings settings, qint64 nowMs);

    // A new set of targets (a new puzzle, a tile laid): the highlight starts at the first.
    void reset(int targets, qint64 nowMs);
    int highlighted(qint64 nowMs) const; // -1 when there is nothing to pick
    // The time of the next move of the highlight, for the caller's timer; -1 for none.
    qint64 nextMoveMs(qint64 nowMs) const;

    void press(Switch which, qint64 nowMs);
    // The target picked by this release, or -1.
    int release(Switch which, qint64 nowMs);

private:
    ScanSettings m_settings;
    int m_targets = 0;
    int m_base = 0; // the highlight at m_since
    qint64 m_since = 0;
    qint64 m_pressedAt = -1;
    Switch m_pressed = Switch::Select;
    qint64 m_lastAccepted = -1;
};

} // namespace rules
