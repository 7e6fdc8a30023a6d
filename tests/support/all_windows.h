#pragma once
// Every window an adult or a child can open, built over one game fitted to a screen of a
// given size, each shown at the size and place the program gives it there. The tests of
// the windows' texts walk them all; a new window is added here, once.

#include "record/clock.h"
#include "tests/support/fixtures.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QWidget;

namespace fixtures {

struct BuiltWindow {
    QString name; // the window's class or role, stable between runs
    QWidget* root; // a top-level window, or "Kto gra?" lying over the game
};

class AllWindows {
public:
    // The picture folder, the children's store (one child) and the user's folders are made
    // in temporary folders that replace the user's own for the life of the object.
    explicit AllWindows(QSize screen);
    ~AllWindows();

    const QList<BuiltWindow>& windows() const { return m_windows; }
    // The widgets of a window with their own and the windows' texts, the window itself
    // first; the windows listed apart ("Kto gra?" over the game) are left out of the others.
    QList<QWidget*> widgetsOf(const BuiltWindow& window) const;
    // The temporary folders, which appear in some texts (a folder's name in a label).
    QStringList temporaryFolders() const;
    RecordingPlatform& system() { return m_game->sys; }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Workspace> m_ws;
    record::SettableClock m_clock {1'700'000'000'000};
    std::unique_ptr<Game> m_game;
    std::vector<QWidget*> m_own; // built here, deleted in reverse order before the game
    QList<BuiltWindow> m_windows;
};

} // namespace fixtures
