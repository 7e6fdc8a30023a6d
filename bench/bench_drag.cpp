// Dragging a tile with Qt's software rendering (the raster engine, as on school computers
// without a graphics driver): from a mouse move to the tile painted at its new place, over
// a scripted two-second drag at 60 moves a second, on a 1080p and a 4K window; and the
// area repainted per move against the tile's own.

#include "bench/bench_clock.h"
#include "bench/photo_like.h"
#include "game/picture_box.h"
#include "game/u_operacje.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every widget's paint events, in window coordinates, while a move is being painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window)
        : m_window(window)
    { }
    // Installed on the application, it sees each event before its receiver does; returning false
    // lets the event go on, so watching changes nothing that is painted.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && (w == m_window || m_window->isAncestorOf(w))) {
                const QRegion r = static_cast<QPaintEvent*>(event)->region();
                // Adding to a region forms a union: pixels painted by both a parent and its child
                // count once.
                painted += r.translated(w->mapTo(m_window, QPoint(0, 0)));
                if (w == tile)
                    tilePainted = true;
            }
        }
        return false;
    }
    QWidget* m_window;
    QWidget* tile = nullptr;
    QRegion painted;
    bool tilePainted = false;
};

// The rectangles of a QRegion never overlap, so their areas can simply be summed.
qint64 area(const QRegion& r)
{
    qint64 a = 0;
    for (const QRect& rect : r)
        a += qint64(rect.width()) * rect.height();
    return a;
}

// Nearest rank, on a sorted copy, so the caller's order stays. For 120 values, p = 0.5 gives index
// 60 (59.5 + 0.5) and p = 0.99 gives 118 (117.81 + 0.5, cut), the second largest. v must not be
// empty, as size() - 1 would wrap round.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

struct Figures {
    double median, p99, repaintPerTile;
    qint64 tileArea, repaintMedian;
    QSize window;
};

// Builds a fresh workspace and game for one screen size, drags one tile and returns the figures. A
// failed setup ends the whole process: code 2 for the picture, 3 for the tile.
Figures dragOn(QSize screen)
{
    fixtures::Workspace workspace;
    QImageWriter writer(workspace.zasoby() + QStringLiteral("/motyl.jpg"));
    writer.setQuality(90);
    if (!writer.write(photoLike(QSize(4000, 3000), 42)))
        std::exit(2);
    fixtures::Game game(false);
    TFOperacje* window = game.window();
    window->setScreenSizeForFitting(screen);
    window->show();
    QElapsedTimer wait;
    wait.start();
    // Measuring before the picture is there would time its loading too. The wait ends after a
    // minute at the latest.
    while ((window->form().Image1->loading() || window->form().Image1->shownImage().isNull())
        && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();

    QLabel* tile = nullptr;
    for (int n = 1; n <= 20 && !tile; ++n)
        if (window->tileLabel(n)->isVisible())
            tile = window->tileLabel(n);
    if (!tile)
        std::exit(3);
    PaintWatch watch(window);
    watch.tile = tile;
    qApp->installEventFilter(&watch);

    const QPoint grip(tile->width() / 2, tile->height() / 2);
    // Kept in global coordinates because the tile moves under the pointer: each later position is
    // reckoned from this fixed point.
    const QPoint start = tile->mapToGlobal(grip);
    fixtures::sendMouse(tile, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Whatever the press sets off is handled here, outside the first move's time.
    QCoreApplication::processEvents();
    std::vector<double> ms, repainted;
    const int moves = 120; // two seconds at 60 a second
    const QPoint span(window->width() / 2, window->height() / 4);
    for (int i = 1; i <= moves; ++i) {
        // Across the picture and back, as a child's hand goes.
        const double t = double(i) / moves;
        // Sideways out and back, steadily down: at i = 30 (t = 0.25) the offset is half of span.x
        // and a quarter of span.y, at i = 60 all of span.x, at i = 120 no x and all of span.y.
        const QPoint at
            = start + QPoint(int(span.x() * (t < 0.5 ? t * 2 : 2 - t * 2)), int(span.y() * t));
        // Cleared for each move, so that the region and the flag tell of this move alone.
        watch.painted = QRegion();
        watch.tilePainted = false;
        ms.push_back(elapsedMs([&] {
            fixtures::sendMouse(tile, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            // The move's repaint: the update request the move posted, painted and flushed.
            QElapsedTimer limit;
            limit.start();
            // The flag is set just before the tile paints, but processEvents returns only after
            // that paint is done, so the time includes it.
            while (!watch.tilePainted && limit.elapsed() < 5000)
                QCoreApplication::processEvents();
            // Stops here rather than letting a five-second timeout pass as a measurement.
            if (!watch.tilePainted) {
                std::fprintf(stderr, "no paint: tile %d visible %d at %d,%d window exposed %d\n",
                    tile->isVisible(), tile->isVisibleTo(window), tile->x(), tile->y(),
                    window->windowHandle() && window->windowHandle()->isExposed());
                std::exit(3);
            }
        }));
        // Summed outside the timed work, so that the bookkeeping adds nothing to the move.
        repainted.push_back(double(area(watch.painted)));
    }
    fixtures::sendMouse(tile, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    qApp->removeEventFilter(&watch);
    const qint64 tileArea = qint64(tile->width()) * tile->height();
    const double repaintMedian = percentile(repainted, 0.5);
    return {percentile(ms, 0.5), percentile(ms, 0.99), repaintMedian / double(tileArea), tileArea,
        qint64(repaintMedian), window->size()};
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const struct {
        const char* name;
        QSize screen;
    } screens[] = {{"1080p", QSize(1920, 1080)}, {"4k", QSize(3840, 2160)}};
    for (const auto& s : screens) {
        const Figures f = dragOn(s.screen);
        std::printf(
            "drag/move-to-paint/%s: median %.2f ms, 99th percentile %.2f ms (window %dx%d)\n",
            s.name, f.median, f.p99, f.window.width(), f.window.height());
        std::printf("drag/repaint-pixels/%s: %lld px per move (tile %lld px, %.2f x)\n", s.name,
            f.repaintMedian, f.tileArea, f.repaintPerTile);
        std::fflush(stdout);
    }
    return 0;
}
