// Teaching in the real game window on the offscreen platform: the wrong tiles of a full
// band marked at the tiles, the prompt ladder in virtual time (the window's settable clock,
// its check called by hand), the help fading from a child's record, the scheduler choosing
// a chosen child's pictures, the praise, and the options: off for the guest, the
// recommended set on for a new child.

#include "children/child_session.h"
#include "children/children_window.h"
#include "children/game_teaching.h"
#include "game/game_access.h"
#include "game/u_operacje.h"
#include "record/record_store.h"
#include "sets/set_choice_page.h"
#include "sets/word_set.h"
#include "settings/levels_page.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "teach/child_history.h"
#include "teach/teaching_page.h"
#include "tests/support/fixtures.h"
#include "tests/support/window_texts.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;
using teach::Prompt;

namespace {

QLabel* tileOf(int i)
{
    return FOperacje->tileLabel(Shared.TileOfLetter[i]);
}

teach::GameTeaching& teaching()
{
    return *FOperacje->findChild<teach::GameTeaching*>();
}

QCheckBox* option(const char* name)
{
    return FParametry->findChild<QCheckBox*>(QLatin1String(name));
}

QSpinBox* waitSetting()
{
    return FParametry->findChild<QSpinBox*>(QStringLiteral("SENaukaCzekaj"));
}

// The tile of the word's unit `unit` (the first such, in dealing order).
QLabel* tileWith(const char* unit)
{
    for (int i = 1; i <= FOperacje->tileCount(); ++i)
        if (TFOperacje::tileUnit(tileOf(i)) == QString::fromUtf8(unit))
            return tileOf(i);
    return nullptr;
}

// Tiles sent to the band one after another, as a click or a key sends them.
void lay(const QList<QLabel*>& tiles)
{
    for (QLabel* t : tiles)
        FOperacje->placeOnBand(t);
}

void solve()
{
    for (int i = 1; i <= FOperacje->tileCount(); ++i)
        FOperacje->placeOnBand(tileOf(i));
}

QString announced()
{
    const QLabel* note
        = FOperacje->centralWidget()->findChild<QLabel*>(QStringLiteral("klockoAnnouncer"));
    return note ? note->accessibleName() : QString();
}

// The sounds played, named by the file of the workspace each copy came from (the player
// plays a copy under one fixed name; the files are told apart by their samples).
QStringList heard(const RecordingPlatform& sys, const QString& zasoby)
{
    QHash<QByteArray, QString> byContent;
    QDirIterator it(zasoby, {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            byContent.insert(f.readAll(), it.fileName());
    }
    QStringList names;
    for (const RecordedSound& s : sys.sounds)
        names << byContent.value(s.content, QStringLiteral("?"));
    return names;
}

void finishAnimations()
{
    fixtures::finishAnimations(FOperacje);
}

// A grab of the window for the adult's eye, when a folder for it is given.
void shoot(const QString& name)
{
    const QString folder = qEnvironmentVariable("KLOCKO_SHOTS");
    if (!folder.isEmpty())
        FOperacje->grab().save(folder + QLatin1Char('/') + name);
}

} // namespace

class TeachingGameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void optionsOffForTheGuestOnForANewChild();
    void wrongTilesAreMarkedAtTheTile();
    void teachingFollowsTheLanguage();
    void ladderClimbsInGameTime();
    void ladderComesAfterTwoWrongBands();
    void stepIsRecordedAndHelpFades();
    void schedulerBringsAMissedWordBack();
    void praiseSaysTheWordBeforeTheReward();
    void setAndLevelNarrowTheChoice();

private:
    void start(const QStringList& pictures, const char* seedWord = nullptr);
    qint64 chooseChild(const QByteArray& settings);

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
    qint64 m_now = 1000; // the game window's clock
};

void TeachingGameTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    ws = std::make_unique<Workspace>();
    ws->addEffects();
    QDir().mkpath(ws->zasoby() + QStringLiteral("/gloski"));
    // Each letter's sound with samples of its own, told apart from the words' (1000).
    qint16 level = 100;
    for (const char* unit : {"k", "o", "t", "d", "m", "l", "s"})
        fixtures::writeWav(ws->zasoby() + QStringLiteral("/gloski/") + QLatin1String(unit)
                + QStringLiteral(".wav"),
            800, level += 10);
    m_now = 1000;
}

void TeachingGameTest::cleanup()
{
    game.reset();
    ws.reset();
    m_data.reset();
}

