/*
 * Ties the game to the record of the children who play it. The store is opened at the start only
 * if its file exists; the chooser then picks a child or the guest, and m_child is 0 for the guest.
 * Choosing a child restores their settings, connects the game's signals and deals a puzzle; from
 * then on each deal ends the open try and begins another, and bands, moves and hints are written
 * to the try in m_try. Results of these writes pass through write(), and a failed one closes the
 * store and leaves the guest playing.
 */
#include "children/child_session.h"

#include "children/children_window.h"
#include "children/settings_state.h"
#include "children/who_plays.h"
#include "game/u_operacje.h"
#include "gate/gate_window.h"
#include "platform/platform.h"
#include "report/progress_window.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolButton>

namespace children {

namespace {
// The session constructed last; null before the first one and after that one is destroyed.
ChildSession* current = nullptr;
}

ChildSession* ChildSession::instance()
{
    return current;
}

// The game window becomes the parent of the session and of both menu actions. Each action is
// inserted before MenuItem6, so the children's command comes first and the report's second.
ChildSession::ChildSession(TFOperacje* game, QString storePath, const record::Clock& clock)
    : QObject(game)
    , m_game(game)
    , m_path(std::move(storePath))
    , m_clock(clock)
{
    current = this;
    m_command = new QAction(game);
    m_command->setObjectName(QStringLiteral("Dzieci"));
    game->form().MainMenu1->insertAction(game->form().MenuItem6, m_command);
    connect(m_command, &QAction::triggered, this, &ChildSession::manageChildren);
    // The adults' report of the record: there only while the record holds a child.
    m_reportCommand = new QAction(game);
    m_reportCommand->setObjectName(QStringLiteral("Postepy"));
    // Sets the texts of both actions, so both must exist by now.
    retranslate();
    m_reportCommand->setVisible(false);
    game->form().MainMenu1->insertAction(game->form().MenuItem6, m_reportCommand);
    connect(m_reportCommand, &QAction::triggered, this, &ChildSession::showReport);
    FParametry.whenBuilt(this, [this](TFParametry& settings) {
        // A child's settings are theirs once the adult presses OK.
        connect(&settings, &QDialog::accepted, this, &ChildSession::saveSettings);
        // So is the own folder the workshop makes from the installed one.
        connect(&settings, &TFParametry::pictureFolderSwitched, this, &ChildSession::saveSettings);
    });
    // Ends the open try while the program is still quitting in order; the destructor's own call
    // then finds no try and writes nothing.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { endTry(record::TryEnd::Closed); });
}

void ChildSession::retranslate()
{
    m_command->setText(tr("Dzieci"));
    m_command->setToolTip(tr("Profile dzieci: kto gra"));
    m_reportCommand->setText(tr("Postępy"));
    m_reportCommand->setToolTip(tr("Postępy dzieci: wykres, tabela, wydruk"));
}

bool ChildSession::event(QEvent* event)
{
    // The game window passes a change of language on to its children, this one among them:
    // the menu's commands and the badge of who plays follow it.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The badge is made only when the store first holds a child, so it may still be null.
        if (m_badge)
            updateBadge();
    }
    return QObject::event(event);
}

ChildSession::~ChildSession()
{
    endTry(record::TryEnd::Closed);
    // A session made later may have taken the place; it must not be cleared by an older one.
    if (current == this)
        current = nullptr;
}

void ChildSession::start()
{
    // No file, no profile: nothing is opened, read or created.
    if (!QFileInfo::exists(m_path))
        return;
    if (!openExisting())
        return;
    if (m_store->childCount() > 0)
        showChooser();
    updateBadge();
}

// Opens the record for play. A failure goes to giveUp(), so the game carries on as the guest,
// whereas openForAdult() reports each failure to the adult who asked.
bool ChildSession::openExisting()
{
    record::OpenFailure failure = record::OpenFailure::None;
    QString message;
    m_store = record::RecordStore::open(m_path, m_clock, &failure, &message);
    if (!m_store) {
        giveUp(message);
        return false;
    }
    return true;
}

