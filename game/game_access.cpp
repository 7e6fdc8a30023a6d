#include "game/game_access.h"

#include "game/u_operacje.h"

#include <QApplication>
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
    explicit MenuBarFocusKeeper(TFOperacje& window)
        : QObject(&window)
        , m_window(window)
    {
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
        if (m_window.focusWidget() != bar || bar->activeAction())
            return;
        if (m_last && m_last->isVisible() && m_last->isEnabled()
            && m_last->focusPolicy() != Qt::NoFocus)
            m_last->setFocus(Qt::OtherFocusReason);
        else
            bar->clearFocus();
    }

    TFOperacje& m_window;
    QPointer<QWidget> m_last;
};

} // namespace

void nameGameControls(TFOperacje& w)
{
    w.centralWidget()->setAccessibleName(QStringLiteral("Plansza gry"));
    w.form().Image1->setAccessibleName(QStringLiteral("Obrazek"));
    w.form().BitBtnDalej->setAccessibleName(QStringLiteral("Następny obrazek"));
    w.form().BitBtnDalej->setAccessibleDescription(
        QStringLiteral("Czynny, gdy wyraz jest ułożony"));
    w.form().BGraj->setAccessibleName(QStringLiteral("Powiedz słowo"));
    w.form().BPodpowiedz->setAccessibleName(QStringLiteral("Pokaż słowo"));
    w.form().BPomin->setAccessibleName(QStringLiteral("Pomiń obrazek"));
    w.form().BMieszaj->setAccessibleName(QStringLiteral("Wymieszaj litery"));
    w.form().BShiftLeft->setAccessibleName(QStringLiteral("Przesuń litery w lewo"));
    w.form().BRozsun->setAccessibleName(QStringLiteral("Rozsuń litery"));
    w.form().Button1->setAccessibleName(QStringLiteral("Rozmiar okna"));
    w.form().LPodp->setAccessibleDescription(QStringLiteral("Podpowiedź pod obrazkiem"));
    w.form().MainMenu1->setAccessibleName(QStringLiteral("Menu"));
    for (QWidget* line : {static_cast<QWidget*>(w.form().lg), static_cast<QWidget*>(w.form().ld),
             static_cast<QWidget*>(w.form().ll), static_cast<QWidget*>(w.form().lp)})
        markDecorative(line);
}

QString tileName(const QString& caption, int bandPlace, bool wrongWord)
{
    QString name = QStringLiteral("litera ") + caption.trimmed() + QStringLiteral(", ");
    if (bandPlace <= 0)
        return name + QStringLiteral("poza taśmą");
    name += QStringLiteral("na taśmie, miejsce %1").arg(bandPlace);
    if (wrongWord)
        name += QStringLiteral(", wyraz ułożony źle");
    return name;
}

QString solvedWordName(const QString& word)
{
    return QStringLiteral("Dobrze! Ułożony wyraz: ") + word.trimmed();
}

QString missingLetterText(const QString& typed)
{
    return QStringLiteral("nie ma litery ") + typed;
}

void keepFocusOffMenuBar(TFOperacje& window)
{
    new MenuBarFocusKeeper(window);
}

} // namespace a11y