void TeachingGameTest::start(const QStringList& pictures, const char* seedWord)
{
    ws->addPictures(ws->zasoby(), pictures, true);
    game = std::make_unique<Game>(false);
    FParametry->CBNoRepeat->setChecked(false);
    FParametry->CBBeep->setChecked(false);
    game->window()->show();
    FOperacje->TimerOpozniacz->stop();
    FOperacje->setClock([this] { return m_now; });
    FOperacje->Random.seed(11);
    FOperacje->choosePictureAhead();
    FOperacje->BitBtnDalejClick();
    // Dealt again until the wanted word is on the screen (seeded: always the same deals).
    for (int i = 0; seedWord && i < 50 && FOperacje->currentWord() != seedWord; ++i)
        FOperacje->BitBtnDalejClick();
    QCoreApplication::processEvents();
    game->sys.sounds.clear();
}

// A child with these settings in the store, chosen to play.
qint64 TeachingGameTest::chooseChild(const QByteArray& settings)
{
    children::ChildSession& session = *children::ChildSession::instance();
    record::RecordStore* store = session.openForAdult(FOperacje);
    const qint64 id = *store->addChild(QStringLiteral("Ola"), QImage(8, 8, QImage::Format_RGB32));
    store->saveSettings(id, settings);
    session.choose(id);
    QCoreApplication::processEvents();
    return id;
}

// Catches: teaching on for the guest (the plain game changed), a new child without the
// recommended set, a child's options kept for the guest who plays next, the waiting time not
// kept with a child's settings.
void TeachingGameTest::optionsOffForTheGuestOnForANewChild()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    const char* names[]
        = {"CBNaukaZlaLitera", "CBNaukaPodpowiedzi", "CBNaukaPowtorki", "CBNaukaPochwala"};
    auto* page = FParametry->findChild<TeachingPage*>();
    QVERIFY(page);
    const int tab = FParametry->moreSettings()->pages()->indexOf(page);
    QCOMPARE(FParametry->moreSettings()->pages()->tabText(tab), QStringLiteral("Nauka"));
    for (const char* name : names) {
        QVERIFY2(!option(name)->isChecked(), name);
        QVERIFY(!option(name)->accessibleName().isEmpty());
    }
    QCOMPARE(waitSetting()->value(), 15);
    QCOMPARE(teaching().choosePicture(), -1);

    // A child added in the "Dzieci" window starts with the recommended options.
    children::ChildSession& session = *children::ChildSession::instance();
    {
        children::TFDzieci window(session, FOperacje);
        window.EImie->setText(QStringLiteral("Zuzia"));
        window.LWRysunki->setCurrentRow(2);
        window.BDodaj->click();
    }
    const record::Child zuzia = session.store()->children().first();
    session.choose(zuzia.id);
    for (const char* name : names)
        QVERIFY2(option(name)->isChecked(), name);
    waitSetting()->setValue(30);
    FParametry->accept(); // OK keeps a child's settings
    session.chooseGuest();
    for (const char* name : names)
        QVERIFY2(!option(name)->isChecked(), name);
    QCOMPARE(waitSetting()->value(), 15);
    session.choose(zuzia.id);
    QCOMPARE(waitSetting()->value(), 30);
}

// Catches: right tiles marked, marks that stay once a tile moves, a wrong band the plain
// game marks, no sound or announcement for the wrong tile.
void TeachingGameTest::wrongTilesAreMarkedAtTheTile()
{
    start({u"kot.jpg"_s});
    QLabel* k = tileWith("k");
    QLabel* o = tileWith("o");
    QLabel* t = tileWith("t");
    // The guest's plain game: a wrong band marks nothing.
    lay({o, k, t});
    QVERIFY(teaching().markedTiles().isEmpty());
    QVERIFY(!o->findChild<QWidget*>(QStringLiteral("ZlyKlocek")));
    for (QLabel* tile : {k, o, t})
        FOperacje->sendHome(tile);

    option("CBNaukaZlaLitera")->setChecked(true);
    FParametry->CBGloski->setChecked(true);
    lay({o, k, t});
    QCOMPARE(teaching().markedTiles(), (QList<QLabel*> {o, k}));
    QVERIFY(o->findChild<QWidget*>(QStringLiteral("ZlyKlocek")));
    QVERIFY(!t->findChild<QWidget*>(QStringLiteral("ZlyKlocek")));
    QCOMPARE(announced(), QStringLiteral("litera o na złym miejscu; litera k na złym miejscu"));
    shoot(QStringLiteral("wrong-tile.png"));
    // The shake ends where the tile lay.
    const QPoint at = o->pos();
    finishAnimations();
    QCOMPARE(o->pos(), at);
    // With letter sounds on, the first wrong tile says its sound (after the wrong sound).
    teaching().sayWrongTile();
    QCOMPARE(
        heard(game->sys, ws->zasoby()).value(game->sys.sounds.size() - 1), QStringLiteral("o.wav"));
    // A tile taken up by the keyboard: the marks go.
    FOperacje->tileActivated(t);
    QVERIFY(teaching().markedTiles().isEmpty());
    QVERIFY(!o->findChild<QWidget*>(QStringLiteral("ZlyKlocek")));
}

