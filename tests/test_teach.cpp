// The teaching rules: the prompt ladder and the scheduler, in virtual time, and a seeded
// simulated child played over thirty days.

#include "teach/child_history.h"
#include "teach/ladder.h"
#include "teach/schedule.h"
#include "teach/wrong_places.h"
#include "tests/support/simulated_child.h"

#include <QtTest>

using namespace teach;

namespace {

Try tried(const char* word, int day, bool rightFirst, bool prompted = false)
{
    return {QByteArray(word), day, rightFirst, prompted};
}

// Other words played between the tries of `word` on one day.
QList<int> othersBetween(const QList<Try>& h, const QByteArray& word, int from)
{
    QList<int> gaps;
    int last = from;
    for (int i = from + 1; i < h.size() && h[i].day == h[from].day; ++i)
        if (h[i].word == word) {
            gaps.append(i - last - 1);
            last = i;
        }
    return gaps;
}

} // namespace

class TeachTest : public QObject {
    Q_OBJECT

private slots:
    void ladderStartsOneStepBelowLastNeed_data();
    void ladderStartsOneStepBelowLastNeed();
    void waitGrowsWithSuccess();
    void promptComesAfterTwoWrongBandsOrTheWait_data();
    void promptComesAfterTwoWrongBandsOrTheWait();
    void missedWordComesBackAfterTwoOthers();
    void missedWordComesBackOnTheNextTwoPlayDays();
    void learnedAfterThreeCleanDaysAndAMissUnlearns();
    void wordMissedFourTimesIsHard();
    void neverTheSameWordTwiceInARow();
    void simulatedChildOverThirtyDays();
    void wrongPlacesOfABand_data();
    void wrongPlacesOfABand();
    void recordReadAsHistory();
};

void TeachTest::ladderStartsOneStepBelowLastNeed_data()
{
    QTest::addColumn<int>("lastNeeded"); // -1: never played
    QTest::addColumn<int>("start");
    QTest::newRow("new word") << -1 << 0;
    QTest::newRow("solved alone") << 0 << 0;
    QTest::newRow("needed the word said") << 1 << 0;
    QTest::newRow("needed the first sound") << 2 << 1;
    QTest::newRow("needed the outline") << 3 << 2;
    QTest::newRow("needed a tile laid") << 4 << 3;
}

// Catches: help that never fades (starting at the step needed) or starts strong for a
// word the child read alone.
void TeachTest::ladderStartsOneStepBelowLastNeed()
{
    QFETCH(int, lastNeeded);
    QFETCH(int, start);
    QList<PastTry> history {{true, Prompt::LayTile}}; // an older try that must not count
    if (lastNeeded >= 0)
        history.append({lastNeeded == 0, static_cast<Prompt>(lastNeeded)});
    else
        history.clear();
    QCOMPARE(static_cast<int>(startingPrompt(history)), start);
}

void TeachTest::waitGrowsWithSuccess()
{
    const PastTry clean {true, Prompt::None};
    const PastTry helped {false, Prompt::SayWord};
    QCOMPARE(promptWaitMs(15, {}), 15000);
    QCOMPARE(promptWaitMs(15, {clean}), 18000);
    QCOMPARE(promptWaitMs(15, {clean, clean}), 21000);
    QCOMPARE(promptWaitMs(15, {clean, clean, helped}), 15000); // a miss ends the streak
    QCOMPARE(promptWaitMs(50, {clean, clean, clean}), 60000); // never past a minute
    QCOMPARE(promptWaitMs(5, {}), 5000);
    QCOMPARE(promptWaitMs(3, {}), 15000); // outside 5..60: the default
    QCOMPARE(promptWaitMs(61, {}), 15000);
}

void TeachTest::promptComesAfterTwoWrongBandsOrTheWait_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("wrongBands");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("due");
    // Progress at 1000 ms, a 15 s wait.
    QTest::newRow("busy child") << 0 << 0 << qint64(15999) << 0;
    QTest::newRow("wait over") << 0 << 0 << qint64(16000) << 1;
    QTest::newRow("one wrong band") << 0 << 1 << qint64(2000) << 0;
    QTest::newRow("two wrong bands") << 0 << 2 << qint64(2000) << 1;
    QTest::newRow("next step") << 2 << 2 << qint64(2000) << 3;
    QTest::newRow("last step given") << 4 << 5 << qint64(99000) << 0;
}

