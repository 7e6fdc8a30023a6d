// How long the program takes from being started to its first paint, against a bare Qt
// window started the same way in the same run, and whether that first paint shows the
// first picture. Each start is a process of its own (a start happens once per process);
// the driver alternates the two kinds so that both see the same machine load, and prints
// medians as "name: value unit".
//
//   (no argument)                 the driver
//   --memory                      the driver, idle memory only
//   --bare SPAWNED_NS             a QApplication and an empty main window
//   --game SPAWNED_NS FOLDER      the program's own start-up, over FOLDER/Zasoby
//   --at-once SPAWNED_NS FOLDER   the same, but the window shown without waiting for its
//                                 first picture: what the wait costs, and what it buys
//   --form SPAWNED_NS             the game window's form alone, as the design draws it (its
//                                 fonts, five tiles in the tile font, at the game's size),
//                                 with no picture, settings window or game logic: the
//                                 limit the game's own start-up is measured against
// SPAWNED_NS is the monotonic clock when the driver started the child, so the figure
// includes loading the libraries. With KLOCKO_BENCH_RSS set in its environment a child
// prints instead its resident memory once it has stood idle for a while after its first
// frame (the game with its first puzzle on the screen and its deferred start-up work done),
// and with KLOCKO_BENCH_SMAPS=FILE also copies its memory map, mapping by mapping, there.

#include "app/startup.h"
#include "game/first_picture.h"
#include "game/picture_box.h"
#include "game/u_operacje.h"
#include "game/window_fit.h"
#include "platform/system_platform.h"
#include "ui_u_operacje.h"
#include "widgets/form_fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRuns = 15;
constexpr int kRssRuns = 5;
constexpr int kIdleMs = 2000; // after the first frame, before memory is read

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

