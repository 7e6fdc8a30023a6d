// The progress report: its figures against a history whose answers are known, the window,
// and the files it saves (CSV as a Polish spreadsheet reads it, the printed A4 page).

#include "record/record_store.h"
#include "record/report_rows.h"
#include "report/csv_table.h"
#include "report/progress_export.h"
#include "report/progress_table.h"
#include "report/progress_window.h"
#include "tests/support/recording_platform.h"
#include "tests/support/window_texts.h"

#include <QAbstractItemModel>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <random>

using namespace report;
using record::Hint;
using record::RecordStore;
using record::SettableClock;
using record::TryEnd;

namespace {

const QDate kFirstDay(2026, 11, 2);
constexpr int kDays = 40;
const QDate kToday = kFirstDay.addDays(kDays - 1);

qint64 at(QDate day, int hour, int minute, int second = 0)
{
    return QDateTime(day, QTime(hour, minute, second)).toMSecsSinceEpoch();
}

// What a generated try should count as, decided when it is made.
struct Expected {
    int puzzles = 0, rightFirst = 0, bands = 0, highestPrompt = -1;
    qint64 timeMs = 0;
    int atOnce = 0, withHelp = 0;
};

// A class's history written through the store as the game writes it, and the figures each
// day and word must come to, counted as the history is made.
struct History {
    QList<qint64> children;
    std::map<std::tuple<qint64, QDate, QString>, Expected> words;
    std::map<std::pair<qint64, QDate>, Expected> days;
};

History generate(RecordStore& store, SettableClock& clock, std::mt19937& rng)
{
    const QStringList words {QStringLiteral("żaba"), QStringLiteral("kot"), QStringLiteral("ćma"),
        QStringLiteral("Łódź"), QStringLiteral("słońce"), QStringLiteral("dom")};
    History h;
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    for (const QString& name :
        {QStringLiteral("Zosia"), QStringLiteral("Jaś"), QStringLiteral("Ola")})
        h.children.append(*store.addChild(name, photo));
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int d = 0; d < kDays; ++d) {
        const QDate day = kFirstDay.addDays(d);
        for (qint64 child : h.children) {
            if (pick(10) < 3)
                continue; // a day off
            const int puzzles = 1 + pick(6);
            for (int i = 0; i < puzzles; ++i) {
                const QString word = words[pick(int(words.size()))];
                Expected& w = h.words[{child, day, word}];
                Expected& total = h.days[{child, day}];
                const qint64 began = at(day, 8 + i, pick(60));
                const qint64 took = 1000 * (5 + pick(200));
                clock.set(began);
                const qint64 t = *store.beginTry(
                    child, {word, word + QStringLiteral(".jpg"), QStringLiteral("/z"), 0});
                ++w.puzzles;
                ++total.puzzles;
                auto end = [&](TryEnd how) {
                    clock.set(began + took);
                    store.endTry(t, how);
                    w.timeMs += took;
                    total.timeMs += took;
                };
                switch (pick(6)) {
                case 0: // right at once
                    store.tileMoved(t);
                    store.bandRight(t);
                    end(TryEnd::Solved);
                    ++w.rightFirst;
                    w.bands += 1;
                    ++total.atOnce;
                    break;
                case 1: // right at the first band, after hearing the word
                    store.hintUsed(t, Hint::WordSaid);
                    store.bandRight(t);
                    end(TryEnd::Solved);
                    ++w.rightFirst;
                    w.bands += 1;
                    ++total.withHelp;
                    break;
                case 2: { // wrong bands, maybe prompts, then right
                    const int wrong = 1 + pick(4);
                    const int prompt = pick(5); // 0: none
                    for (int b = 0; b < wrong; ++b) {
                        clock.advance(1000);
                        store.bandWrong(t, QStringLiteral("xyz"));
                    }
                    for (int p = 1; p <= prompt; ++p)
                        store.hintUsed(t, Hint::Prompt, p);
                    store.bandRight(t);
                    end(TryEnd::Solved);
                    w.bands += wrong + 1;
                    if (prompt > 0)
                        w.highestPrompt = std::max(w.highestPrompt, prompt);
                    ++total.withHelp;
                    break;
                }
                case 3: { // skipped, maybe after wrong bands
                    const int wrong = pick(3);
                    for (int b = 0; b < wrong; ++b)
                        store.bandWrong(t, QStringLiteral("xyz"));
                    store.hintUsed(t, Hint::WordShown);
                    end(TryEnd::Skipped);
                    w.bands += wrong;
                    ++total.withHelp;
                    break;
                }
                case 4: // the game closed before any band: dealt, not attempted
                    end(TryEnd::Closed);
                    break;
                default: // the game was killed: no end, no time
                    store.tileMoved(t);
                    break;
                }
            }
        }
    }
    return h;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }
    void figuresMatchTheGeneratedHistory();
    void spanStartsAtLocalMidnight_data();
    void spanStartsAtLocalMidnight();
    void learnedAndHardWords();
    void windowShowsTheChosenChildAndSpan();
    void pdfPageHoldsTheTableAndTheChart();
    void exportsNeverOverwrite();
    void unreadableRecordIsSaid();
    void windowFollowsTheLanguage();
    void csvFields_data();
    void csvFields();
    void spreadsheetReadsTheCellsBack();