// Catches: the "Nauka" page keeping its first language when the adult switches (captions,
// descriptions, names), what the screen reader hears about wrong tiles said from a context
// the catalogue does not know, and a switch back that does not give the exact Polish again.
void TeachingGameTest::teachingFollowsTheLanguage()
{
    start({u"kot.jpg"_s});
    auto* page = FParametry->findChild<TeachingPage*>();
    QVERIFY(page);
    auto texts = [page] {
        QStringList out;
        for (const QWidget* w : page->findChildren<QWidget*>()) {
            out << w->accessibleName() << w->accessibleDescription() << w->toolTip();
            if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                out << b->text();
            if (const auto* l = qobject_cast<const QLabel*>(w))
                out << l->text();
            if (const auto* n = qobject_cast<const QSpinBox*>(w))
                out << n->suffix();
        }
        return out;
    };
    const QStringList polish = texts();

    fixtures::SwitchedLanguage english(QStringLiteral(KLOCKO_SWITCH_QM));
    QVERIFY(english.isOn());
    // A text as the catalogue has it now, and not the Polish one.
    const auto now = &fixtures::translatedNow;
    QCOMPARE(
        option("CBNaukaZlaLitera")->text(), now("TeachingPage", "Pokaż, która litera jest zła"));
    QCOMPARE(option("CBNaukaPowtorki")->accessibleDescription(),
        now("TeachingPage",
            "Słowo pomylone wraca po kilku obrazkach i w następne dni; opanowane wraca coraz "
            "rzadziej."));
    QCOMPARE(option("CBNaukaPochwala")->accessibleName(),
        now("TeachingPage", "Pochwała: słowo przeczytane przed nagrodą"));
    QCOMPARE(waitSetting()->accessibleName(),
        now("TeachingPage", "Czas oczekiwania na podpowiedź w sekundach"));
    QCOMPARE(texts().size(), polish.size());

    option("CBNaukaZlaLitera")->setChecked(true);
    lay({tileWith("o"), tileWith("k"), tileWith("t")});
    const char* teaching_ = "teach::GameTeaching";
    auto wrong = [&](const char* letter) {
        return now(teaching_, "%1 na złym miejscu")
            .arg(now(teaching_, "litera %1").arg(QLatin1String(letter)));
    };
    QCOMPARE(announced(), wrong("o") + QStringLiteral("; ") + wrong("k"));

    QVERIFY(english.switchBack());
    QCOMPARE(texts(), polish);
}