// Catches: a prompt before the wait, a ladder that skips a step or runs past the last.
void TeachTest::promptComesAfterTwoWrongBandsOrTheWait()
{
    QFETCH(int, step);
    QFETCH(int, wrongBands);
    QFETCH(qint64, now);
    QFETCH(int, due);
    const LadderState state {static_cast<Prompt>(step), wrongBands, 1000, 15000};
    QCOMPARE(static_cast<int>(duePrompt(state, now)), due);
}

// Catches: a missed word shown again at once (cramming) or left for the day.
void TeachTest::missedWordComesBackAfterTwoOthers()
{
    const QList<QByteArray> pool {"kot", "dom", "lew", "koń", "jeż", "pies"};
    std::mt19937 rng(1);
    QList<Try> h {tried("kot", 0, false), tried("dom", 0, true)};
    for (int i = 0; i < 20; ++i)
        QVERIFY(nextWord(pool, h, 0, rng) != "kot");
    h.append(tried("lew", 0, true));
    QCOMPARE(nextWord(pool, h, 0, rng), QByteArray("kot"));
    // Two missed: the older first.
    h = {tried("kot", 0, false, true), tried("dom", 0, false), tried("lew", 0, true),
        tried("koń", 0, true)};
    QCOMPARE(nextWord(pool, h, 0, rng), QByteArray("kot"));
}

void TeachTest::missedWordComesBackOnTheNextTwoPlayDays()
{
    const QList<QByteArray> pool {"kot", "dom", "lew", "koń"};
    std::mt19937 rng(1);
    // Missed on day 3, then right on the same day: still owed to the next two play days.
    QList<Try> h {tried("kot", 3, false), tried("dom", 3, true), tried("lew", 3, true),
        tried("kot", 3, true), tried("koń", 3, true)};
    QCOMPARE(nextWord(pool, h, 5, rng), QByteArray("kot")); // the first play day after
    h.append(tried("kot", 5, true));
    h.append(tried("dom", 5, true));
    QVERIFY(nextWord(pool, h, 5, rng) != "kot"); // seen today already
    QCOMPARE(nextWord(pool, h, 9, rng), QByteArray("kot")); // the second play day
    h.append(tried("kot", 9, true));
    h.append(tried("dom", 9, true));
    h.append(tried("lew", 10, true));
    // Shown on both play days after the miss: nothing more is owed on day 10.
    for (int i = 0; i < 20; ++i)
        QVERIFY(nextWord(pool, h, 10, rng) != "kot");
}

void TeachTest::learnedAfterThreeCleanDaysAndAMissUnlearns()
{
    QList<Try> h {tried("kot", 0, true), tried("kot", 0, true), tried("kot", 1, true)};
    QVERIFY(!isLearned(h, "kot")); // two days only
    h.append(tried("kot", 2, false, true));
    h.append(tried("kot", 3, true));
    QVERIFY(!isLearned(h, "kot")); // the miss counts the days anew
    h.append(tried("kot", 4, true));
    h.append(tried("kot", 6, true, true)); // prompted: not clean
    QVERIFY(!isLearned(h, "kot"));
    h = {tried("kot", 0, true), tried("kot", 2, true), tried("kot", 5, true)};
    QVERIFY(isLearned(h, "kot"));
    QVERIFY(reviewGapDays(0) < reviewGapDays(1) && reviewGapDays(2) < reviewGapDays(3));
    QVERIFY(reviewGapDays(3) >= 14); // weeks by then
}