private:
    std::unique_ptr<RecordStore> newStore(SettableClock& clock)
    {
        return RecordStore::open(m_dir->filePath(QStringLiteral("dzieci.sqlite")), clock);
    }
    // The small class of smallClass() in the record file, closed again; whether it opened.
    bool writeSmallClass(SettableClock& clock, qint64* zosia, qint64* jas);
    record::ReportSource readBack()
    {
        const auto source
            = record::readReportSource(m_dir->filePath(QStringLiteral("dzieci.sqlite")));
        return source ? *source : record::ReportSource {};
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Catches: a wrong band, hint or prompt counted to the wrong try or not at all by the
// store's one-pass read; a try in progress given time; a try left with no band counted as
// help; a day cut at the wrong hour; a span that keeps a day too many or too few; the class
// row of one child summed from another's.
void ReportTest::figuresMatchTheGeneratedHistory()
{
    SettableClock clock;
    std::mt19937 rng(2026);
    History h;
    {
        auto store = newStore(clock);
        QVERIFY(store);
        h = generate(*store, clock, rng);
    }
    const record::ReportSource source = readBack();
    QCOMPARE(source.children.size(), h.children.size());

    for (const Span span : {Span::All, Span::Week, Span::Today}) {
        const QDate from = firstDay(span, kToday);
        std::map<qint64, Expected> classSums;
        std::map<qint64, int> classDays;
        for (qint64 child : h.children) {
            const ChildProgress p = childProgress(source.tries, child, from);
            int expectedRows = 0;
            for (const auto& [key, e] : h.words) {
                const auto& [c, day, word] = key;
                if (c != child || (from.isValid() && day < from))
                    continue;
                ++expectedRows;
                const auto found = std::find_if(p.words.begin(), p.words.end(),
                    [&](const WordDay& w) { return w.day == day && w.word == word; });
                QVERIFY2(found != p.words.end(), qPrintable(day.toString() + word));
                QCOMPARE(found->puzzles, e.puzzles);
                QCOMPARE(found->rightFirst, e.rightFirst);
                QCOMPARE(found->bands, e.bands);
                QCOMPARE(found->highestPrompt, e.highestPrompt);
                QCOMPARE(found->timeMs, e.timeMs);
                QCOMPARE(found->marked(), e.bands > 2);
            }
            QCOMPARE(p.words.size(), expectedRows);
            for (qsizetype i = 1; i < p.words.size(); ++i)
                QVERIFY(p.words[i - 1].day <= p.words[i].day);
            int expectedDays = 0;
            for (const auto& [key, e] : h.days) {
                if (key.first != child || (from.isValid() && key.second < from))
                    continue;
                ++expectedDays;
                const auto found = std::find_if(p.days.begin(), p.days.end(),
                    [&](const DayTotals& d) { return d.day == key.second; });
                QVERIFY(found != p.days.end());
                QCOMPARE(found->puzzles, e.puzzles);
                QCOMPARE(found->atOnce, e.atOnce);
                QCOMPARE(found->withHelp, e.withHelp);
                QCOMPARE(found->timeMs, e.timeMs);
                Expected& sum = classSums[child];
                sum.puzzles += e.puzzles;
                sum.atOnce += e.atOnce;
                sum.withHelp += e.withHelp;
                sum.timeMs += e.timeMs;
            }
            QCOMPARE(p.days.size(), expectedDays);
            classDays[child] = expectedDays;
        }
        const QList<ClassRow> rows = classTable(source, from);
        QCOMPARE(rows.size(), h.children.size());
        for (const ClassRow& r : rows) {
            QCOMPARE(r.days, classDays[r.childId]);
            QCOMPARE(r.puzzles, classSums[r.childId].puzzles);
            QCOMPARE(r.atOnce, classSums[r.childId].atOnce);
            QCOMPARE(r.withHelp, classSums[r.childId].withHelp);
            QCOMPARE(r.timeMs, classSums[r.childId].timeMs);
        }
    }
}

void ReportTest::spanStartsAtLocalMidnight_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<qint64>("began");
    QTest::addColumn<bool>("counted");
    const QDate today = kToday;
    QTest::newRow("today, just after midnight") << int(Span::Today) << at(today, 0, 0) << true;
    QTest::newRow("today, yesterday's last second")
        << int(Span::Today) << at(today.addDays(-1), 23, 59, 59) << false;
    QTest::newRow("7 days, the seventh") << int(Span::Week) << at(today.addDays(-6), 0, 0) << true;
    QTest::newRow("7 days, the eighth")
        << int(Span::Week) << at(today.addDays(-7), 23, 59, 59) << false;
    QTest::newRow("30 days, the thirtieth")
        << int(Span::Month) << at(today.addDays(-29), 7, 0) << true;
    QTest::newRow("30 days, the thirty-first")
        << int(Span::Month) << at(today.addDays(-30), 20, 0) << false;
    QTest::newRow("all, a year ago") << int(Span::All) << at(today.addYears(-1), 12, 0) << true;
}

