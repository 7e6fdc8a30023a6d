#include "game/game_access.h"

#include "game/u_operacje.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace a11y {

namespace {

const char* const kDecorative = "klockoDecorative";

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
                && ke->modifiers() == Qt::NoModifier) {
                auto* button = static_cast<QPushButton*>(watched);
                if (!ke->isAutoRepeat() && button->isEnabled())
                    button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void nameGameControls(TFOperacje& w)
{
    w.centralWidget()->setAccessibleName(QStringLiteral("Plansza gry"));
    w.Image1->setAccessibleName(QStringLiteral("Obrazek"));
    w.BitBtnDalej->setAccessibleName(QStringLiteral("Następny obrazek"));
    w.BitBtnDalej->setAccessibleDescription(QStringLiteral("Czynny, gdy wyraz jest ułożony"));
    w.BGraj->setAccessibleName(QStringLiteral("Powiedz słowo"));
    w.BPodpowiedz->setAccessibleName(QStringLiteral("Pokaż słowo"));
    w.BPomin->setAccessibleName(QStringLiteral("Pomiń obrazek"));
    w.BMieszaj->setAccessibleName(QStringLiteral("Wymieszaj litery"));
    w.BShiftLeft->setAccessibleName(QStringLiteral("Przesuń litery w lewo"));
    w.BRozsun->setAccessibleName(QStringLiteral("Rozsuń litery"));
    w.Button1->setAccessibleName(QStringLiteral("Rozmiar okna"));
    w.LPodp->setAccessibleDescription(QStringLiteral("Podpowiedź pod obrazkiem"));
    w.MainMenu1->setAccessibleName(QStringLiteral("Menu"));
    for (QWidget* line : {static_cast<QWidget*>(w.lg), static_cast<QWidget*>(w.ld),
             static_cast<QWidget*>(w.ll), static_cast<QWidget*>(w.lp)})
        markDecorative(line);
}

QString tileName(const QString& caption)
{
    return QStringLiteral("litera ") + caption.trimmed();
}

QString tileDescription(int bandPlace)
{
    return bandPlace > 0 ? QStringLiteral("na taśmie, miejsce %1").arg(bandPlace)
                         : QStringLiteral("poza taśmą");
}

void markDecorative(QWidget* widget)
{
    widget->setProperty(kDecorative, true);
}

bool isDecorative(const QWidget* widget)
{
    return widget->property(kDecorative).toBool();
}

void pressButtonsWithReturn(QWidget* window)
{
    auto* filter = new ReturnPresses(window);
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->installEventFilter(filter);
}

QPalette gamePalette()
{
    const QColor board(0xEF, 0xEF, 0xEF);
    QPalette p(Qt::black, board, Qt::white, QColor(0x9F, 0x9F, 0x9F), QColor(0xB8, 0xB8, 0xB8),
        Qt::black, Qt::white, Qt::white, board);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x3D, 0xA5));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x59, 0x59, 0x59));
    p.setColor(QPalette::Link, QColor(0x00, 0x3D, 0xA5));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, QColor(0x76, 0x76, 0x76));
    return p;
}

QColor hintTextColour()
{
    return QColor(0x59, 0x59, 0x59);
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
            + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace a11y