// Catches: a prompt before its time, steps skipped or repeated, progress that does not hold
// the next prompt back, more than one tile laid by a prompt.
void TeachingGameTest::ladderClimbsInGameTime()
{
    start({u"kot.jpg"_s});
    option("CBNaukaPodpowiedzi")->setChecked(true);
    FOperacje->BitBtnDalejClick(); // the same word, dealt with the ladder on
    QCoreApplication::processEvents();
    game->sys.sounds.clear();
    QCOMPARE(teaching().promptWaitMs(), 15000);

    m_now += 14999;
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::None);
    m_now += 1;
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::SayWord);
    QCOMPARE(heard(game->sys, ws->zasoby()).value(game->sys.sounds.size() - 1),
        QStringLiteral("kot.wav"));

    // The right first tile laid: the wait starts again.
    m_now += 10000;
    lay({tileWith("k")});
    m_now += 14999;
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::SayWord);
    // A tile moved that is no progress does not hold the prompt back.
    lay({tileWith("t")});
    m_now += 1;
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::SayFirstUnit);
    QCOMPARE(
        heard(game->sys, ws->zasoby()).value(game->sys.sounds.size() - 1), QStringLiteral("k.wav"));

    m_now += 15000;
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::Outline);
    QLabel* outline = teaching().outline();
    QVERIFY(outline && outline->isVisible());
    QCOMPARE(outline->text(), tileWith("o")->text()); // the next right tile, the second place
    QVERIFY(outline->x() > tileWith("k")->x());
    QCOMPARE(outline->y(), tileWith("k")->y());
    QVERIFY(announced().contains(QStringLiteral("litera o")));
    shoot(QStringLiteral("outline-over-wrong-tile.png"));

    m_now += 15000;
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::LayTile);
    finishAnimations();
    // k stays, t (in the way) went home, o was laid after k: one tile laid.
    QVERIFY(FOperacje->IsInBand(tileWith("k")));
    QVERIFY(FOperacje->IsInBand(tileWith("o")));
    QVERIFY(!FOperacje->IsInBand(tileWith("t")));
    QVERIFY(tileWith("o")->x() > tileWith("k")->x());
    QVERIFY(!teaching().outline());
    // The last step given, the ladder stops: the rest of the word is the child's.
    m_now += 60000;
    teaching().checkPrompt();
    QVERIFY(!FOperacje->IsInBand(tileWith("t")));
}

void TeachingGameTest::ladderComesAfterTwoWrongBands()
{
    start({u"kot.jpg"_s});
    option("CBNaukaPodpowiedzi")->setChecked(true);
    FOperacje->BitBtnDalejClick();
    QCoreApplication::processEvents();
    QLabel* k = tileWith("k");
    QLabel* o = tileWith("o");
    QLabel* t = tileWith("t");
    lay({t, o, k});
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::None);
    FOperacje->sendHome(k);
    lay({k});
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::SayWord); // no time passed at all
    // A right band taken apart again: the puzzle is not solved, the prompts come on.
    for (QLabel* tile : {t, o, k})
        FOperacje->sendHome(tile);
    solve();
    FOperacje->sendHome(t);
    m_now += 15000;
    teaching().checkPrompt();
    QCOMPARE(teaching().promptStep(), Prompt::SayFirstUnit);
}

// Catches: the step not recorded with the try, a word's next puzzle that starts with no help
// (or the same help) after prompts, a guest's prompts recorded.
void TeachingGameTest::stepIsRecordedAndHelpFades()
{
    start({u"kot.jpg"_s});
    const qint64 child = chooseChild(TeachingPage::recommendedState());
    QVERIFY(option("CBNaukaPodpowiedzi")->isChecked());
    QCOMPARE(FOperacje->currentWord(), QByteArray("kot"));
    for (int i = 0; i < 3; ++i) {
        m_now += 15000;
        teaching().checkPrompt();
    }
    QCOMPARE(teaching().promptStep(), Prompt::Outline);
    QVERIFY(teaching().outline());
    shoot(QStringLiteral("outline-prompt.png"));
    solve();
    FOperacje->BitBtnDalejClick(); // the one picture again
    QCoreApplication::processEvents();
    // Started one step below the need: the first sound is said at once.
    QCOMPARE(teaching().promptStep(), Prompt::SayFirstUnit);
    QVERIFY(!teaching().outline());

    const record::RecordStore& store = *children::ChildSession::instance()->store();
    const QList<record::TryRecord> tries = store.triesOf(child);
    QCOMPARE(tries.size(), 2);
    QCOMPARE(teach::promptReached(tries[0]), Prompt::Outline);
    QCOMPARE(tries[0].hints.size(), 3);
    QCOMPARE(tries[0].hints.last().kind, record::Hint::Prompt);
    QCOMPARE(tries[0].hints.last().promptStep, 3);
    QCOMPARE(teach::promptReached(tries[1]), Prompt::SayFirstUnit);
    // Each puzzle solved with only the prompt it started with: the help fades a step a time
    // to none, and a solve with no prompt then lengthens the wait.
    for (const Prompt expected : {Prompt::SayWord, Prompt::None, Prompt::None}) {
        solve();
        FOperacje->BitBtnDalejClick();
        QCoreApplication::processEvents();
        QCOMPARE(teaching().promptStep(), expected);
    }
    QCOMPARE(teaching().promptWaitMs(), 18000);
}