// Catches: a span counted in 24-hour steps from now instead of calendar days, or one day
// short or long.
void ReportTest::spanStartsAtLocalMidnight()
{
    QFETCH(int, span);
    QFETCH(qint64, began);
    QFETCH(bool, counted);
    record::TrySummary t;
    t.childId = 1;
    t.word = QStringLiteral("kot");
    t.beganMs = began;
    t.endedMs = began + 4000;
    t.end = int(TryEnd::Solved);
    t.rightAtFirstFullBand = true;
    const ChildProgress p = childProgress({t}, 1, firstDay(Span(span), kToday));
    QCOMPARE(p.days.size(), counted ? 1 : 0);
}

// Catches: a prompted try taken for a clean one, a skip with no band not taken for a miss,
// a game closed before any band taken for one, learned words counted within the span only.
void ReportTest::learnedAndHardWords()
{
    SettableClock clock;
    auto store = newStore(clock);
    QVERIFY(store);
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    const qint64 child = *store->addChild(QStringLiteral("Zosia"), photo);
    using How = std::function<void(qint64)>;
    auto play = [&](int day, const QString& word, const How& how, TryEnd end) {
        clock.set(at(kFirstDay.addDays(day), 10, 0));
        const qint64 t = *store->beginTry(child, {word, word, QStringLiteral("/z"), 0});
        how(t);
        clock.advance(3000);
        store->endTry(t, end);
    };
    const How right = [&](qint64 t) { store->bandRight(t); };
    const How prompted = [&](qint64 t) {
        store->hintUsed(t, Hint::Prompt, 1);
        store->bandRight(t);
    };
    const How nothing = [](qint64) {};
    const How wrong = [&](qint64 t) {
        store->bandWrong(t, QStringLiteral("x"));
        store->bandRight(t);
    };
    for (int day : {0, 2, 5}) // right with no help on three days: learned
        play(day, QStringLiteral("kot"), right, TryEnd::Solved);
    for (int day : {0, 1}) // two days only
        play(day, QStringLiteral("dom"), right, TryEnd::Solved);
    for (int day : {0, 1, 2}) // a prompt on one of the days
        play(day, QStringLiteral("mysz"), day == 1 ? prompted : right, TryEnd::Solved);
    for (int i = 0; i < 4; ++i) // skipped four times with no band: hard
        play(i, QStringLiteral("żaba"), nothing, TryEnd::Skipped);
    for (int i = 0; i < 4; ++i) // left four times with no band: neither
        play(i, QStringLiteral("ćma"), nothing, TryEnd::Closed);
    for (int i = 0; i < 4; ++i) // a wrong band first, four times: hard
        play(i, QStringLiteral("Łódź"), wrong, TryEnd::Solved);
    store.reset();

    const record::ReportSource source = readBack();
    const ChildProgress p = childProgress(source.tries, child, firstDay(Span::Today, kToday));
    QCOMPARE(p.words.size(), 0); // nothing played in the span...
    QCOMPARE(p.learned, QStringList {QStringLiteral("kot")}); // ...but the history counts
    QCOMPARE(p.hard, (QStringList {QStringLiteral("żaba"), QStringLiteral("Łódź")}));
    const QList<ClassRow> rows = classTable(source, {});
    QCOMPARE(rows.first().learned, 1);
    QCOMPARE(rows.first().hard, 2);
}

