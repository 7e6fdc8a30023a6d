// A long game: thousands of puzzles in a row through the game window's own handlers, on a
// folder of 200 pictures with their recordings, a few of them broken. Each puzzle is dealt,
// every tile is dragged onto the band in the right order with mouse events, the reward is
// given and the arrow leads on. Prints the memory, open files and threads at the start
// and the end; a leak per puzzle shows as growth. Exits non-zero when a puzzle cannot be
// solved, since the figures would then measure nothing.
//
// The reading helps are on: the tiles are syllables (a word of one syllable is dealt letter
// by letter) and a picked-up tile says its sound.
// The workshop is opened through the game's menu command and closed once its thumbnails
// are in, once in the warm-up (its session cache of thumbnails fills once) and then 20
// times spread over the measured puzzles.
// Usage: bench_soak [puzzles]   (10000 by default)

#include "app/startup.h"
#include "bench/photo_like.h"
#include "game/u_operacje.h"
#include "platform/audio_output.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"
#include "workshop/thumbnail_loader.h"
#include "workshop/workshop_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

using fixtures::drag;
using fixtures::sendMouse;

namespace {

// The system as the game meets it, without dialogs: every sound goes to the real audio
// output, which opens it with libsndfile (and is silent without a sound server).
class SoakPlatform : public RecordingPlatform {
public:
    AudioOutput audio;
    int played = 0;
    bool playSound(const QString& path) override
    {
        ++played;
        return audio.play(path);
    }
};

long statusField(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

long openFiles()
{
    return long(QDir(QStringLiteral("/proc/self/fd"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .size());
}

// Words a child could read, made of syllables: 225 different ones of 4 to 6 letters.
QStringList words(int count)
{
    const QStringList syllables {u"ma"_s, u"ko"_s, u"la"_s, u"ry"_s, u"że"_s, u"sło"_s, u"bu"_s,
        u"ni"_s, u"pa"_s, u"to"_s, u"wę"_s, u"dą"_s, u"ście"_s, u"ró"_s, u"fi"_s};
    QStringList out;
    for (const QString& a : syllables)
        for (const QString& b : syllables)
            if (out.size() < count)
                out << a + b;
    return out;
}

// The game's delay timers, when they are due, fire at once: the soak does not wait out
// their 700 and 750 ms.
void fireDueTimers(TFOperacje* w)
{
    if (w->TimerOpozniacz->isActive())
        w->TimerOpozniaczTimer();
    if (w->TimerOrderOk->isActive())
        w->TimerOrderOkTimer();
}

int syllablePuzzles = 0; // puzzles dealt in fewer tiles than letters

bool playPuzzle(TFOperacje* w)
{
    fireDueTimers(w); // the word's recording, played after the delay
    if (w->tileCount() < w->LetterCount)
        ++syllablePuzzles;
    // By the tiles dealt, not the letters: a syllable tile carries several, and each is
    // laid right of the one before, however wide.
    int x = 40;
    for (int i = 1; i <= w->tileCount(); ++i) {
        QLabel* tile = w->tileLabel(Shared.TileOfLetter[i]);
        drag(tile, QPoint(x, 470));
        x += tile->width() + 8;
    }
    if (Shared.ArrangedWord != w->currentWord() || !w->form().BitBtnDalej->isEnabled())
        return false;
    fireDueTimers(w); // the solved word shown whole, the reward
    if (w->label1Attached() || w->form().Label1->text() != QString::fromUtf8(w->currentWord()))
        return false;
    w->form().BitBtnDalej->click();
    return true;
}

// The menu command "Warsztat", closed as soon as every thumbnail is shown.
bool openAndCloseWorkshop(TFOperacje* w)
{
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* workshop = qobject_cast<WorkshopWindow*>(QApplication::activeModalWidget());
        if (workshop && !workshop->thumbnails()->pending()) {
            seen = true;
            workshop->accept();
        }
    });
    poll.start(5);
    w->WarsztatClick();
    return seen;
}

struct Usage {
    double rssMb;
    long files;
    long threads;
};

Usage usage()
{
    return {double(statusField("VmRSS")) / 1024.0, openFiles(), statusField("Threads")};
}

// Plays one puzzle per turn of the application's event loop, as the child would with
// the loop running between clicks (queued signals, deferred deletions, sound events).
class Soak : public QObject {
public:
    Soak(TFOperacje* w, int puzzles)
        : m_w(w)
        , m_puzzles(puzzles)
        , m_warmUp(qMin(200, puzzles))
    { }

    void step()
    {
        if (m_done == m_warmUp) {
            // After a warm-up round, so caches that fill once (fonts, image plugins) are
            // not counted.
            start = usage();
            std::printf("soak/rss-start: %.1f MB\n", start.rssMb);
            std::fflush(stdout);
            m_timer.start();
        }
        const int measured = m_puzzles - m_warmUp;
        const bool workshopNow = m_done == m_warmUp / 2
            || (m_done >= m_warmUp && measured >= kWorkshopOpenings
                && (m_done - m_warmUp) % (measured / kWorkshopOpenings) == 0
                && workshopOpenings < kWorkshopOpenings + 1);
        if (workshopNow) {
            if (!openAndCloseWorkshop(m_w)) {
                std::fprintf(stderr, "the workshop did not open\n");
                QCoreApplication::exit(1);
                return;
            }
            ++workshopOpenings;
        }
        if (m_done == m_puzzles) {
            seconds = double(m_timer.nsecsElapsed()) / 1e9;
            QCoreApplication::exit(0);
            return;
        }
        if (!playPuzzle(m_w)) {
            std::fprintf(stderr, "puzzle %d (%s) could not be solved\n", m_done,
                m_w->currentWord().constData());
            QCoreApplication::exit(1);
            return;
        }
        ++m_done;
        QTimer::singleShot(0, this, &Soak::step);
    }

    static constexpr int kWorkshopOpenings = 20;
    Usage start {};
    double seconds = 0;
    int workshopOpenings = 0;

private:
    TFOperacje* m_w;
    const int m_puzzles;
    const int m_warmUp;
    int m_done = 0;
    QElapsedTimer m_timer;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int puzzles = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (puzzles < 1) {
        std::fprintf(stderr, "usage: %s [puzzles]\n", argv[0]);
        return 2;
    }

    fixtures::Workspace ws;
    ws.addEffects();
    qputenv("TEMP", QFile::encodeName(ws.path(QString())));
    // Syllables said aloud are made once and kept under the cache folder: the workspace's.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(ws.path(QStringLiteral("cache"))));
    const QStringList names = words(200);
    for (int k = 0; k < names.size(); ++k) {
        const QString base = ws.zasoby() + QLatin1Char('/') + names[k];
        QImageWriter writer(base + QStringLiteral(".jpg"), "jpeg");
        writer.setQuality(80);
        if (!writer.write(photoLike(QSize(640, 480), quint64(k))))
            return 1;
        fixtures::writeWav(base + QStringLiteral(".wav"), 800 + k, qint16(1000 + k));
    }
    // A few broken ones, as a parent's folder has: pictures that are not pictures or are
    // cut short, recordings that are not sound, a picture without its recording.
    const auto spoil = [&](const QString& file, qint64 keep, const QByteArray& with) {
        QFile f(ws.zasoby() + QLatin1Char('/') + file);
        if (!f.open(QIODevice::ReadWrite) || !f.resize(keep)
            || (!with.isEmpty() && f.write(with) < 0))
            std::exit(1);
    };
    spoil(names[3] + u".jpg"_s, 0, "to nie jest obrazek");
    spoil(names[40] + u".jpg"_s, 2000, {});
    spoil(names[77] + u".jpg"_s, 0, {});
    spoil(names[5] + u".wav"_s, 0,
        "RIFF\xff\xff\xff\xff"
        "WAVEfmt ");
    spoil(names[90] + u".wav"_s, 10, {});
    QFile::remove(ws.zasoby() + QLatin1Char('/') + names[120] + u".wav"_s);
    // The letters' sounds.
    QDir(ws.zasoby()).mkdir(QStringLiteral("gloski"));
    int tone = 0;
    for (const QChar letter : QString::fromUtf8("abcdefghijklmnoprstuwyząęółśżźćń"))
        fixtures::writeWav(
            ws.zasoby() + QStringLiteral("/gloski/") + QString(letter) + QStringLiteral(".wav"),
            400, qint16(500 + 10 * tone++));

    fixtures::Game game(false);
    SoakPlatform system; // installed over the game's recording platform
    TFOperacje* w = game.window();
    FParametry->CBNoRepeat->setChecked(false);
    FParametry->CBGloski->setChecked(true);
    FParametry->RBSylaby->setChecked(true);
    // OK as a parent presses it, so the game deals by the new units.
    FParametry->show();
    FParametry->BOK->click();
    w->show();
    w->Random.seed(2026);

    Soak soak(w, puzzles);
    QTimer::singleShot(0, &soak, &Soak::step);
    if (app.exec() != 0)
        return 1;
    // The last sounds' sinks go the way the game's would, in the loop's next turns.
    QTimer::singleShot(100, &app, &QCoreApplication::quit);
    app.exec();
    const Usage end = usage();
    std::printf("soak/rss-end: %.1f MB\n", end.rssMb);
    std::printf("soak/rss-growth: %.1f MB\n", end.rssMb - soak.start.rssMb);
    std::printf("soak/open-files: %ld files\n", end.files);
    std::printf("soak/open-files-growth: %ld files\n", end.files - soak.start.files);
    std::printf("soak/threads: %ld threads\n", end.threads);
    std::printf("soak/threads-growth: %ld threads\n", end.threads - soak.start.threads);
    std::printf("soak/puzzles: %d puzzles\n", puzzles);
    std::printf("soak/workshop-openings: %d (one of them in the warm-up)\n", soak.workshopOpenings);
    const int timed = puzzles - qMin(200, puzzles);
    std::printf("soak/puzzle-time: %.2f ms\n", timed > 0 ? 1000.0 * soak.seconds / timed : 0.0);
    std::printf("soak/sounds-played: %d sounds\n", system.played);
    std::printf("soak/syllable-puzzles: %d puzzles dealt in syllables\n", syllablePuzzles);
    // Ends as the game does, without the exit handlers (see endProcess).
    startup::endProcess(0);
}