// Catches: the scheduler not used for a child (or used for the guest), a missed word not
// back within two to four others, the same word twice in a row.
void TeachingGameTest::schedulerBringsAMissedWordBack()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s, u"sok.jpg"_s, u"ul.jpg"_s, u"osa.jpg"_s,
        u"lis.jpg"_s});
    QCOMPARE(teaching().candidateWords().size(), 7);
    chooseChild(TeachingPage::recommendedState());
    option("CBNaukaPodpowiedzi")->setChecked(false); // only the scheduler here
    QByteArrayList words {FOperacje->currentWord()};
    // The first word missed (skipped), the others read right.
    m_now += 10000;
    FOperacje->BPominClick();
    for (int n = 0; n < 6; ++n) {
        words.append(FOperacje->currentWord());
        solve();
        FOperacje->BitBtnDalejClick();
    }
    const int back = int(words.indexOf(words.first(), 1));
    QVERIFY2(back >= 3 && back <= 5, words.join(' ').constData());
    for (int i = 1; i < words.size(); ++i)
        QVERIFY(words[i] != words[i - 1]);
}

// Catches: a chosen set ignored by the plain random choice, a word outside the set dealt, the
// same word twice in a row; a child's level not narrowing the scheduler's pool, and the level
// applied to the guest.
void TeachingGameTest::setAndLevelNarrowTheChoice()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s, u"sok.jpg"_s, u"koza.jpg"_s, u"foka.jpg"_s,
        u"osa.jpg"_s, u"ryba.jpg"_s, u"sowa.jpg"_s});
    auto* setPage = FParametry->moreSettings()->findChild<SetChoicePage*>();
    QVERIFY(setPage);
    QVERIFY(sets::writeWordSetFile(ws->zasoby() + QStringLiteral("/Krótkie.zestaw"),
        {QStringLiteral("Krótkie"), {"kot", "dom", "las"}})
                .isEmpty());
    setPage->setFile()->setText(QStringLiteral("Krótkie.zestaw"));
    setPage->oneSet()->setChecked(true);
    QByteArray before = FOperacje->currentWord();
    for (int n = 0; n < 12; ++n) {
        FOperacje->BitBtnDalejClick();
        const QByteArray word = FOperacje->currentWord();
        QVERIFY2(QByteArrayList({"kot", "dom", "las"}).contains(word), word.constData());
        QVERIFY(word != before);
        before = word;
    }
    // Levels are a chosen child's: the guest's pool is the set, whatever the level page says.
    setPage->wholeFolder()->setChecked(true);
    FParametry->levelsPage()->setChildLevel(1);
    QCOMPARE(teaching().candidateWords().size(), 9);
    chooseChild(TeachingPage::recommendedState());
    FParametry->levelsPage()->setChildLevel(1);
    QByteArrayList pool = teaching().candidateWords();
    std::sort(pool.begin(), pool.end());
    QCOMPARE(pool, QByteArrayList({"foka", "koza", "osa", "ryba", "sowa"}));
}

// Catches: the reward before (or instead of) the word, a prompted word given the full reward
// or a failure sound.
void TeachingGameTest::praiseSaysTheWordBeforeTheReward()
{
    start({u"kot.jpg"_s});
    option("CBNaukaPochwala")->setChecked(true);
    solve();
    game->sys.sounds.clear();
    FOperacje->TimerOrderOkTimer();
    QCOMPARE(heard(game->sys, ws->zasoby()).value(game->sys.sounds.size() - 1),
        QStringLiteral("kot.wav"));
    teaching().playReward();
    QCOMPARE(heard(game->sys, ws->zasoby()).value(game->sys.sounds.size() - 1),
        QStringLiteral("oklaski.wav"));
    QCOMPARE(game->sys.stops, 0);
    QVERIFY(!teaching().rewardIsShort());

    // Prompted: the reward is cut short.
    FOperacje->BitBtnDalejClick();
    QCoreApplication::processEvents();
    teaching().givePrompt(Prompt::SayWord);
    solve();
    game->sys.sounds.clear();
    FOperacje->TimerOrderOkTimer();
    teaching().playReward();
    QVERIFY(teaching().rewardIsShort());
    teaching().shortenReward();
    QCOMPARE(game->sys.stops, 1);
    QCOMPARE(heard(game->sys, ws->zasoby()), (QStringList {u"kot.wav"_s, u"oklaski.wav"_s}));
}

QTEST_MAIN(TeachingGameTest)
#include "test_teaching_game.moc"
