// The children's record: how long one write of a try takes (what the window waits for at
// each event: a deal, a band, a hint, an end), and how long opening a store of two years of
// a class of 25 (100,000 tries) takes. The store lives on the same disk as the real one
// (the user's data folder).

#include "record/record_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace record;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const int tries = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(base);
    QTemporaryDir dir(base + QStringLiteral("/klocko-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_record: no folder beside the data folder\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("dzieci.sqlite"));
    SettableClock clock(1'700'000'000'000);
    std::vector<qint64> kids;
    {
        auto store = RecordStore::open(path, clock);
        if (!store)
            return 1;
        QImage photo(256, 192, QImage::Format_RGB32);
        for (int k = 0; k < 25; ++k) {
            photo.fill(QColor::fromHsv(k * 14, 200, 230));
            kids.push_back(*store->addChild(QStringLiteral("Dziecko %1").arg(k + 1), photo));
        }
        // Two years of a class: each try with a moved tile or two, a wrong band in every
        // third, a hint in every fifth.
        const QStringList words {QStringLiteral("żaba"), QStringLiteral("kot"),
            QStringLiteral("ciężarówka"), QStringLiteral("słońce"), QStringLiteral("jabłko")};
        for (int i = 0; i < tries; ++i) {
            clock.advance(20'000);
            const QString word = words[i % words.size()];
            const qint64 t = *store->beginTry(kids[size_t(i) % kids.size()],
                {word, word + QStringLiteral(".jpg"), QStringLiteral("/home/szkola/Zasoby"),
                    i % 3});
            store->tileMoved(t);
            if (i % 3 == 0)
                store->bandWrong(t, QStringLiteral("abc"));
            if (i % 5 == 0)
                store->hintUsed(t, Hint::WordSaid);
            store->endTry(t, TryEnd::Solved);
        }
    }

    std::vector<double> opens;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto store = RecordStore::open(path, clock);
        const int children = store ? store->childCount() : 0;
        opens.push_back(timer.nsecsElapsed() / 1e6);
        if (children != 25)
            return 1;
    }

    // 1,000 writes, each one event of a try, on the full store.
    std::vector<double> writes;
    {
        auto store = RecordStore::open(path, clock);
        QElapsedTimer timer;
        auto timed = [&](auto&& write) {
            timer.start();
            write();
            writes.push_back(timer.nsecsElapsed() / 1e6);
        };
        while (writes.size() < 1000) {
            qint64 t = 0;
            timed([&] { t = *store->beginTry(kids[0], {QStringLiteral("kot"), {}, {}, 0}); });
            timed([&] { store->tileMoved(t); });
            timed([&] { store->bandWrong(t, QStringLiteral("tko")); });
            timed([&] { store->hintUsed(t, Hint::WordShown); });
            timed([&] { store->endTry(t, TryEnd::Solved); });
        }
    }
    // The median and the worst of the 1,000 writes; opening is the median of seven.
    std::printf("record/try-write: %.3f ms\n", median(writes));
    std::printf(
        "record/try-write-worst: %.3f ms\n", *std::max_element(writes.begin(), writes.end()));
    std::printf("record/open: %.3f ms\n", median(opens));
    std::printf("record/store-size: %.1f MB\n", QFileInfo(path).size() / 1e6);
    return 0;
}