qint64 monotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Reports when the first frame of the window it watches is complete (painted and handed to
// the window system) and ends the process: the same moment for the bare window and the
// game, whatever each has to draw. Whether the picture is in its box is taken as that
// frame starts, so the frame shows it.
class FirstPaint : public QObject {
public:
    FirstPaint(qint64 spawnedNs, const PictureBox* box)
        : m_spawned(spawnedNs)
        , m_box(box)
    { }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const bool picture = !m_box || !m_box->shownImage().isNull();
            if (qEnvironmentVariableIsSet("KLOCKO_BENCH_RSS")) {
                QTimer::singleShot(kIdleMs, [] {
                    // Where the memory is, for whoever looks into a figure.
                    const QString smaps = qEnvironmentVariable("KLOCKO_BENCH_SMAPS");
                    QFile map(QStringLiteral("/proc/self/smaps"));
                    QFile copy(smaps);
                    if (!smaps.isEmpty() && map.open(QIODevice::ReadOnly)
                        && copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
                        copy.write(map.readAll());
                    std::printf("%ld picture\n", residentKb());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
                return QObject::eventFilter(watched, event);
            }
            // A zero timer runs once the whole frame is painted and flushed.
            QTimer::singleShot(0, [this, picture] {
                const double ms = double(monotonicNs() - m_spawned) / 1e6;
                std::printf("%.3f %s\n", ms, picture ? "picture" : "empty");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 m_spawned;
    const PictureBox* m_box;
    bool m_seen = false;
};

int bare(int argc, char** argv, qint64 spawned)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 750);
    FirstPaint watch(spawned, nullptr);
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}

int formOnly(int argc, char** argv, qint64 spawned)
{
    const startup::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::TFOperacje form;
    form.setupUi(&window);
    QFont menuFont = QApplication::font(form.MainMenu1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    form.MainMenu1->setFont(menuFont);
    setPixelFont(&window, 11, true);
    setPixelFont(form.BMieszaj, 18, true);
    setPixelFont(form.LPodp, 20, true);
    QFont tile(QStringLiteral("Arial"));
    tile.setPointSize(62);
    QLabel* const tiles[] = {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5};
    const char* const letters[] = {"k", "o", "t", "e", "k"};
    for (int i = 0; i < 5; ++i) {
        tiles[i]->setFont(tile);
        tiles[i]->setText(QString::fromLatin1(letters[i]));
        fitToText(tiles[i]);
    }
    for (QLabel* hidden : {form.Label6, form.Label7, form.Label8, form.Label9, form.Label10,
             form.Label11, form.Label12, form.Label13, form.Label14, form.Label15, form.Label16,
             form.Label17, form.Label18, form.Label19, form.Label20})
        hidden->hide();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.setGeometry(rules::fitWindowToScreen(screen.width(), screen.height()));
    FirstPaint watch(spawned, nullptr);
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}

int game(int argc, char** argv, qint64 spawned, const QString& folder, bool waitForPicture)
{
    // What main() does, step for step.
    const startup::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klockomania"));
    QDir::setCurrent(folder);
    platform::SystemPlatform system;
    platform::install(&system);
    TFOperacje* window = startup::createWindows();
    FirstPaint watch(spawned, window->form().Image1);
    window->installEventFilter(&watch);
    if (waitForPicture)
        showWithFirstPicture(window, window->form().Image1);
    else
        window->show();
    return app.exec();
}

struct Start {
    double ms = 0;
    bool picture = false;
};

Start runChild(const QStringList& args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList all = args;
    all.insert(1, QString::number(monotonicNs()));
    child.start(QCoreApplication::applicationFilePath(), all);
    if (!child.waitForFinished(60'000) || child.exitCode() != 0) {
        child.kill();
        std::fprintf(stderr, "a start did not paint: %s\n", qPrintable(args.join(u' ')));
        std::exit(1);
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    return {words.value(0).toDouble(), words.value(1) == "picture"};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int drive(int argc, char** argv, bool memoryOnly)
{
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromUtf8(KLOCKO_SOURCE_DIR);
    std::vector<double> bareMs, formMs, gameMs, atOnceMs;
    int withPicture = 0, atOnceWithPicture = 0;
    // On a display (a window system, as on a child's desktop) the figures are the plain
    // ones; without one (offscreen: the program's own work alone) they say so.
    const QByteArray prefix
        = qgetenv("QT_QPA_PLATFORM") == "offscreen" ? "start/offscreen/" : "start/";
    const char* p = prefix.constData();
    // One start of each first, unmeasured: the disk cache then holds the libraries.
    runChild({QStringLiteral("--bare")});
    runChild({QStringLiteral("--form")});
    runChild({QStringLiteral("--game"), folder});
    for (int i = 0; i < (memoryOnly ? 0 : kRuns); ++i) {
        bareMs.push_back(runChild({QStringLiteral("--bare")}).ms);
        formMs.push_back(runChild({QStringLiteral("--form")}).ms);
        const Start s = runChild({QStringLiteral("--game"), folder});
        gameMs.push_back(s.ms);
        withPicture += s.picture ? 1 : 0;
        const Start a = runChild({QStringLiteral("--at-once"), folder});
        atOnceMs.push_back(a.ms);
        atOnceWithPicture += a.picture ? 1 : 0;
    }
    if (!memoryOnly) {
        const double b = median(bareMs), f = median(formMs), g = median(gameMs);
        std::printf("%sbare-window: %.1f ms\n", p, b);
        std::printf("%sfirst-paint: %.1f ms\n", p, g);
        std::printf("%sfirst-paint-vs-bare-window: %.2f x\n", p, g / b);
        std::printf("%sform-only: %.1f ms\n", p, f);
        std::printf("%sform-only-vs-bare-window: %.2f x\n", p, f / b);
        std::printf("%sgame-vs-form: %.2f x\n", p, g / f);
        std::printf("%sfirst-paint-with-picture: %d of %d\n", p, withPicture, kRuns);
        std::printf("%sshown-at-once-first-paint: %.1f ms\n", p, median(atOnceMs));
        std::printf("%sshown-at-once-with-picture: %d of %d\n", p, atOnceWithPicture, kRuns);
    }
    // Idle memory: each kind in processes of its own, alternated, medians.
    qputenv("KLOCKO_BENCH_RSS", "1");
    std::vector<double> bareKb, formKb, gameKb;
    for (int i = 0; i < kRssRuns; ++i) {
        bareKb.push_back(runChild({QStringLiteral("--bare")}).ms);
        formKb.push_back(runChild({QStringLiteral("--form")}).ms);
        gameKb.push_back(runChild({QStringLiteral("--game"), folder}).ms);
    }
    qunsetenv("KLOCKO_BENCH_RSS");
    const double rb = median(bareKb) / 1024.0, rf = median(formKb) / 1024.0,
                 rg = median(gameKb) / 1024.0;
    std::printf("%srss-bare: %.1f MB\n", p, rb);
    std::printf("%srss-game: %.1f MB\n", p, rg);
    std::printf("%srss-game-vs-bare: %.2f x\n", p, rg / rb);
    // The form alone drawn (its fonts, its text): the libraries any window with text maps.
    std::printf("%srss-form: %.1f MB\n", p, rf);
    std::printf("%srss-game-vs-form: %.2f x\n", p, rg / rf);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray role = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (role == "--bare" && argc == 3)
        return bare(argc, argv, QByteArray(argv[2]).toLongLong());
    if (role == "--form" && argc == 3)
        return formOnly(argc, argv, QByteArray(argv[2]).toLongLong());
    if ((role == "--game" || role == "--at-once") && argc == 4)
        return game(argc, argv, QByteArray(argv[2]).toLongLong(), QString::fromLocal8Bit(argv[3]),
            role == "--game");
    return drive(argc, argv, role == "--memory");
}
