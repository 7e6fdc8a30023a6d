/*
 * Gives the game window's controls and tiles the texts a screen reader speaks, and keeps the focus
 * from resting on the menu bar. nameGameControls writes onto the window's widgets, while the
 * functions for tiles, words and missing letters only build a string for the caller. The focus
 * keeper works on its own once made: it notes focus changes as they happen and acts after the
 * window is activated. Each text is translated when its function is called, so names already set
 * do not follow a later change of language.
 */
#include "game/game_access.h"

#include "game/u_operacje.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace a11y {

namespace {

// Remembers the game window's last focused control other than the menu bar, and gives it
// the focus back when the window comes back with the menu bar holding it.
class MenuBarFocusKeeper : public QObject {
public:
    // The window is the parent, so the keeper is deleted with it and the reference stays valid
    // while events arrive.
    explicit MenuBarFocusKeeper(TFOperacje& window)
        : QObject(&window)
        , m_window(window)
    {
        // `now` is null when the application loses the focus, and a dialog's controls belong to
        // another window; neither replaces the remembered control.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now->window() == &m_window && now != m_window.form().MainMenu1)
                m_last = now;
        });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::WindowActivate)
            // After the menu bar has settled: it leaves Alt's mode as the window returns.
            QMetaObject::invokeMethod(this, &MenuBarFocusKeeper::settle, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void settle()
    {
        QMenuBar* bar = m_window.form().MainMenu1;
        // focusWidget() is the window's own record of its focused child. An active action means
        // the menu is in use, and taking the focus then would interrupt the user.
        if (m_window.focusWidget() != bar || bar->activeAction())
            return;
        // The remembered control may have been hidden, disabled or deleted since; then the bar
        // only gives the focus up.
        if (m_last && m_last->isVisible() && m_last->isEnabled()
            && m_last->focusPolicy() != Qt::NoFocus)
            m_last->setFocus(Qt::OtherFocusReason);
        else
            bar->clearFocus();
    }

    TFOperacje& m_window;
    // Turns null by itself when the control is deleted.
    QPointer<QWidget> m_last;
};

} // namespace

// The central widget and the form's controls must exist before this call, as the pointers are used
// without a check.
void nameGameControls(TFOperacje& w)
{
    w.centralWidget()->setAccessibleName(QCoreApplication::translate("GameAccess", "Plansza gry"));
    w.form().Image1->setAccessibleName(QCoreApplication::translate("GameAccess", "Obrazek"));
    w.form().BitBtnDalej->setAccessibleName(
        QCoreApplication::translate("GameAccess", "Następny obrazek"));
    w.form().BitBtnDalej->setAccessibleDescription(
        QCoreApplication::translate("GameAccess", "Czynny, gdy wyraz jest ułożony"));
    w.form().BGraj->setAccessibleName(QCoreApplication::translate("GameAccess", "Powiedz słowo"));
    w.form().BPodpowiedz->setAccessibleName(
        QCoreApplication::translate("GameAccess", "Pokaż słowo"));
    w.form().BPomin->setAccessibleName(QCoreApplication::translate("GameAccess", "Pomiń obrazek"));
    w.form().BMieszaj->setAccessibleName(
        QCoreApplication::translate("GameAccess", "Wymieszaj litery"));
    w.form().BShiftLeft->setAccessibleName(
        QCoreApplication::translate("GameAccess", "Przesuń litery w lewo"));
    w.form().BRozsun->setAccessibleName(QCoreApplication::translate("GameAccess", "Rozsuń litery"));
    w.form().Button1->setAccessibleName(QCoreApplication::translate("GameAccess", "Rozmiar okna"));
    w.form().LPodp->setAccessibleDescription(
        QCoreApplication::translate("GameAccess", "Podpowiedź pod obrazkiem"));
    w.form().MainMenu1->setAccessibleName(QCoreApplication::translate("GameAccess", "Menu"));
    for (QWidget* line : {static_cast<QWidget*>(w.form().lg), static_cast<QWidget*>(w.form().ld),
             static_cast<QWidget*>(w.form().ll), static_cast<QWidget*>(w.form().lp)})
        markDecorative(line);
}

QString tileName(const QString& caption, int bandPlace, bool wrongWord)
{
    const QString letter = caption.trimmed();
    // Off the band `wrongWord` has no effect, and a negative place counts as off too.
    if (bandPlace <= 0)
        return QCoreApplication::translate("GameAccess", "litera %1, poza taśmą").arg(letter);
    if (wrongWord)
        return QCoreApplication::translate(
            "GameAccess", "litera %1, na taśmie, miejsce %2, wyraz ułożony źle")
            .arg(letter)
            .arg(bandPlace);
    return QCoreApplication::translate("GameAccess", "litera %1, na taśmie, miejsce %2")
        .arg(letter)
        .arg(bandPlace);
}

QString solvedWordName(const QString& word)
{
    return QCoreApplication::translate("GameAccess", "Dobrze! Ułożony wyraz: %1")
        .arg(word.trimmed());
}

QString missingLetterText(const QString& typed)
{
    return QCoreApplication::translate("GameAccess", "nie ma litery %1").arg(typed);
}

void keepFocusOffMenuBar(TFOperacje& window)
{
    // The window owns the keeper through its parent link; one call per window is enough, as
    // another would add a second keeper.
    new MenuBarFocusKeeper(window);
}

} // namespace a11y