void TeachTest::wordMissedFourTimesIsHard()
{
    QList<Try> h;
    for (int i = 0; i < 3; ++i) {
        h.append(tried("żółw", i, false));
        h.append(tried("kot", i, false, true));
    }
    h.append(tried("kot", 5, true, true)); // prompted counts as missed
    QCOMPARE(hardWords(h), QList<QByteArray> {"kot"});
    h.append(tried("żółw", 6, false));
    QCOMPARE(hardWords(h), (QList<QByteArray> {"kot", "żółw"}));
}

void TeachTest::neverTheSameWordTwiceInARow()
{
    std::mt19937 rng(3);
    // Only one word is due of everything: it was just played.
    const QList<QByteArray> pool {"kot", "dom"};
    const QList<Try> h {tried("dom", 0, true), tried("kot", 0, false)};
    for (int i = 0; i < 20; ++i)
        QCOMPARE(nextWord(pool, h, 0, rng), QByteArray("dom"));
    QCOMPARE(nextWord({"kot"}, h, 0, rng), QByteArray("kot")); // a pool of one
}

// A seeded child, 15 puzzles a day for 30 days over 40 words. Catches a scheduler that
// leaves words out, lets a missed word wait, shows a learned word at shrinking gaps, or
// teaches no better than chance.
void TeachTest::simulatedChildOverThirtyDays()
{
    const QList<QByteArray> pool = sim::wordPool(40);
    sim::Child child(2026);
    const QList<Try> h = sim::playDays(child, pool, 30, 15, nextWord);

    QSet<QByteArray> reached;
    for (const Try& t : h)
        reached.insert(t.word);
    QCOMPARE(reached.size(), pool.size());

    int checkedMisses = 0;
    for (int i = 0; i < h.size(); ++i) {
        if (i > 0)
            QVERIFY2(h[i].word != h[i - 1].word, h[i].word.constData());
        // A miss with at least five puzzles left that day comes back after 2 to 4 others.
        if (!missed(h[i]) || i + 5 >= h.size() || h[i + 5].day != h[i].day)
            continue;
        const QList<int> gaps = othersBetween(h, h[i].word, i);
        QVERIFY2(!gaps.isEmpty() && gaps.first() >= 2 && gaps.first() <= 4,
            qPrintable(QStringLiteral("%1 at %2").arg(QString::fromUtf8(h[i].word)).arg(i)));
        ++checkedMisses;
    }
    QVERIFY(checkedMisses > 20);

    // After a word is learned, the days between its reviews never shrink while it stays
    // right, and they grow.
    bool grew = false;
    for (const QByteArray& w : pool) {
        QList<Try> before;
        QList<int> days;
        bool learned = false;
        for (const Try& t : h) {
            if (t.word != w)
                continue;
            if (learned && missed(t))
                break;
            if (learned && (days.isEmpty() || days.last() != t.day))
                days.append(t.day);
            before.append(t);
            if (!learned && isLearned(before, w)) {
                learned = true;
                days.append(t.day);
            }
        }
        for (int i = 2; i < days.size(); ++i) {
            QVERIFY2(days[i] - days[i - 1] >= days[i - 1] - days[i - 2], w.constData());
            grew = grew || days[i] - days[i - 1] > days[i - 1] - days[i - 2];
        }
    }
    QVERIFY(grew);

    sim::Child same(2026);
    const QList<Try> chance = sim::playDays(same, pool, 30, 15, sim::randomChoice);
    QVERIFY(sim::learnedCount(h, pool) > sim::learnedCount(chance, pool));
}