namespace {

// A small class: Zosia with a marked word and a prompt on the last day, Jaś who played a
// week ago.
void smallClass(RecordStore& store, SettableClock& clock, qint64* zosia, qint64* jas)
{
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    *zosia = *store.addChild(QStringLiteral("Zosia"), photo);
    *jas = *store.addChild(QStringLiteral("Jaś"), photo);
    auto play = [&](qint64 child, QDate day, const QString& word, int wrong, int prompt) {
        clock.set(at(day, 9, 30));
        const qint64 t = *store.beginTry(child, {word, word, QStringLiteral("/z"), 0});
        for (int i = 0; i < wrong; ++i)
            store.bandWrong(t, QStringLiteral("x"));
        if (prompt > 0)
            store.hintUsed(t, Hint::Prompt, prompt);
        store.bandRight(t);
        clock.advance(65'000);
        store.endTry(t, TryEnd::Solved);
    };
    play(*zosia, kToday, QStringLiteral("żółw"), 3, 2);
    play(*zosia, kToday, QStringLiteral("kot"), 0, 0);
    play(*zosia, kToday.addDays(-1), QStringLiteral("kot"), 0, 0);
    play(*jas, kToday.addDays(-8), QStringLiteral("dom"), 1, 0);
    clock.set(at(kToday, 18, 0));
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

bool ReportTest::writeSmallClass(SettableClock& clock, qint64* zosia, qint64* jas)
{
    auto store = newStore(clock);
    if (!store)
        return false;
    smallClass(*store, clock, zosia, jas);
    return true;
}

// Catches: the window showing the first child when another was asked for, a span choice
// that does not reach the table, the class tab missing a child, a marked word not marked,
// a chart that does not follow the days, a control without a Polish name.
void ReportTest::windowShowsTheChosenChildAndSpan()
{
    RecordingPlatform sys;
    SettableClock clock;
    qint64 zosia = 0, jas = 0;
    QVERIFY(writeSmallClass(clock, &zosia, &jas));
    ProgressWindow window(m_dir->filePath(QStringLiteral("dzieci.sqlite")), jas, clock);
    QSignalSpy shown(&window, &ProgressWindow::shown);
    window.show();
    QVERIFY(shown.wait(20000));
    auto* words = window.findChild<QTableView*>(QStringLiteral("PostepySlowa"));
    auto* klass = window.findChild<QTableView*>(QStringLiteral("PostepyKlasa"));
    auto* chart = window.findChild<QChartView*>(QStringLiteral("PostepyWykres"));
    auto* child = window.findChild<QComboBox*>(QStringLiteral("PostepyDziecko"));
    QVERIFY(words && klass && chart && child);
    QCOMPARE(child->currentText(), QStringLiteral("Jaś"));
    // Jaś played eight days ago: nothing in the last 7 days.
    QCOMPARE(words->model()->rowCount(), 0);
    QCOMPARE(klass->model()->rowCount(), 2);

    window.chooseChild(zosia);
    QVERIFY(shown.wait(20000));
    QCOMPARE(child->currentText(), QStringLiteral("Zosia"));
    const QAbstractItemModel* m = words->model();
    QCOMPARE(m->rowCount(), 3);
    // Yesterday's kot, then today's kot and żółw in Polish order.
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("kot"));
    QCOMPARE(m->index(2, 1).data().toString(), QStringLiteral("żółw"));
    QCOMPARE(m->index(2, 4).data().toString(), QStringLiteral("4")); // three wrong, one right
    QCOMPARE(m->index(2, 5).data().toString(), QStringLiteral("2"));
    QCOMPARE(m->index(2, 6).data().toString(), QStringLiteral("1 min 05 s"));
    QVERIFY(m->index(2, 7).data().toString().contains(QStringLiteral("więcej niż 2")));
    QVERIFY(m->index(2, 1).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(m->index(1, 7).data().toString().isEmpty());
    // The chart: two days, today one at once and one helped.
    auto* series = qobject_cast<QStackedBarSeries*>(chart->chart()->series().value(0));
    QVERIFY(series);
    QCOMPARE(series->barSets().size(), 2);
    QCOMPARE(series->barSets()[0]->count(), 2);
    QCOMPARE(series->barSets()[0]->at(1), 1.0);
    QCOMPARE(series->barSets()[1]->at(1), 1.0);
    QVERIFY(series->barSets()[1]->brush().style() != series->barSets()[0]->brush().style());
    // The class: a row per child, Jaś's day only in "all".
    QCOMPARE(klass->model()->index(1, 0).data().toString(), QStringLiteral("Jaś"));
    QCOMPARE(klass->model()->index(1, 1).data().toString(), QStringLiteral("0"));
    window.chooseSpan(Span::All);
    QVERIFY(shown.wait(20000));
    QCOMPARE(klass->model()->index(1, 1).data().toString(), QStringLiteral("1"));
    QCOMPARE(words->model()->rowCount(), 3);
    window.chooseSpan(Span::Today);
    QVERIFY(shown.wait(20000));
    QCOMPARE(words->model()->rowCount(), 2);

    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&window) && !w->inherits("QTabBar")
            && w->parentWidget()->inherits("QAbstractScrollArea") == false)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

    // CSV in one click: the shown table, time in seconds.
    window.setExportFolder(m_dir->filePath(QStringLiteral("dokumenty")));
    const QString csv = window.exportCsv();
    QVERIFY(csv.endsWith(QStringLiteral(".csv")));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains(QStringLiteral("żółw;1;0;4;2;65;").toUtf8()));
    QVERIFY(sys.errors.isEmpty());
}