// Returns the open store or opens it now, null after an error dialog. The session keeps ownership,
// and giveUp() or the removal of the last child destroys the store, so the pointer should not be
// kept across those.
record::RecordStore* ChildSession::openForAdult(QWidget* parent)
{
    if (m_store)
        return m_store.get();
    record::OpenFailure failure = record::OpenFailure::None;
    QString message;
    m_store = record::RecordStore::open(m_path, m_clock, &failure, &message);
    if (!m_store) {
        platform::current().errorDialog(parent, message);
        return nullptr;
    }
    m_given = false;
    return m_store.get();
}

// Drops the record and goes on as the guest. The try is forgotten, not ended, because ending it
// would write to the store that has just failed. The message must not refer to a string inside the
// store, which is gone before the message is shown.
void ChildSession::giveUp(const QString& message)
{
    m_try.reset();
    m_store.reset();
    m_child = 0;
    for (const QMetaObject::Connection& c : std::as_const(m_links))
        disconnect(c);
    m_links.clear();
    m_given = true;
    if (m_chooser)
        m_chooser->hide();
    updateBadge();
    // Told once per session: later failures still close the store, but without another message.
    if (!m_told) {
        m_told = true;
        platform::current().messageBox(
            m_game, QStringLiteral("Klockomania"), message, platform::MessageIcon::Warning);
    }
}

void ChildSession::write(bool ok)
{
    if (ok || !m_store)
        return;
    // The error text is read while the argument is built, before giveUp() destroys the store.
    giveUp(m_store->lastError() + QLatin1Char(' ')
        + tr("Teraz gra toczy się jako gość: nic więcej nie zostanie zapisane."));
}

// ---------------------------------------------------------------- who plays

void ChildSession::choose(qint64 childId)
{
    // An id the store does not know changes nothing: the current try and player stay.
    if (!m_store || !m_store->child(childId))
        return;
    endTry(record::TryEnd::ChildChanged);
    m_child = childId;
    const QString gone = restoreSettingsState(*FParametry, m_store->settingsOf(childId));
    if (!gone.isEmpty())
        platform::current().messageBox(m_game, QStringLiteral("Klockomania"),
            tr("Katalog z obrazkami %1, wybrany w ustawieniach dziecka %2, już nie istnieje. "
               "Dziecko gra obrazkami z katalogu domyślnego; inny katalog można wybrać w "
               "Ustawieniach.")
                .arg(QStringLiteral("„") + QDir::toNativeSeparators(gone) + QStringLiteral("”"),
                    m_store->child(childId)->name),
            platform::MessageIcon::Warning);
    // Has to come before the deal below, since a try begins only when puzzleDealt arrives over
    // these links.
    connectGame();
    if (m_chooser)
        m_chooser->hide();
    updateBadge();
    m_game->refreshDragColor();
    m_game->ApplySettings();
    // A new puzzle, the child's first try.
    m_game->BitBtnDalejClick();
}

void ChildSession::chooseGuest()
{
    endTry(record::TryEnd::ChildChanged);
    // Read before m_child is cleared. Defaults are put back only when a child was playing, so a
    // guest who picks the guest again keeps the settings in use.
    const bool wasChild = m_child != 0;
    m_child = 0;
    for (const QMetaObject::Connection& c : std::as_const(m_links))
        disconnect(c);
    m_links.clear();
    if (m_chooser)
        m_chooser->hide();
    updateBadge();
    // The guest plays from the defaults, as every start does.
    if (wasChild) {
        restoreSettingsState(*FParametry, {});
        m_game->refreshDragColor();
        m_game->ApplySettings();
    }
    m_game->BitBtnDalejClick();
}

