#pragma once
// Playing the game window with one or two switches. The targets are scanned in turn: the
// tiles not on the band, then those on it, then the buttons "Powiedz słowo" and "Następny
// obrazek" where they can be pressed. The highlighted one wears a thick frame and is said
// to a screen reader; the switch picks it: a tile off the band is laid on its next place,
// one on the band goes back home, a button is pressed. One switch: the highlight moves on
// by itself every scan step. Two: one switch steps, the other picks.
//
// Time comes from a clock the caller may set; the timer only redraws the highlight when the
// scan has moved, so a test calls tick() at the times it sets.

#include "game/switch_scan.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;
class QWidget;
class TFOperacje;

class SwitchAccess : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool on = false;
        rules::ScanSettings scan;
        int selectKey = Qt::Key_Space; // the one switch, or the one that picks
        int stepKey = Qt::Key_Return; // the second switch
    };

    explicit SwitchAccess(TFOperacje* game);
    ~SwitchAccess() override;

    void setOptions(const Options& options);
    const Options& options() const { return m_options; }
    void setClock(std::function<qint64()> msNow) { m_clock = std::move(msNow); }
    QTimer* timer() const { return m_timer; }

    // The targets in scan order, and the one highlighted now (nullptr when off).
    QList<QWidget*> targets() const;
    QWidget* highlighted() const { return m_marked; }
    // The frame drawn over the highlighted target.
    QWidget* frame() const { return m_frame; }

    // Brings the highlight to where the scan stands now; the timer's handler.
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The targets again; the scan starts over at the first when they changed or `restart`.
    void refresh(bool restart);
    void mark(QWidget* target);
    void choose(QWidget* target);
    void scheduleNextMove();
    bool inGame(const QObject* receiver) const;

    TFOperacje* m_game;
    Options m_options;
    rules::SwitchScan m_scan;
    QList<QPointer<QWidget>> m_targets;
    QPointer<QWidget> m_marked;
    QWidget* m_frame = nullptr;
    QTimer* m_timer = nullptr;
    std::function<qint64()> m_clock;
};