// Catches: a chart or table left off the page, Polish letters lost in the PDF's font, a page
// that is not A4, a blank page.
void ReportTest::pdfPageHoldsTheTableAndTheChart()
{
    RecordingPlatform sys;
    SettableClock clock;
    qint64 zosia = 0, jas = 0;
    QVERIFY(writeSmallClass(clock, &zosia, &jas));
    const record::ReportSource source = readBack();
    const ChildProgress p = childProgress(source.tries, zosia, firstDay(Span::Week, kToday));
    const QString pdf = m_dir->filePath(QStringLiteral("Zosia.pdf"));
    QCOMPARE(
        writeProgressPdf(pdf, {QStringLiteral("Zosia"), spanText(Span::Week, kToday), kToday, p}),
        QString());
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Postępy: Zosia")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("żółw")));
    QVERIFY(text.contains(QStringLiteral("więcej niż 2 próby")));
    QVERIFY(text.contains(QStringLiteral("Trudne słowa")));
    QVERIFY(text.contains(QStringLiteral("Od razu dobrze, bez pomocy"))); // the chart's legend
    QVERIFY(text.contains(kToday.toString(QStringLiteral("dd.MM"))));

    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
            m_dir->filePath(QStringLiteral("strona"))});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(m_dir->filePath(QStringLiteral("strona-1.png")));
    QVERIFY(!page.isNull());
    // A4 at 50 dpi: 413 x 585.
    QVERIFY(qAbs(page.width() - 413) <= 1 && qAbs(page.height() - 585) <= 1);
    // The chart's bars: a block of dark pixels in the upper part of the page.
    int dark = 0;
    for (int y = page.height() / 8; y < page.height() / 2; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 80)
                ++dark;
    QVERIFY2(dark > 300, qPrintable(QString::number(dark)));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("strona-2.png"))));
}

