/*
 * Builds the program's windows in one process, over a temporary home and a small workspace, and
 * lists each under a name with its root widget. The constructor works in a fixed order:
 * environment, workspace, one stored child, the game, then the windows that are handed the game or
 * one another. Windows created here with new are also kept in m_own, which the destructor empties
 * backwards before it drops the game and the workspace. The list of roots then serves widgetsOf(),
 * which uses it to keep one window's widgets apart from another's.
 */
#include "tests/support/all_windows.h"

#include "about/u_oprogramie.h"
#include "children/child_session.h"
#include "children/children_window.h"
#include "children/who_plays.h"
#include "game/u_operacje.h"
#include "gate/adult_question.h"
#include "gate/gate_window.h"
#include "record/record_store.h"
#include "report/progress_window.h"
#include "sets/set_builder.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "workshop/workshop_window.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <random>

namespace fixtures {

namespace {

// Shows a window as the program would open it, and lets it lay itself out.
void present(QWidget* w)
{
    w->show();
    QCoreApplication::processEvents();
}

} // namespace

AllWindows::AllWindows(QSize screen)
    : m_home(std::make_unique<QTemporaryDir>())
{
    // Nothing of the user's own data or settings is read, nor written.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    // Both variables hold for the whole process and are set before the workspace, the store and
    // the game exist, so a path looked up by any of them already falls in the temporary home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
    m_ws = std::make_unique<Workspace>();
    m_ws->addEffects();
    m_ws->addPictures(m_ws->zasoby(),
        {QStringLiteral("kot.jpg"), QStringLiteral("dom.jpg"), QStringLiteral("żaba.jpg")}, true);
    {
        // One child: the game starts on "Kto gra?", and the report has someone to show.
        auto store = record::RecordStore::open(record::RecordStore::defaultPath(), m_clock);
        // The inner block ends the store's life before the game is created, so this handle is
        // closed by the time the game starts.
        QImage photo(60, 40, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        if (store)
            store->addChild(QStringLiteral("Ola"), photo);
    }

    m_game = std::make_unique<Game>(false);
    TFOperacje* game = m_game->window();
    game->setScreenSizeForFitting(screen);
    // A fixed seed, set before the picture is chosen, makes draws from this generator repeat from
    // run to run.
    game->Random.seed(42);
    game->choosePictureAhead();
    present(game);
    // Each later present() processes events, and a timer still running could fire there and change
    // the game window while the others are being built.
    game->TimerOpozniacz->stop();
    m_windows.append({QStringLiteral("TFOperacje"), game});
    // The chooser is listed only when there is a session that has one. It was not created here, so
    // it stays out of m_own.
    if (children::ChildSession* session = children::ChildSession::instance()) {
        if (children::WhoPlays* chooser = session->chooser())
            m_windows.append({QStringLiteral("WhoPlays"), chooser});
    }

    present(FParametry);
    m_windows.append({QStringLiteral("TFParametry"), FParametry});
    MoreSettingsWindow* more = FParametry->moreSettings();
    present(more);
    m_windows.append({QStringLiteral("MoreSettingsWindow"), more});

    TFOprogramie* about = aboutWindow(game);
    present(about);
    m_windows.append({QStringLiteral("TFOprogramie"), about});

    auto* workshop = new WorkshopWindow(FParametry->FileListBox1.directory(), game);
    // Recorded right after creation, so the order of m_own is the order of creation, which the
    // destructor relies on.
    m_own.push_back(workshop);
    workshop->fitToArea(game->availableArea());
    present(workshop);
    m_windows.append({QStringLiteral("WorkshopWindow"), workshop});

    // The builder is handed the workshop, so it must come after it here and go before it at the
    // end.
    auto* builder = new SetBuilderWindow(FParametry->FileListBox1.directory(), workshop);
    m_own.push_back(builder);
    present(builder);
    m_windows.append({QStringLiteral("SetBuilderWindow"), builder});

    if (children::ChildSession* session = children::ChildSession::instance()) {
        auto* kids = new children::TFDzieci(*session, game);
        m_own.push_back(kids);
        present(kids);
        m_windows.append({QStringLiteral("TFDzieci"), kids});
    }

    // The constant seed 7 gives the gate the same question on each run.
    std::mt19937 questions(7);
    auto* gateWindow = new gate::GateWindow(m_clock, gate::adultQuestion(questions), game);
    m_own.push_back(gateWindow);
    present(gateWindow);
    m_windows.append({QStringLiteral("GateWindow"), gateWindow});

    auto* report = new report::ProgressWindow(record::RecordStore::defaultPath(), 0, m_clock, game);
    m_own.push_back(report);
    // The spy is set up before the window is shown, since the signal may already arrive while
    // present() processes events. In that case the wait is skipped; it would otherwise sit out its
    // 20 s waiting for a second signal.
    QSignalSpy shown(report, &report::ProgressWindow::shown);
    present(report);
    // The figures are read on a worker; the window is walked once they are on it.
    if (shown.isEmpty())
        shown.wait(20000);
    m_windows.append({QStringLiteral("ProgressWindow"), report});
}

AllWindows::~AllWindows()
{
    // Last made, first deleted. A Qt parent deletes its children, so removing an owner first would
    // leave dangling pointers in m_own.
    for (auto it = m_own.rbegin(); it != m_own.rend(); ++it)
        delete *it;
    m_own.clear();
    // The game goes while the workspace it was started on still exists; m_home, a member, is
    // removed only after this body.
    m_game.reset();
    m_ws.reset();
}

QList<QWidget*> AllWindows::widgetsOf(const BuiltWindow& window) const
{
    QList<QWidget*> out {window.root};
    QList<QWidget*> apart;
    for (const BuiltWindow& w : m_windows)
        if (w.root != window.root)
            apart.append(w.root);
    // Depth first, in the order of the children: the order of the rows stays put.
    QList<QWidget*> stack;
    // Children are pushed in reverse because takeLast() takes from the end. For children A and B
    // the stack holds B, A: A comes off first, its own children land above B, and A's whole
    // subtree is listed before B. Layouts and other objects that are not widgets drop out at the
    // cast, as do child windows other than menus.
    const auto pushChildren = [&stack](QWidget* parent) {
        const QObjectList kids = parent->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            // A menu is a window of its own, but shown from this one.
            if (auto* w = qobject_cast<QWidget*>(*it);
                w && (!w->isWindow() || qobject_cast<QMenu*>(w)))
                stack.append(w);
    };
    pushChildren(window.root);
    while (!stack.isEmpty()) {
        QWidget* w = stack.takeLast();
        // A root listed for another window may sit in this one as a plain child; it is skipped
        // with all below it, so its widgets are reported under its own entry.
        if (apart.contains(w))
            continue;
        out.append(w);
        pushChildren(w);
    }
    return out;
}

QStringList AllWindows::temporaryFolders() const
{
    // The folders exist only as long as this object, so the paths are of use only during its life.
    return {m_ws->root(), m_home->path()};
}

} // namespace fixtures