void TeachTest::wrongPlacesOfABand_data()
{
    QTest::addColumn<QStringList>("word");
    QTest::addColumn<QStringList>("band");
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<int>("lead");
    const auto l = [](const char* units) { return QString::fromUtf8(units).split(u' '); };
    QTest::newRow("right") << l("k o t") << l("k o t") << QList<int> {} << 3;
    QTest::newRow("two swapped") << l("k o t") << l("o k t") << QList<int> {0, 1} << 0;
    QTest::newRow("last two swapped") << l("k o t") << l("k t o") << QList<int> {1, 2} << 1;
    // The same letter twice: either tile of it is right in either place.
    QTest::newRow("repeated letter") << l("m a m a") << l("m a m a") << QList<int> {} << 4;
    QTest::newRow("repeated, one pair swapped")
        << l("m a m a") << l("a m m a") << QList<int> {0, 1} << 0;
    // A digraph is one unit: its tile is right or wrong whole.
    QTest::newRow("digraph in place") << l("sz a f a") << l("sz a a f") << QList<int> {2, 3} << 2;
    QTest::newRow("syllables") << l("ba na na") << l("na ba na") << QList<int> {0, 1} << 0;
    QTest::newRow("syllables of unequal length")
        << l("mo tyl") << l("tyl mo") << QList<int> {0, 1} << 0;
    // Units that spell the word in another order: the band reads right, nothing is marked.
    QTest::newRow("same word, other tiles") << l("a aa") << l("aa a") << QList<int> {} << 0;
    QTest::newRow("band longer than the word") << l("k o") << l("k o t") << QList<int> {2} << 2;
    QTest::newRow("band shorter than the word") << l("k o t") << l("k t") << QList<int> {1} << 1;
}

// Catches: marks on right tiles (by tile identity instead of unit), a misaligned count
// with units of several letters, a right band marked.
void TeachTest::wrongPlacesOfABand()
{
    QFETCH(QStringList, word);
    QFETCH(QStringList, band);
    QFETCH(QList<int>, wrong);
    QFETCH(int, lead);
    QCOMPARE(wrongPlaces(word, band), wrong);
    QCOMPARE(rightLead(word, band), lead);
}

// Catches: a ladder history taking the puzzle in progress or another word, the help of a try
// lost (its highest prompt), tries the child never played counted as misses.
void TeachTest::recordReadAsHistory()
{
    using record::Hint;
    using record::TryEnd;
    const qint64 day0 = QDateTime(QDate(2026, 3, 2), QTime(10, 0)).toMSecsSinceEpoch();
    const qint64 day = 24 * 3600 * 1000;
    const auto rec = [](const char* word, qint64 began, std::optional<TryEnd> end,
                         std::optional<bool> right, QList<record::HintUse> hints = {}) {
        record::TryRecord t;
        t.puzzle.word = QString::fromUtf8(word);
        t.beganMs = began;
        t.end = end;
        t.rightAtFirstFullBand = right;
        t.hints = hints;
        return t;
    };
    const QList<record::TryRecord> tries {
        rec("Kot", day0, TryEnd::Solved, false,
            {{Hint::Prompt, 1, 1}, {Hint::Prompt, 2, 3}, {Hint::WordSaid, 3, -1}}),
        rec("dom", day0, TryEnd::Closed, std::nullopt), // closed before a full band
        rec("dom", day0 + day, TryEnd::Solved, true, {{Hint::WordShown, 1, -1}}),
        rec("kot", day0 + day, TryEnd::Skipped, std::nullopt),
        rec("kot", day0 + 2 * day, std::nullopt, std::nullopt), // in progress
    };
    const QList<PastTry> ladder = ladderHistory(tries, "kot");
    QCOMPARE(ladder.size(), 2);
    QCOMPARE(ladder[0].needed, Prompt::Outline);
    QVERIFY(!ladder[0].rightFirst);
    QCOMPARE(ladder[1].needed, Prompt::None);
    QCOMPARE(startingPrompt(ladder), Prompt::None);
    QCOMPARE(startingPrompt(ladder.first(1)), Prompt::SayFirstUnit);

    const QList<Try> h = scheduleHistory(tries);
    QCOMPARE(h.size(), 4);
    QCOMPARE(h[0].word, QByteArray("kot"));
    QVERIFY(h[0].prompted && !h[0].rightFirst);
    QCOMPARE(h[1].word, QByteArray("dom"));
    QCOMPARE(h[1].day - h[0].day, 1);
    QVERIFY(h[1].rightFirst && h[1].prompted); // the written word shown is help
    QVERIFY(missed(h[2]) && missed(h[3]));
    QCOMPARE(h[3].day - h[0].day, 2);
}

QTEST_GUILESS_MAIN(TeachTest)
#include "test_teach.moc"