// Catches: a second export in a day writing over the first, a name with a slash escaping
// the folder.
void ReportTest::exportsNeverOverwrite()
{
    const QString folder = m_dir->path();
    const QString first
        = freeFileName(folder, QStringLiteral("Ola"), kToday, QStringLiteral(".csv"));
    QVERIFY(first.endsWith(QStringLiteral("Postępy – Ola – 2026-12-11.csv")));
    QCOMPARE(writeCsvFile(first, {{QStringLiteral("a")}}), QString());
    const QString second
        = freeFileName(folder, QStringLiteral("Ola"), kToday, QStringLiteral(".csv"));
    QVERIFY(second.endsWith(QStringLiteral("Postępy – Ola – 2026-12-11 (2).csv")));
    const QString slash
        = freeFileName(folder, QStringLiteral("../a/b"), kToday, QStringLiteral(".pdf"));
    QCOMPARE(QFileInfo(slash).absolutePath(), QFileInfo(folder).absoluteFilePath());
}

// Catches: a damaged file or a missing one read as an empty class (or a crash) instead of
// telling the adult.
void ReportTest::unreadableRecordIsSaid()
{
    RecordingPlatform sys;
    const QString path = m_dir->filePath(QStringLiteral("dzieci.sqlite"));
    QString error;
    QVERIFY(!record::readReportSource(path, &error));
    QVERIFY(error.contains(QStringLiteral("Nie można odczytać")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    error.clear();
    QVERIFY(!record::readReportSource(path, &error));
    QVERIFY(error.contains(QStringLiteral("dzieci.sqlite")));

    SettableClock clock;
    ProgressWindow window(path, 0, clock);
    auto* status = window.findChild<QLabel*>(QStringLiteral("PostepyStan"));
    QVERIFY(status);
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("Nie można odczytać")), 20000);
    QVERIFY(!window.isLoaded());
    QVERIFY(window.exportCsv().isEmpty());
}

