// Opening the progress report on two school years of a class of 25 (100,000 tries): the
// time the interface thread spends on it (its own CPU time, from the window's construction
// to the figures on the screen), the wall time until they are, and the longest stretch the
// interface thread did not answer meanwhile (median of three runs). `bench_report --shot FOLDER`
// also saves a picture of the window and the printed page there.

#include "record/record_store.h"
#include "report/progress_window.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace record;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Two school years of 190 days each; every child plays most days, ten puzzles or so.
void fill(RecordStore& store, SettableClock& clock, int tries, QDate lastDay)
{
    const QStringList words = QStringLiteral(
        "żaba kot ciężarówka słońce jabłko dom las osa lis ul sok wąż ryba mysz koń krowa "
        "pies lody rower łódź gęś źrebak chleb mleko okno drzwi szafa krzesło stół lampa "
        "książka zegar rakieta samolot pociąg autobus motyl pszczoła ślimak jeż")
                                  .split(QLatin1Char(' '));
    std::mt19937 rng(7);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    QImage photo(64, 48, QImage::Format_RGB32);
    std::vector<qint64> kids;
    for (int k = 0; k < 25; ++k) {
        photo.fill(QColor::fromHsv(k * 14, 200, 230));
        kids.push_back(*store.addChild(QStringLiteral("Dziecko %1").arg(k + 1), photo));
    }
    const int perChild = tries / 25;
    const int days = 380;
    for (qint64 kid : kids)
        for (int i = 0; i < perChild; ++i) {
            const QDate day = lastDay.addDays(-(days - 1) + i * days / perChild);
            clock.set(QDateTime(day, QTime(8, 0)).toMSecsSinceEpoch() + (i % 12) * 90'000);
            const QString word = words[pick(int(words.size()))];
            const qint64 t = *store.beginTry(kid,
                {word, word + QStringLiteral(".jpg"), QStringLiteral("/home/szkola/Zasoby"), 0});
            store.tileMoved(t);
            const int wrong = pick(10) < 7 ? 0 : 1 + pick(3);
            for (int b = 0; b < wrong; ++b)
                store.bandWrong(t, QStringLiteral("abc"));
            if (pick(5) == 0)
                store.hintUsed(t, Hint::WordSaid);
            if (wrong > 1)
                store.hintUsed(t, Hint::Prompt, 1 + pick(4));
            store.bandRight(t);
            clock.advance(10'000 + pick(60'000));
            store.endTry(t, TryEnd::Solved);
        }
}

struct Run {
    double cpuMs = 0, wallMs = 0, stallMs = 0;
};

// One opening of the window, as the menu does it, until the figures are painted.
// With `watch`, a 2 ms heartbeat on the interface thread measures how long it did not
// answer; its own wake-ups cost that thread time, so the time is taken from runs without.
Run openOnce(
    const QString& path, qint64 child, const Clock& clock, bool watch, const QString& shots)
{
    QElapsedTimer beat;
    double stall = 0;
    QTimer heartbeat;
    heartbeat.setInterval(2);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        stall = std::max(stall, beat.nsecsElapsed() / 1e6);
        beat.restart();
    });
    if (watch)
        heartbeat.start();
    beat.start();

    Run r;
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = threadCpuMs();
    {
        report::ProgressWindow window(path, child, clock);
        QEventLoop loop;
        QObject::connect(&window, &report::ProgressWindow::shown, &loop, &QEventLoop::quit);
        window.show();
        loop.exec();
        window.repaint(); // the figures painted
        r.wallMs = wall.nsecsElapsed() / 1e6;
        r.cpuMs = threadCpuMs() - cpu0;
        r.stallMs = watch ? std::max(stall, beat.nsecsElapsed() / 1e6) : 0;
        if (!shots.isEmpty()) {
            window.grab().save(QDir(shots).filePath(QStringLiteral("report-window.png")));
            window.findChild<QTabWidget*>()->setCurrentIndex(1);
            window.grab().save(QDir(shots).filePath(QStringLiteral("report-class.png")));
            window.findChild<QTabWidget*>()->setCurrentIndex(0);
            window.setExportFolder(shots);
            window.exportPdf();
            window.exportCsv();
        }
    }
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString shots;
    int tries = 100'000;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--shot") && i + 1 < argc)
            shots = QString::fromLocal8Bit(argv[++i]);
        else
            tries = std::atoi(argv[i]);
    }
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(base);
    QTemporaryDir dir(base + QStringLiteral("/klocko-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_report: no folder beside the data folder\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("dzieci.sqlite"));
    const QDate today = QDate::currentDate();
    SettableClock clock;
    qint64 first = 0;
    {
        auto store = RecordStore::open(path, clock);
        if (!store)
            return 1;
        fill(*store, clock, tries, today);
        first = store->children().first().id;
    }
    clock.set(QDateTime(today, QTime(18, 0)).toMSecsSinceEpoch());

    std::vector<double> cpu, wall, stall;
    for (int i = 0; i < 7; ++i) {
        const Run r = openOnce(path, first, clock, false, i == 0 ? shots : QString());
        cpu.push_back(r.cpuMs);
        wall.push_back(r.wallMs);
    }
    for (int i = 0; i < 3; ++i)
        stall.push_back(openOnce(path, first, clock, true, {}).stallMs);
    std::printf("report/open-100k: %.1f ms\n", median(cpu));
    std::printf("report/open-100k-wall: %.1f ms\n", median(wall));
    std::printf("report/open-100k-longest-stall: %.1f ms\n", median(stall));
    return 0;
}