// Ends the try and puts up the choice of player. m_child keeps its value meanwhile; it is the cut
// links that stop recording, and choose() makes them anew.
void ChildSession::showChooser()
{
    if (!m_store)
        return;
    endTry(record::TryEnd::ChildChanged);
    // While the chooser is up nobody plays: a puzzle dealt beneath it (the workshop closed,
    // say) is no child's try.
    for (const QMetaObject::Connection& c : std::as_const(m_links))
        disconnect(c);
    m_links.clear();
    if (!m_chooser) {
        // Made once and reused; an id of 0 from it means the guest, as in m_child.
        m_chooser = new WhoPlays(m_game);
        connect(m_chooser, &WhoPlays::chosen, this, [this](qint64 id) {
            if (id == 0)
                chooseGuest();
            else
                choose(id);
        });
    }
    m_chooser->setChildren(m_store->children());
    m_chooser->present();
}

// Brings the session into line with the store after children may have been added or removed, and
// closes the store when none is left.
void ChildSession::childrenChanged()
{
    if (!m_store)
        return;
    if (m_child != 0 && !m_store->child(m_child)) {
        // The child playing was removed: their try went with them.
        m_try.reset();
        m_child = 0;
        for (const QMetaObject::Connection& c : std::as_const(m_links))
            disconnect(c);
        m_links.clear();
    }
    if (m_store->childCount() == 0) {
        // The last child removed: the computer is again one with no profile, and the guest
        // plays as on a fresh install, with nothing opened at the next start.
        m_store.reset();
        // Only after the store is let go, so that its files are not removed while it has them
        // open.
        record::RecordStore::removeFiles(m_path);
        if (m_chooser)
            m_chooser->hide();
        updateBadge();
        return;
    }
    // isHidden reads the chooser's own state and, unlike isVisible, does not depend on its
    // ancestors being shown.
    if (m_chooser && !m_chooser->isHidden()) {
        if (m_store->childCount() > 0)
            m_chooser->setChildren(m_store->children());
        else
            m_chooser->hide();
    }
    updateBadge();
}

void ChildSession::kioskIdle()
{
    if (!m_store || m_store->childCount() == 0)
        return;
    // A dialog is open, perhaps an adult's; the chooser would come up beneath it and end the try.
    if (QApplication::activeModalWidget())
        return;
    // Already waiting for a choice, so there is nothing to end or present again.
    if (m_chooser && m_chooser->isVisible())
        return;
    showChooser();
}

void ChildSession::manageChildren()
{
    if (!gate::passed(m_game))
        return;
    TFDzieci window(*this, m_game);
    window.exec();
    // Runs however the window was closed. A store opened through openForAdult() that still holds
    // no child is closed here and its files removed.
    childrenChanged();
}

void ChildSession::showReport()
{
    if (!m_store || !gate::passed(m_game))
        return;
    // The report gets the record's path, not m_store, and a child id of 0 when the guest plays.
    report::ProgressWindow window(m_store->path(), m_child, m_clock, m_game);
    window.exec();
}

// Shows who plays and whether the report is offered, both derived from m_store and m_child, so it
// is called after either changes.
void ChildSession::updateBadge()
{
    m_reportCommand->setVisible(m_store && m_store->childCount() > 0);
    if (!m_store || m_store->childCount() == 0) {
        if (m_badge)
            m_badge->hide();
        return;
    }
    if (!m_badge) {
        m_badge = new QToolButton(m_game->form().MainMenu1);
        m_badge->setObjectName(QStringLiteral("KtoGra"));
        m_badge->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_badge->setAutoRaise(true);
        m_badge->setIconSize(QSize(20, 20));
        connect(m_badge, &QToolButton::clicked, this, &ChildSession::showChooser);
        m_game->form().MainMenu1->setCornerWidget(m_badge, Qt::TopRightCorner);
    }
    // Empty for the guest and also for an id no longer in the store; both show as the guest.
    const std::optional<record::Child> child = m_child ? m_store->child(m_child) : std::nullopt;
    if (child) {
        m_badge->setText(child->name);
        m_badge->setIcon(childIcon(child->photo, 40));
        m_badge->setAccessibleName(tr("Gra %1").arg(child->name));
    } else {
        m_badge->setText(tr("Gość"));
        m_badge->setIcon(QIcon());
        m_badge->setAccessibleName(tr("Gra gość"));
    }
    m_badge->setAccessibleDescription(tr("Kliknij, aby wrócić do wyboru „Kto gra?”; bieżący "
                                         "obrazek zostanie zakończony."));
    m_badge->setToolTip(m_badge->accessibleDescription());
    m_badge->show();
    m_game->form().MainMenu1->adjustSize();
}