namespace {

// Every text of the window a person reads or hears, each with the object it is on, so that
// two snapshots compare line by line.
QStringList textsOf(const QWidget& window)
{
    QStringList out;
    auto add = [&out](const QObject* o, const char* what, const QString& text) {
        if (!text.isEmpty())
            out.append(
                o->objectName() + QLatin1Char('.') + QLatin1String(what) + QLatin1Char('=') + text);
    };
    QList<const QWidget*> widgets {&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        widgets.append(w);
    for (const QWidget* w : std::as_const(widgets)) {
        add(w, "title", w->windowTitle());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        add(w, "tip", w->toolTip());
        if (const auto* l = qobject_cast<const QLabel*>(w))
            add(l, "text", l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            add(b, "text", b->text());
        if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
            add(e, "text", e->toPlainText());
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                add(c, "item", c->itemText(i));
        if (const auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                add(t, "tab", t->tabText(i));
        if (const auto* v = qobject_cast<const QTableView*>(w)) {
            const QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c) {
                add(v, "column", m->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < m->rowCount(); ++r)
                    add(v, "cell", m->index(r, c).data().toString());
            }
        }
        if (const auto* view = qobject_cast<const QChartView*>(w)) {
            const QChart* chart = view->chart();
            add(view, "chart", chart->title());
            for (const QAbstractAxis* axis : chart->axes())
                add(view, "axis", axis->titleText());
            for (const QAbstractSeries* series : chart->series())
                if (const auto* bars = qobject_cast<const QStackedBarSeries*>(series))
                    for (const QBarSet* set : bars->barSets())
                        add(view, "bars", set->label());
        }
    }
    return out;
}

} // namespace

// Catches: a window that keeps its first language when the adult switches (a text set once
// in the constructor, the figures' own words made on the worker and never again, a status
// line or chart left behind), a context the catalogue does not know (a text that never
// translates), and a switch back that does not give the exact Polish again.
void ReportTest::windowFollowsTheLanguage()
{
    RecordingPlatform sys;
    SettableClock clock;
    qint64 zosia = 0, jas = 0;
    QVERIFY(writeSmallClass(clock, &zosia, &jas));
    ProgressWindow window(m_dir->filePath(QStringLiteral("dzieci.sqlite")), zosia, clock);
    window.setExportFolder(m_dir->filePath(QStringLiteral("dokumenty")));
    QSignalSpy shown(&window, &ProgressWindow::shown);
    window.show();
    QVERIFY(shown.wait(20000));
    const QString saved = window.exportCsv();
    QVERIFY(!saved.isEmpty());
    // A record that cannot be read says so in the new language too.
    const QString missing = m_dir->filePath(QStringLiteral("brak.sqlite"));
    ProgressWindow unreadable(missing, 0, clock);
    auto* failed = unreadable.findChild<QLabel*>(QStringLiteral("PostepyStan"));
    QTRY_VERIFY_WITH_TIMEOUT(failed->text().contains(QStringLiteral("brak.sqlite")), 20000);
    const QStringList polish = textsOf(window);
    const QString polishFailure = failed->text();

    fixtures::SwitchedLanguage english(QStringLiteral(KLOCKO_SWITCH_QM));
    QVERIFY(english.isOn());

    // Each text as the catalogue has it now, and not the Polish one.
    const auto now = &fixtures::translatedNow;
    const char* window_ = "report::ProgressWindow";
    auto* words = window.findChild<QTableView*>(QStringLiteral("PostepySlowa"));
    auto* span = window.findChild<QComboBox*>(QStringLiteral("PostepyOkres"));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PostepyZakladki"));
    auto* csv = window.findChild<QPushButton*>(QStringLiteral("PostepyCsv"));
    auto* chart = window.findChild<QChartView*>(QStringLiteral("PostepyWykres"));
    auto* lists = window.findChild<QPlainTextEdit*>(QStringLiteral("PostepyListy"));
    auto* status = window.findChild<QLabel*>(QStringLiteral("PostepyStan"));
    QVERIFY(words && span && tabs && csv && chart && lists && status);
    QCOMPARE(window.windowTitle(), now(window_, "Postępy"));
    QCOMPARE(span->itemText(1), now(window_, "Ostatnie 7 dni"));
    QCOMPARE(span->currentIndex(), 1);
    QCOMPARE(tabs->tabText(1), now(window_, "Klasa"));
    QCOMPARE(csv->text(), now(window_, "Zapisz &CSV"));
    QCOMPARE(csv->toolTip(),
        now(window_,
            "Zapisuje widoczną tabelę w katalogu z dokumentami, do otwarcia w arkuszu "
            "kalkulacyjnym."));
    QCOMPARE(
        words->model()->headerData(7, Qt::Horizontal).toString(), now("ProgressExport", "Uwagi"));
    QCOMPARE(words->model()->index(2, 7).data().toString(),
        now("ProgressExport", "więcej niż %1 próby").arg(kManyBands));
    QCOMPARE(chart->chart()->title(), now("ProgressChart", "Obrazki ułożone w kolejnych dniach"));
    const QStringList hard = window.figures().child.hard;
    QVERIFY(!now(window_, "Trudne słowa (%1): %2").isEmpty());
    QVERIFY(lists->toPlainText().endsWith(
        now(window_, "Trudne słowa (%1): %2")
            .arg(hard.size())
            .arg(hard.isEmpty() ? now(window_, "(brak)") : hard.join(QStringLiteral(", ")))));
    QCOMPARE(status->text(), now(window_, "Zapisano: %1").arg(QDir::toNativeSeparators(saved)));
    QVERIFY(!now("ReportRows", "Nie można odczytać postępów dzieci z pliku „%1”.").isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(failed->text(),
        now("ReportRows", "Nie można odczytać postępów dzieci z pliku „%1”.")
            .arg(QDir::toNativeSeparators(missing)),
        20000);
    // The same texts in the same places, only in another language.
    QCOMPARE(textsOf(window).size(), polish.size());

    QVERIFY(english.switchBack());
    QCOMPARE(textsOf(window), polish);
    QTRY_COMPARE_WITH_TIMEOUT(failed->text(), polishFailure, 20000);
    QVERIFY(sys.errors.isEmpty());
}

void ReportTest::csvFields_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << QStringLiteral("żółw") << QByteArray("żółw");
    QTest::newRow("decimal comma") << QStringLiteral("0,75") << QByteArray("0,75");
    QTest::newRow("negative number") << QStringLiteral("-3") << QByteArray("-3");
    QTest::newRow("separator") << QStringLiteral("a;b") << QByteArray("\"a;b\"");
    QTest::newRow("quote") << QStringLiteral("\"Ala\"") << QByteArray("\"\"\"Ala\"\"\"");
    QTest::newRow("line break") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("formula") << QStringLiteral("=HYPERLINK(\"x\")")
                             << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("at sign") << QStringLiteral("@Ala") << QByteArray("'@Ala");
    QTest::newRow("empty") << QString() << QByteArray();
}

// Catches: a field that splits a row in two, a quote that ends a field early, a name that
// runs as a formula when the teacher opens the file.
void ReportTest::csvFields()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    QCOMPARE(csvField(value), written);
}

// The file opened by LibreOffice Calc, headless, as a Polish user's spreadsheet opens it
// (semicolons, UTF-8), and its cells written back out one by one.
void ReportTest::spreadsheetReadsTheCellsBack()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "LibreOffice Calc (libreoffice-calc-nogui) is not installed");
    QTemporaryDir dir;
    const QList<QStringList> rows {
        {QStringLiteral("Dziecko"), QStringLiteral("Słowo"), QStringLiteral("Próby"),
            QStringLiteral("Uwagi")},
        {QStringLiteral("Zosia Ćwik"), QStringLiteral("żółw"), QStringLiteral("3"),
            QStringLiteral("trudne; \"rz\"")},
        {QStringLiteral("Jaś"), QStringLiteral("gęś"), QStringLiteral("1"), QStringLiteral("=1+1")},
    };
    const QString csv = dir.filePath(QStringLiteral("postepy.csv"));
    QCOMPARE(writeCsvFile(csv, rows), QString());

    QProcess lo;
    lo.setWorkingDirectory(dir.path());
    lo.start(soffice,
        {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profil")),
            QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:59,34,76"),
            QStringLiteral("--convert-to"),
            QStringLiteral("txt:Text - txt - csv (StarCalc):9,0,76"), QStringLiteral("--outdir"),
            dir.filePath(QStringLiteral("out")), csv});
    QVERIFY(lo.waitForFinished(180000));
    QFile back(dir.filePath(QStringLiteral("out/postepy.txt")));
    QVERIFY2(back.open(QIODevice::ReadOnly), lo.readAllStandardError().constData());
    const QStringList lines = QString::fromUtf8(back.readAll())
                                  .remove(QChar(0xFEFF))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList expected = rows[r];
        if (expected.last().startsWith(QLatin1Char('=')))
            expected.last().prepend(QLatin1Char('\'')); // kept as text, not computed to 2
        QCOMPARE(lines[r].trimmed().split(QLatin1Char('\t')), expected);
    }
}

QTEST_MAIN(ReportTest)
#include "test_report.moc"
