#include "children/game_teaching.h"

#include "children/child_session.h"
#include "game/game_access.h"
#include "game/hyphenation.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "platform/platform.h"
#include "platform/sound_probe.h"
#include "sets/set_choice.h"
#include "sets/set_choice_page.h"
#include "settings/levels_page.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "sound/u_pudlo.h"
#include "teach/child_history.h"
#include "teach/level_overrides.h"
#include "teach/levels.h"
#include "teach/schedule.h"
#include "teach/teaching_page.h"
#include "teach/wrong_places.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace teach {

namespace {

// Checks of the ladder's waiting time, by the game's clock.
constexpr int kTickMs = 250;
// A prompted word's reward is cut to this length.
constexpr int kShortRewardMs = 1200;
// The pause between a sound and the one that follows it.
constexpr int kSoundGapMs = 150;

int soundMs(const QString& path)
{
    return QFileInfo(path).isFile() ? int(probeSound(path).seconds() * 1000) : 0;
}

// A tile in a wrong place: a red tint and frame over the tile, moving with it.
class WrongMark : public QWidget {
public:
    explicit WrongMark(QLabel* tile)
        : QWidget(tile)
    {
        setObjectName(QStringLiteral("ZlyKlocek"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        a11y::markDecorative(this);
        setGeometry(tile->rect());
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor red(200, 0, 0);
        p.setPen(QPen(red, 3));
        p.setBrush(QColor(230, 0, 0, 45));
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    }
};

// The next right tile's letter drawn faintly, as an outline, at its band place.
class OutlineLetter : public QLabel {
public:
    OutlineLetter(QWidget* parent, const QLabel* tile)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("ZarysLitery"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        a11y::markDecorative(this);
        setFont(tile->font());
        setText(tile->text());
        resize(tile->size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics fm(font());
        const QString t = text();
        QPainterPath path;
        path.addText((width() - fm.horizontalAdvance(t)) / 2.0,
            (height() + fm.ascent() - fm.descent()) / 2.0, font(), t);
        // The place as a dashed tile, the letter as an outline in it: seen, yet not a tile.
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush); // a wrong tile lying there still shows through
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        p.setPen(QPen(QColor(110, 110, 110), 1.5));
        p.setBrush(QColor(0, 0, 0, 20));
        p.drawPath(path);
    }
};

} // namespace

GameTeaching::GameTeaching(TFOperacje* game, children::ChildSession* session)
    : QObject(game)
    , m_game(game)
    , m_session(session)
{
    setObjectName(QStringLiteral("Nauka"));
    m_tick = new QTimer(this);
    m_tick->setInterval(kTickMs);
    connect(m_tick, &QTimer::timeout, this, &GameTeaching::tick);
    m_tick->start();
    m_sayWrong = new QTimer(this);
    m_sayWrong->setSingleShot(true);
    connect(m_sayWrong, &QTimer::timeout, this, &GameTeaching::sayWrongTile);
    m_praised = new QTimer(this);
    m_praised->setSingleShot(true);
    connect(m_praised, &QTimer::timeout, this, &GameTeaching::playReward);
    m_short = new QTimer(this);
    m_short->setSingleShot(true);
    connect(m_short, &QTimer::timeout, this, &GameTeaching::shortenReward);

    connect(game, &TFOperacje::puzzleDealt, this, &GameTeaching::puzzleDealt);
    connect(game, &TFOperacje::tilesDealt, this, [this] {
        clearMarks();
        clearOutline();
    });
    connect(game, &TFOperacje::fullBandRead, this, &GameTeaching::bandRead);
    connect(game, &TFOperacje::tileLetGo, this, &GameTeaching::tileLetGo);
    // A tile taken up, by the mouse or a key: the child is at work again, the marks go.
    connect(&game->tiles(), &TileField::pressed, this, &GameTeaching::clearMarks);
    connect(&game->tiles(), &TileField::activated, this, &GameTeaching::clearMarks);
    game->setPictureChooser([this] { return choosePicture(); });
    game->setPraise([this] { return praise(); });
}

const TeachingPage* GameTeaching::page() const
{
    if (!m_page)
        if (const TFParametry* settings = FParametry.built())
            m_page = settings->moreSettings()->findChild<TeachingPage*>();
    return m_page;
}

qint64 GameTeaching::now() const
{
    return m_game->clockNow();
}

QStringList GameTeaching::wordUnits() const
{
    QStringList units;
    for (int i = 1; i <= m_game->tileCount() && i <= TileField::Count; ++i)
        if (const QLabel* t = m_game->tileLabel(Shared.TileOfLetter[i]))
            units.append(TFOperacje::tileUnit(t));
    return units;
}

GameTeaching::BandOrder GameTeaching::bandOrder() const
{
    QList<rules::TileBox> boxes
        = m_game->tiles().boxes(m_game->bandTiles() & m_game->VisibleTiles());
    // Reading order, as the band is read: from the left, ties to the lower tile.
    std::sort(boxes.begin(), boxes.end(), [](const rules::TileBox& a, const rules::TileBox& b) {
        return a.left != b.left ? a.left < b.left : a.number < b.number;
    });
    BandOrder order;
    for (const rules::TileBox& b : boxes) {
        QLabel* t = m_game->tileLabel(b.number);
        order.tiles.append(t);
        order.units.append(TFOperacje::tileUnit(t));
    }
    return order;
}

QString GameTeaching::unitName(const QString& unit) const
{
    return gameSettings().tileUnits() == rules::TileUnits::Syllables ? tr("sylaba %1").arg(unit)
                                                                     : tr("litera %1").arg(unit);
}

// ---------------------------------------------------------------- marks at the wrong tiles

void GameTeaching::bandRead(bool right)
{
    if (right) {
        m_solved = true;
        clearMarks();
        clearOutline();
        return;
    }
    ++m_ladder.wrongBandsSincePrompt;
    if (page() && page()->markWrongTiles())
        markWrongTiles();
}

void GameTeaching::markWrongTiles()
{
    clearMarks();
    const BandOrder order = bandOrder();
    const QList<int> wrong = wrongPlaces(wordUnits(), order.units);
    QStringList said;
    for (const int place : wrong) {
        QLabel* tile = order.tiles[place];
        new WrongMark(tile);
        m_marked.append(tile);
        // A small shake, left and right, back where it lay.
        auto* shake = new QPropertyAnimation(tile, "pos", this);
        const QPoint at = tile->pos();
        shake->setDuration(280);
        shake->setKeyValueAt(0, at);
        shake->setKeyValueAt(0.2, at + QPoint(5, 0));
        shake->setKeyValueAt(0.45, at - QPoint(5, 0));
        shake->setKeyValueAt(0.7, at + QPoint(3, 0));
        shake->setKeyValueAt(1, at);
        m_shakes.append(shake);
        m_shakeFrom.append(at);
        shake->start(QAbstractAnimation::DeleteWhenStopped);
        said.append(tr("%1 na złym miejscu").arg(unitName(order.units[place])));
    }
    m_markedNow = !wrong.isEmpty();
    if (!said.isEmpty())
        a11y::announce(m_game->centralWidget(), said.join(QStringLiteral("; ")));
    if (!wrong.isEmpty() && gameSettings().letterSounds()) {
        // After the wrong-answer sound, which itself may wait for the last tile's sound: the
        // wait is known once the band's check has started it.
        QTimer::singleShot(0, this, [this] {
            if (m_marked.isEmpty())
                return;
            QTimer* before = m_game->wrongSoundWait();
            const int wait = before->isActive() ? before->remainingTime() : 0;
            m_sayWrong->start(wait + soundMs(m_game->WrongSound) + kSoundGapMs);
        });
    }
}

void GameTeaching::sayWrongTile()
{
    for (const QPointer<QLabel>& tile : std::as_const(m_marked))
        if (tile) {
            const QString sound = m_game->tileSound(tile);
            if (!sound.isEmpty())
                m_game->PlayWav(sound, false);
            return;
        }
}

QList<QLabel*> GameTeaching::markedTiles() const
{
    QList<QLabel*> out;
    for (const QPointer<QLabel>& t : m_marked)
        if (t)
            out.append(t);
    return out;
}

void GameTeaching::clearMarks()
{
    m_sayWrong->stop();
    for (int i = 0; i < m_shakes.size(); ++i)
        if (QPropertyAnimation* shake = m_shakes[i]) {
            auto* tile = qobject_cast<QWidget*>(shake->targetObject());
            shake->stop(); // deletes it
            if (tile)
                tile->move(m_shakeFrom[i]);
        }
    m_shakes.clear();
    m_shakeFrom.clear();
    for (const QPointer<QLabel>& tile : std::as_const(m_marked))
        if (tile)
            qDeleteAll(tile->findChildren<WrongMark*>(Qt::FindDirectChildrenOnly));
    m_marked.clear();
    m_markedNow = false;
}

void GameTeaching::tileLetGo()
{
    // The let-go that filled the band wrong keeps the marks it set; any other removes them.
    if (m_markedNow)
        m_markedNow = false;
    else
        clearMarks();
    // A right band taken apart again is a puzzle still to solve.
    if (!m_game->AllTilesInBand())
        m_solved = false;
    const int lead = rightLead(wordUnits(), bandOrder().units);
    if (lead > m_bestLead) {
        m_bestLead = lead;
        m_ladder.lastProgressMs = now();
    }
    if (m_outline && lead > m_outlinePlace)
        clearOutline();
}

// ---------------------------------------------------------------- the prompt ladder

void GameTeaching::puzzleDealt()
{
    ++m_serial;
    clearMarks();
    clearOutline();
    m_praised->stop();
    m_short->stop();
    m_solved = false;
    m_bestLead = 0;
    m_ladder = {};
    m_ladder.lastProgressMs = now();
    // The record's try of this puzzle begins once the deal is over: the history is read then.
    const int serial = m_serial;
    QTimer::singleShot(0, this, [this, serial] { startLadder(serial); });
}

void GameTeaching::startLadder(int serial)
{
    if (serial != m_serial || !page() || !page()->promptLadder() || m_game->tileCount() == 0)
        return;
    QList<PastTry> history;
    if (m_session && !m_session->isGuest() && m_session->store())
        history = ladderHistory(m_session->store()->triesOf(m_session->childId()),
            wordKey(QString::fromUtf8(m_game->currentWord())));
    m_ladder.waitMs = teach::promptWaitMs(page()->promptWaitSeconds(), history);
    m_ladder.lastProgressMs = now();
    // Help that fades: the puzzle starts with the prompt one step below the last need.
    const Prompt start = startingPrompt(history);
    if (start != Prompt::None)
        givePrompt(start);
}

void GameTeaching::tick()
{
    // Time with a window over the game (the settings, "Kto gra?") is no time stuck.
    const children::ChildSession* s = m_session;
    if (QApplication::activeModalWidget() || (s && s->chooser() && s->chooser()->isVisible())) {
        m_ladder.lastProgressMs = now();
        return;
    }
    checkPrompt();
}

void GameTeaching::checkPrompt()
{
    if (!page() || !page()->promptLadder() || m_solved || m_game->tileCount() == 0
        || !m_game->label1Attached())
        return;
    const Prompt due = duePrompt(m_ladder, now());
    if (due != Prompt::None)
        givePrompt(due);
}

void GameTeaching::givePrompt(Prompt step)
{
    m_ladder.step = step;
    m_ladder.wrongBandsSincePrompt = 0;
    m_ladder.lastProgressMs = now();
    switch (step) {
    case Prompt::None:
        return;
    case Prompt::SayWord:
        m_game->PlayWav(m_game->wordRecording(), false);
        break;
    case Prompt::SayFirstUnit: {
        const QStringList units = wordUnits();
        if (units.isEmpty())
            return;
        const QString sound = m_game->tileSound(m_game->tileLabel(Shared.TileOfLetter[1]));
        if (!sound.isEmpty())
            m_game->PlayWav(sound, false);
        a11y::announce(
            m_game->centralWidget(), tr("Podpowiedź: na początku %1").arg(unitName(units[0])));
        break;
    }
    case Prompt::Outline:
        showOutline();
        break;
    case Prompt::LayTile:
        layNextTile();
        break;
    }
    if (m_session && !m_session->isGuest())
        m_session->promptGiven(int(step));
    emit promptGiven(int(step));
}

void GameTeaching::clearOutline()
{
    delete m_outline;
    m_outline = nullptr;
    m_outlinePlace = -1;
}

void GameTeaching::showOutline()
{
    clearOutline();
    const QStringList word = wordUnits();
    const BandOrder order = bandOrder();
    const int lead = rightLead(word, order.units);
    if (lead >= word.size())
        return;
    const QLabel* next = m_game->tileLabel(Shared.TileOfLetter[lead + 1]);
    const int gap = std::max(2, m_game->TileMidX / 8);
    const int left = lead > 0 ? order.tiles[lead - 1]->x() + order.tiles[lead - 1]->width() + gap
                              : m_game->form().ll->x() + m_game->form().ll->width() + gap;
    m_outline = new OutlineLetter(m_game->centralWidget(), next);
    m_outline->move(left, m_game->band().middle() - m_game->TileMidY);
    m_outline->show();
    m_outline->raise();
    m_outlinePlace = lead;
    a11y::announce(m_game->centralWidget(),
        tr("Podpowiedź: następny klocek to %1, miejsce %2")
            .arg(unitName(word[lead]))
            .arg(lead + 1));
}

void GameTeaching::layNextTile()
{
    clearMarks();
    clearOutline();
    const QStringList word = wordUnits();
    const BandOrder order = bandOrder();
    const int lead = rightLead(word, order.units);
    if (lead >= word.size())
        return;
    // What lies past the right beginning is in the way: it goes back where it was dealt.
    for (int i = lead; i < order.tiles.size(); ++i)
        m_game->glideHome(order.tiles[i]);
    // One tile of the next unit, one off the band first (one in the way is the second
    // choice: it turns round on its way home).
    QLabel* chosen = nullptr;
    for (int i = 1; i <= m_game->tileCount() && i <= TileField::Count && !chosen; ++i) {
        QLabel* t = m_game->tileLabel(Shared.TileOfLetter[i]);
        if (t && TFOperacje::tileUnit(t) == word[lead] && !order.tiles.contains(t))
            chosen = t;
    }
    for (int i = lead; i < order.tiles.size() && !chosen; ++i)
        if (order.units[i] == word[lead])
            chosen = order.tiles[i];
    if (!chosen)
        return;
    m_game->glideToBand(chosen);
    a11y::announce(m_game->centralWidget(),
        tr("Podpowiedź: %1 położona na taśmie, miejsce %2")
            .arg(unitName(word[lead]))
            .arg(lead + 1));
}

// ---------------------------------------------------------------- the scheduler

QList<QByteArray> GameTeaching::folderWords() const
{
    QList<QByteArray> words;
    for (const QByteArray& item : gameSettings().catalogue().items()) {
        const QByteArray w = wordKey(QString::fromUtf8(m_game->NazwaUcieta(item)));
        if (!w.isEmpty() && !words.contains(w))
            words.append(w);
    }
    return words;
}

QList<QByteArray> GameTeaching::candidateWords() const
{
    QList<QByteArray> words = folderWords();
    // A chosen set narrows the folder (a set that cannot be read is ignored: its page says
    // why), then a chosen child's level.
    // Before the settings window is built no set or level is chosen.
    const TFParametry* settings = FParametry.built();
    if (const auto* setPage
        = settings ? settings->moreSettings()->findChild<SetChoicePage*>() : nullptr) {
        const sets::NarrowedPool narrowed = sets::narrowToSet(words, setPage->chosenSetPath());
        if (narrowed.error.isEmpty())
            words = narrowed.words;
    }
    const LevelsPage* levels = settings ? settings->levelsPage() : nullptr;
    if (levels && levels->childLevel() != teach::kLevelsOff && m_session && !m_session->isGuest()) {
        LevelOverrides overrides;
        overrides.read(gameSettings().catalogue().directory());
        words = wordsInPlay(words, levels->childLevel(), overrides.levels(),
            gameSettings().catalogue().splitExceptions());
    }
    return words;
}

void GameTeaching::moveUpALevel(const QList<Try>& history)
{
    LevelsPage* levels = FParametry->levelsPage();
    if (!levels || levels->childLevel() == teach::kLevelsOff)
        return;
    const QList<QByteArray> words = folderWords();
    LevelOverrides overrides;
    overrides.read(gameSettings().catalogue().directory());
    const rules::SplitExceptions exceptions = gameSettings().catalogue().splitExceptions();
    const QHash<QByteArray, int> wordLevels = levelsOf(words, overrides.levels(), exceptions,
        [](const QByteArray& lower) { return Hyphenator::polish().breaks(lower); });
    const int next = nextLevel(levels->childLevel(), words, wordLevels, history);
    if (next != levels->childLevel())
        levels->setChildLevel(next);
}

int GameTeaching::choosePicture()
{
    const bool scheduled = page() && page()->scheduleWords() && m_session && !m_session->isGuest()
        && m_session->store();
    const QList<Try> history = scheduled
        ? scheduleHistory(m_session->store()->triesOf(m_session->childId()))
        : QList<Try>();
    if (scheduled)
        moveUpALevel(history);
    const QList<QByteArray> pool = candidateWords();
    if (pool.isEmpty())
        return -1;
    QByteArray word;
    if (scheduled) {
        word = nextWord(pool, history, dayOf(m_session->clock().nowMs()), m_game->Random);
    } else {
        // Without the scheduler only a set changes the choice: a word of the set at random,
        // not the one just shown while there is another.
        const QByteArray shown = wordKey(
            QString::fromUtf8(m_game->NazwaUcieta(gameSettings().catalogue().currentItem())));
        if (pool.size() == folderWords().size())
            return -1; // the whole folder: the game's own choice
        QList<QByteArray> others = pool;
        if (others.size() > 1)
            others.removeAll(shown);
        std::uniform_int_distribution<qsizetype> d(0, others.size() - 1);
        word = others[d(m_game->Random)];
    }
    // The word's pictures; one of several at random.
    QList<int> pictures;
    const QList<QByteArray>& items = gameSettings().catalogue().items();
    for (int i = 0; i < items.size(); ++i)
        if (wordKey(QString::fromUtf8(m_game->NazwaUcieta(items[i]))) == word)
            pictures.append(i);
    if (pictures.isEmpty())
        return -1;
    std::uniform_int_distribution<qsizetype> d(0, pictures.size() - 1);
    return pictures[d(m_game->Random)];
}

// ---------------------------------------------------------------- praise

bool GameTeaching::praise()
{
    if (!page() || !page()->praise())
        return false;
    m_rewardShort = m_ladder.step != Prompt::None;
    const QString recording = m_game->wordRecording();
    const int length = soundMs(recording);
    if (length <= 0) {
        playReward();
        return true;
    }
    m_game->PlayWav(recording, false);
    m_praised->start(length + kSoundGapMs);
    return true;
}

void GameTeaching::playReward()
{
    if (gameSettings().rewardSilent())
        return;
    m_game->PlayWav(m_game->RewardSound, false);
    if (m_rewardShort)
        m_short->start(kShortRewardMs);
}

void GameTeaching::shortenReward()
{
    // Only the reward itself: a sound asked for since (the next word's) plays on.
    if (Shared.Player && Shared.Player->FileName == m_game->RewardSound)
        platform::current().stopSound();
}

} // namespace teach
