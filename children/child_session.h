#pragma once
// Who is playing: the guest, or a child with a profile. The one place that decides whether
// anything is read or written. For the guest nothing is: the store is not even opened
// while no adult has created a child (its file does not exist), and the game's events
// reach nothing. For a child the store keeps their settings and every try.

#include "children/who_plays.h"
#include "record/record_store.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
#include <QToolButton>
class TFOperacje;

namespace children {

class ChildSession : public QObject {
    Q_OBJECT
public:
    // Adds the "Dzieci" command beside "Warsztat" and, when a store exists, opens it.
    ChildSession(TFOperacje* game, QString storePath, const record::Clock& clock);
    ~ChildSession() override;

    // At start-up: the "Kto gra?" screen when at least one child exists, else the guest's
    // game as it always was.
    void start();

    // The store when one is open; null for a computer with no profile.
    record::RecordStore* store() const { return m_store.get(); }
    // The store an adult is about to add a child to, created when missing; null (the
    // adult told why) when it cannot be.
    record::RecordStore* openForAdult(QWidget* parent);

    qint64 childId() const { return m_child; } // 0 for the guest
    bool isGuest() const { return m_child == 0; }
    WhoPlays* chooser() const { return m_chooser; }
    QToolButton* badge() const { return m_badge; }
    QAction* childrenCommand() const { return m_command; }
    QAction* reportCommand() const { return m_reportCommand; }

    // The child plays from now: their settings, a new puzzle, every try recorded.
    void choose(qint64 childId);
    void chooseGuest();
    // Back to "Kto gra?", the current puzzle ended as unfinished.
    void showChooser();
    // A kiosk left idle: "Kto gra?" again, where children have profiles and no adult is in
    // a window of theirs.
    void kioskIdle();
    // After the adult changed the children: the chooser and the badge follow, and a removed
    // child who was playing leaves the game to the guest.
    void childrenChanged();
    // Opens the children's window.
    void manageChildren();
    // Opens the report "Postępy" on the child playing (else the first).
    void showReport();

    static ChildSession* instance();
    const record::Clock& clock() const { return m_clock; }
    // A step of the teaching prompts given in the current puzzle, recorded with its try.
    void promptGiven(int step);

protected:
    bool event(QEvent* event) override;

private:
    void retranslate();
    bool openExisting();
    void giveUp(const QString& message); // the guest from now on, the adult told once
    void saveSettings();
    void puzzleDealt();
    void endTry(record::TryEnd end);
    void write(bool ok);
    void updateBadge();
    void connectGame();

    TFOperacje* m_game;
    QString m_path;
    const record::Clock& m_clock;
    std::unique_ptr<record::RecordStore> m_store;
    qint64 m_child = 0;
    std::optional<qint64> m_try;
    bool m_skipped = false;
    bool m_lastBandRight = false;
    bool m_told = false;
    bool m_given = false; // gave up on the store: the guest until the program ends
    QAction* m_command = nullptr;
    QAction* m_reportCommand = nullptr;
    QPointer<QToolButton> m_badge;
    QPointer<WhoPlays> m_chooser;
    QList<QMetaObject::Connection> m_links; // the game's events, while a child plays
};

} // namespace children