// ---------------------------------------------------------------- the record of a child

void ChildSession::connectGame()
{
    // Links already made are kept: a second set would record each band, move and hint twice.
    if (!m_links.isEmpty())
        return;
    m_links = {
        connect(m_game, &TFOperacje::puzzleDealt, this, &ChildSession::puzzleDealt),
        connect(m_game, &TFOperacje::puzzleSkipped, this, [this] { m_skipped = true; }),
        connect(m_game, &TFOperacje::fullBandRead, this,
            [this](bool right, const QByteArray& read) {
                if (!m_try || !m_store)
                    return;
                // Holds the latest reading only: a right band followed by a wrong one leaves
                // false, and the next deal then ends the try as NextPicture.
                m_lastBandRight = right;
                write(right ? m_store->bandRight(*m_try)
                            : m_store->bandWrong(*m_try, QString::fromUtf8(read)));
            }),
        connect(m_game, &TFOperacje::tileLetGo, this,
            [this] {
                if (m_try && m_store)
                    write(m_store->tileMoved(*m_try));
            }),
        connect(m_game, &TFOperacje::hintUsed, this,
            [this](int kind) {
                // The number is cast as it stands, so the game's hint kinds must keep the values
                // of record::Hint.
                if (m_try && m_store)
                    write(m_store->hintUsed(*m_try, record::Hint(kind)));
            }),
    };
}

// Called directly, not over m_links; with the guest or the chooser up there is no try and nothing
// is written.
void ChildSession::promptGiven(int step)
{
    if (m_try && m_store)
        write(m_store->hintUsed(*m_try, record::Hint::Prompt, step));
}

void ChildSession::puzzleDealt()
{
    if (!m_store || m_child == 0)
        return;
    // How the last try ended is known only now, at the next deal. A skip outranks a right band:
    // solved and then skipped counts as Skipped. The flags are read before endTry() clears them.
    endTry(m_skipped          ? record::TryEnd::Skipped
            : m_lastBandRight ? record::TryEnd::Solved
                              : record::TryEnd::NextPicture);
    const PictureCatalogue& list = gameSettings().catalogue();
    const QByteArray file = list.currentItem();
    // With no current picture no try is begun, and play goes unrecorded until the next deal.
    if (file.isEmpty())
        return;
    m_try = m_store->beginTry(m_child,
        {QString::fromUtf8(m_game->currentWord()), QString::fromUtf8(file), list.directory(),
            int(gameSettings().tileUnits())});
    // An empty result means the try could not be begun, and write() treats it like any failed
    // write.
    write(m_try.has_value());
}

void ChildSession::endTry(record::TryEnd end)
{
    // Cleared even when no try is open, so that a skip or a right band never counts towards a
    // later try.
    m_skipped = false;
    m_lastBandRight = false;
    if (!m_try || !m_store)
        return;
    const qint64 id = *m_try;
    // Emptied before the write, so a try is ended once at most and a repeated call does nothing.
    m_try.reset();
    write(m_store->endTry(id, end));
}

// Saves the whole settings state for the child playing; the guest's changes are not stored.
void ChildSession::saveSettings()
{
    if (m_store && m_child != 0)
        write(m_store->saveSettings(m_child, settingsState(*FParametry)));
}

} // namespace children
