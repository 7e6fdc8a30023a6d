/*
 * Plays the game from one or two keys: an application-wide event filter times their presses
 * through m_scan, and the index it picks is looked up in m_targets and clicked or activated. The
 * scan knows only how many targets there are, so refresh renews the list and the scan together.
 * Until setOptions switches it on, keys pass through untouched.
 */
#include "game/switch_access.h"

#include "game/game_access.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// A thick frame around the highlighted target, seen from across a classroom: dark blue
// outside, yellow inside, so that it shows on the board's colour and on a picture.
class ScanFrame : public QWidget {
public:
    static constexpr int Width = 8;
    explicit ScanFrame(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("ramkaSkanowania"));
        // The frame lies over its target and would otherwise take the clicks meant for the tile or
        // button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The two lines fill Width exactly: the 5 px blue pen centred at 2.5 covers 0 to 5, the 3
        // px yellow one centred at 6.5 covers 5 to 8.
        QPainter p(this);
        const QRectF outer = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        p.setPen(QPen(QColor(0x00, 0x2B, 0x7F), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(outer);
        p.setPen(QPen(QColor(0xFF, 0xD4, 0x00), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(outer.adjusted(4, 4, -4, -4));
    }
};

} // namespace

SwitchAccess::SwitchAccess(TFOperacje* game)
    : QObject(game)
    , m_game(game)
    , m_scan(0, {}, 0)
{
    // Milliseconds since the first call, so the time never jumps back as a wall clock can.
    m_clock = [] {
        static QElapsedTimer since;
        if (!since.isValid())
            since.start();
        return since.elapsed();
    };
    m_frame = new ScanFrame(game->centralWidget());
    a11y::markDecorative(m_frame); // the target itself is said
    m_timer = new QTimer(this);
    // One shot only: each tick works out the next wait anew from the scan, so late ticks do not
    // add up.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SwitchAccess::tick);
    // A new puzzle starts the scan over; a tile moved by any hand changes the targets.
    connect(game, &TFOperacje::puzzleDealt, this, [this] {
        if (m_options.on)
            refresh(true);
    });
    connect(game, &TFOperacje::tileLetGo, this, [this] {
        if (m_options.on)
            refresh(false);
    });
}

SwitchAccess::~SwitchAccess()
{
    qApp->removeEventFilter(this);
}

void SwitchAccess::setOptions(const Options& options)
{
    const bool was = m_options.on;
    m_options = options;
    m_options.scan = rules::clampedScan(options.scan);
    // A new scan also forgets a press still held and the last accepted one; it has no targets
    // until refresh counts them.
    m_scan = rules::SwitchScan(0, m_options.scan, m_clock());
    m_targets.clear();
    if (m_options.on) {
        // Keys go to whichever widget has the focus, hence the whole application. This filter runs
        // before the tiles' own, so Space picks the highlighted target and not the focused tile.
        if (!was)
            qApp->installEventFilter(this);
        refresh(true);
    } else {
        if (was)
            qApp->removeEventFilter(this);
        m_timer->stop();
        mark(nullptr);
    }
}

QList<QWidget*> SwitchAccess::targets() const
{
    const TileField& field = m_game->tiles();
    QList<QLabel*> free;
    QList<QLabel*> laid;
    for (int n = 1; n <= TileField::Count; ++n) {
        QLabel* t = field.tile(n);
        if (!t->isVisibleTo(m_game) || !field.isAttached(t) || t->text().trimmed().isEmpty())
            continue;
        (m_game->IsInBand(t) ? laid : free).append(t);
    }
    // Reading order: rows of tiles top to bottom, each left to right.
    const auto row = [](const QLabel* t) { return (t->y() + t->height() / 2) / 40; };
    // Tiles whose middles fall in the same 40 px strip make one row: y = 90 with height 40 gives
    // 110 / 40 = 2, as do middles from 80 to 119.
    std::stable_sort(free.begin(), free.end(), [&](const QLabel* a, const QLabel* b) {
        return row(a) != row(b) ? row(a) < row(b) : a->x() < b->x();
    });
    std::stable_sort(
        laid.begin(), laid.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    QList<QWidget*> result;
    for (QLabel* t : free)
        result.append(t);
    for (QLabel* t : laid)
        result.append(t);
    for (QPushButton* b : {m_game->form().BGraj, m_game->form().BitBtnDalej})
        if (b->isVisibleTo(m_game) && b->isEnabled())
            result.append(b);
    return result;
}

void SwitchAccess::refresh(bool restart)
{
    const QList<QWidget*> now = targets();
    // Without `restart`, an unchanged list leaves the scan running, so a tile let go where the
    // order stays the same does not throw the highlight back to the first target.
    bool same = !restart && now.size() == m_targets.size();
    for (qsizetype i = 0; same && i < now.size(); ++i)
        same = now[i] == m_targets[i];
    if (!same) {
        m_targets.clear();
        for (QWidget* w : now)
            m_targets.append(w);
        m_scan.reset(int(now.size()), m_clock());
    }
    tick();
}

void SwitchAccess::tick()
{
    if (!m_options.on)
        return;
    // The targets may have changed by another hand (the reward shown, a mouse).
    const QList<QWidget*> now = targets();
    // A target destroyed since then reads as null in m_targets, so it counts as a change too.
    bool same = now.size() == m_targets.size();
    for (qsizetype i = 0; same && i < now.size(); ++i)
        same = now[i] == m_targets[i];
    if (!same) {
        refresh(true);
        return;
    }
    const int index = m_scan.highlighted(m_clock());
    mark(index >= 0 && index < m_targets.size() ? m_targets[index].data() : nullptr);
    scheduleNextMove();
}

void SwitchAccess::scheduleNextMove()
{
    // One clock reading serves both the question and the wait: with a 2000 ms step begun at 10000,
    // now = 13500 gives next = 14000 and a wait of 500.
    const qint64 now = m_clock();
    const qint64 next = m_scan.nextMoveMs(now);
    if (next < 0)
        m_timer->stop();
    else
        m_timer->start(int(std::max<qint64>(1, next - now)));
}

void SwitchAccess::mark(QWidget* target)
{
    if (!target) {
        m_frame->hide();
        m_marked = nullptr;
        return;
    }
    // The frame is a child of the central widget and needs the target's corner in that widget's
    // coordinates.
    const QPoint at = target->mapTo(m_game->centralWidget(), QPoint(0, 0));
    const int out = ScanFrame::Width / 2;
    m_frame->setGeometry(QRect(at, target->size()).adjusted(-out, -out, out, out));
    m_frame->show();
    m_frame->raise();
    // tick comes here with the same target again and again; only a change is announced.
    if (m_marked != target) {
        m_marked = target;
        // Said to a screen reader by its name: "litera k, poza taśmą", "Następny obrazek".
        a11y::announce(m_game->centralWidget(), target->accessibleName());
    }
}

void SwitchAccess::choose(QWidget* target)
{
    if (!target || !target->isVisibleTo(m_game))
        return;
    if (auto* button = qobject_cast<QPushButton*>(target)) {
        if (button->isEnabled())
            button->click();
    } else if (auto* tile = qobject_cast<QLabel*>(target)) {
        if (m_game->tiles().isAttached(tile))
            m_game->tileActivated(tile); // off the band: laid on it; on it: sent home
    }
    // Restarts even when the choice changed no target, so the next pick begins at the first one.
    refresh(true);
}

bool SwitchAccess::inGame(const QObject* receiver) const
{
    // Keys typed in another window, such as the settings or a dialog, are left to it.
    const auto* w = qobject_cast<const QWidget*>(receiver);
    return w && w->window() == m_game;
}

bool SwitchAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (!m_options.on || !inGame(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    rules::Switch which = rules::Switch::Select;
    // Tested first, so picking wins if both switches have the same key. With one switch the step
    // key keeps its usual use.
    if (key->key() == m_options.selectKey)
        which = rules::Switch::Select;
    else if (m_options.scan.twoSwitches && key->key() == m_options.stepKey)
        which = rules::Switch::Step;
    else
        return false;
    // Swallowed before the scan sees it: a repeat can bring its own release, which would end the
    // press early.
    if (key->isAutoRepeat())
        return true; // a switch held down is one press
    const qint64 now = m_clock();
    if (event->type() == QEvent::KeyPress) {
        m_scan.press(which, now);
        return true;
    }
    const int picked = m_scan.release(which, now);
    if (picked >= 0 && picked < m_targets.size())
        choose(m_targets[picked]);
    else
        tick(); // a step moved the highlight
    return true;
}
