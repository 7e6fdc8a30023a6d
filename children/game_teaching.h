#pragma once
// Teaching in the game window: a full band read wrong is marked at the tiles in the wrong
// places, the prompt ladder comes by itself when a child is stuck and fades as the word is
// learned, a chosen child's next picture comes from the scheduler, and a solved word is
// praised by its own recording. Every part is an option of the "Nauka" page; with them off
// (the guest's and a computer's with no profile) nothing here touches the game.

#include "teach/ladder.h"
#include "teach/schedule.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QLabel;
class QPropertyAnimation;
class QTimer;
class QWidget;
class TFOperacje;
class TeachingPage;

namespace children {
class ChildSession;
}

namespace teach {

class GameTeaching : public QObject {
    Q_OBJECT
public:
    // `session` may be null (no record: the guest's history is always empty).
    GameTeaching(TFOperacje* game, children::ChildSession* session);

    // The words the scheduler chooses among: one for each distinct word of the picture
    // folder, in the folder's order.
    QList<QByteArray> candidateWords() const;
    // The catalogue index of the next picture for a chosen child with the scheduler on; -1
    // leaves the choice to the game.
    int choosePicture();
    // A chosen child's level goes up once most of its words are learned.
    void moveUpALevel(const QList<Try>& history);
    // The folder's words, each once, as the scheduler keys them.
    QList<QByteArray> folderWords() const;

    // The ladder in the current puzzle.
    Prompt promptStep() const { return m_ladder.step; }
    qint64 promptWaitMs() const { return m_ladder.waitMs; }
    // The tiles marked as lying in a wrong place, in band order.
    QList<QLabel*> markedTiles() const;
    // The faint letter showing where the next right tile goes, while it shows.
    QLabel* outline() const { return m_outline; }
    // Whether the reward given last is cut short (the word was prompted).
    bool rewardIsShort() const { return m_rewardShort; }

public slots:
    // Gives the next prompt if one is due by the game's clock (the ladder's timer calls it).
    void checkPrompt();
    void givePrompt(teach::Prompt step);
    // The first marked tile says its sound (after the wrong-answer sound).
    void sayWrongTile();
    // The reward after a praised word's recording; shorter after a prompted word.
    void playReward();
    // Ends a short reward.
    void shortenReward();

signals:
    void promptGiven(int step);

private:
    struct BandOrder {
        QList<QLabel*> tiles;
        QStringList units;
    };
    QStringList wordUnits() const;
    BandOrder bandOrder() const;
    qint64 now() const;
    void puzzleDealt();
    void startLadder(int serial);
    void bandRead(bool right);
    void tileLetGo();
    void tick();
    void markWrongTiles();
    void clearMarks();
    void clearOutline();
    void showOutline();
    void layNextTile();
    bool praise();
    QString unitName(const QString& unit) const;

    TFOperacje* m_game;
    // The "Nauka" page, or null while the settings window is not built: every option of it
    // is then off, as for the guest.
    const TeachingPage* page() const;
    mutable QPointer<TeachingPage> m_page; // found once the window is built
    QPointer<children::ChildSession> m_session;
    LadderState m_ladder;
    bool m_solved = false;
    int m_bestLead = 0;
    int m_serial = 0; // puzzles dealt, so that a deferred start knows its puzzle
    QTimer* m_tick = nullptr;
    QTimer* m_sayWrong = nullptr;
    QTimer* m_praised = nullptr; // the word's recording, then the reward
    QTimer* m_short = nullptr; // a prompted word's reward is cut here
    bool m_rewardShort = false;
    bool m_markedNow = false; // marks set by the let-go still being handled
    QList<QPointer<QLabel>> m_marked;
    QList<QPointer<QPropertyAnimation>> m_shakes;
    QList<QPoint> m_shakeFrom;
    QPointer<QLabel> m_outline;
    int m_outlinePlace = -1;
};

} // namespace teach
