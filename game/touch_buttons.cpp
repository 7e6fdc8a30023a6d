/*
 * Turns touches on a button into presses and clicks through an event filter, without mouse events
 * in between. acceptTouchOnButtons marks the buttons under a root for touch and gives each newly
 * marked one a filter, which follows one finger from press to release. The mark also shows that a
 * button has been dealt with, so calling again after adding buttons gives no button a second
 * filter.
 */
#include "game/touch_buttons.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTouchEvent>

namespace {

class TouchButtonFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            follow(button, static_cast<QTouchEvent*>(event));
            // Accepted and kept from the button: a touch left unaccepted would come again as mouse
            // events.
            event->accept();
            return true;
        case QEvent::TouchCancel:
            button->setDown(false);
            m_finger = -1;
            return true;
        default:
            return false;
        }
    }

private:
    void follow(QAbstractButton* button, const QTouchEvent* event)
    {
        for (const QEventPoint& point : event->points()) {
            if (point.state() == QEventPoint::State::Pressed && m_finger < 0) {
                if (!button->isEnabled())
                    continue;
                m_finger = point.id();
                button->setDown(true);
            } else if (point.id() == m_finger) {
                const bool over = button->rect().contains(point.position().toPoint());
                if (point.state() == QEventPoint::State::Released) {
                    m_finger = -1;
                    // Read before the next line clears it: a button let go meanwhile, as when the
                    // finger slid off, must not click.
                    const bool down = button->isDown();
                    button->setDown(false);
                    if (down && over && button->isEnabled())
                        button->click();
                } else {
                    button->setDown(over); // slid off, the button lets go, as for the mouse
                }
            }
        }
    }

    int m_finger = -1; // the finger pressing the button
};

} // namespace

void acceptTouchOnButtons(QWidget* root)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->testAttribute(Qt::WA_AcceptTouchEvents))
            continue;
        button->setAttribute(Qt::WA_AcceptTouchEvents);
        // One filter per button: each follows its own finger.
        button->installEventFilter(new TouchButtonFilter(button));
    }
}
