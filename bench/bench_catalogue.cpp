// How long reading a folder of 50,000 picture names takes in Polish order, and what the
// sorting alone costs against the case-folded order the list had before, measured in the
// same run on the same names. Prints "catalogue/<what>: <value> <unit>" lines; medians of
// repeated runs.

#include "game/picture_catalogue.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <random>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int count = 50000;
    const QStringList stems {u"żaba"_s, u"Ślimak"_s, u"łyżka"_s, u"tęcza"_s, u"truskawka"_s,
        u"Ćma"_s, u"osa"_s, u"źrebię"_s};
    QRandomGenerator random(1);
    for (int i = 0; i < count; ++i) {
        // Distinct names of Polish words, mixed case, no digits needed: letters encode i.
        QString name = stems[i % stems.size()];
        for (int k = i; k > 0; k /= 26)
            name += QChar(u'a' + k % 26);
        QFile f(dir.filePath(name + (random.bounded(2) ? u".jpg"_s : u".JPG"_s)));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }
    std::vector<double> read, keyed, folded;
    QList<QByteArray> names;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        PictureCatalogue c;
        c.setDirectory(dir.path());
        read.push_back(t.nsecsElapsed() / 1e6);
        if (c.count() != count)
            return 1;
        names = c.items();
        std::shuffle(names.begin(), names.end(), std::mt19937(run));

        // The sort alone, as the catalogue does it: Polish collation keys made once.
        t.restart();
        QCollator collator {QLocale(QLocale::Polish, QLocale::Poland)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<std::pair<QCollatorSortKey, QByteArray>> k;
        k.reserve(names.size());
        for (const QByteArray& n : names)
            k.emplace_back(collator.sortKey(QString::fromUtf8(n)), n);
        std::sort(k.begin(), k.end(), [](const auto& a, const auto& b) {
            const int c = a.first.compare(b.first);
            return c != 0 ? c < 0 : a.second < b.second;
        });
        keyed.push_back(t.nsecsElapsed() / 1e6);

        // Baseline: the case-folded code-point order the list had before.
        t.restart();
        std::vector<std::pair<QString, QByteArray>> f;
        f.reserve(names.size());
        for (const QByteArray& n : names)
            f.emplace_back(QString::fromUtf8(n).toCaseFolded(), n);
        std::sort(f.begin(), f.end());
        folded.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("catalogue/50000-names-read-in-polish-order: %.1f ms\n", median(read));
    std::printf("catalogue/50000-names-sort-polish-keys: %.1f ms\n", median(keyed));
    std::printf("catalogue/50000-names-sort-case-folded-baseline: %.1f ms\n", median(folded));
    std::printf("catalogue/polish-keys-over-case-folded: %.2f x\n", median(keyed) / median(folded));
    return 0;
}
