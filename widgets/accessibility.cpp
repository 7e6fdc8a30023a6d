/*
 * Gives screen readers and the keyboard what plain widgets lack, and picks colours by measured
 * contrast. Roles are tags on ordinary widgets, an object name or a dynamic property, which
 * isAnnouncer and isDecorative read back, so no subclass is needed. readableOn and focusMarkColour
 * both decide through contrastRatio, and drawFocusMark paints in the colour that focusMarkColour
 * picks for the palette.
 */
#include "widgets/accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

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
                // The cast holds because pressButtonsWithReturn installs this filter on push and
                // tool buttons alone.
                auto* button = static_cast<QAbstractButton*>(watched);
                // A held key clicks once: its repeats are swallowed below without a click, as is
                // Return on a disabled button.
                if (!ke->isAutoRepeat() && button->isEnabled())
                    button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace {
const char* const kAnnouncer = "klockoAnnouncer";
} // namespace

void announce(QWidget* board, const QString& text)
{
    auto* note = board->findChild<QLabel*>(QLatin1String(kAnnouncer), Qt::FindDirectChildrenOnly);
    if (!note) {
        // One pixel, under everything and drawn in no colour: for the ear only.
        note = new QLabel(board);
        note->setObjectName(QLatin1String(kAnnouncer));
        note->setGeometry(0, 0, 1, 1);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setFocusPolicy(Qt::NoFocus);
        note->setStyleSheet(QStringLiteral("color: transparent; background: transparent;"));
        // isDecorative is therefore true for the announcer too; isAnnouncer tells it apart.
        markDecorative(note);
    }
    // Hiding first makes show() a real change even when the same text comes twice. The name is set
    // in between, so it is in place when the label appears.
    note->hide();
    note->setAccessibleName(text);
    note->lower();
    note->show();
}

bool isAnnouncer(const QWidget* widget)
{
    return widget->objectName() == QLatin1String(kAnnouncer);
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
    // Only the buttons that exist at this call get the filter, which the window owns; one added
    // later is not covered.
    auto* filter = new ReturnPresses(window);
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->installEventFilter(filter);
    for (QToolButton* b : window->findChildren<QToolButton*>())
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
    // setColor without a group writes to every group, so the Disabled greys must come after the
    // ButtonText line above or it would turn them black.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, QColor(0x76, 0x76, 0x76));
    return p;
}

QColor hintTextColour()
{
    // About 6:1 on the 0xEF board of gamePalette.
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
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background)
{
    const QColor towards
        = contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background)
        ? QColor(Qt::white)
        : QColor(Qt::black);
    QColor c = wanted;
    // Each step mixes from `wanted` itself, 5% further towards black or white, and a colour that
    // already reads is returned untouched. The better of black and white reaches at least about
    // 4.58:1 on any background, so the last step, t = 1, passes 4.5 if no earlier one did.
    for (int step = 1; step <= 20 && contrastRatio(c, background) < 4.5; ++step) {
        const double t = step / 20.0;
        c = QColor::fromRgbF(
            static_cast<float>(wanted.redF() + (towards.redF() - wanted.redF()) * t),
            static_cast<float>(wanted.greenF() + (towards.greenF() - wanted.greenF()) * t),
            static_cast<float>(wanted.blueF() + (towards.blueF() - wanted.blueF()) * t));
    }
    return c;
}

QColor focusMarkColour(const QPalette& palette)
{
    const QColor dark(0x00, 0x3D, 0xA5), light(0xFF, 0xC8, 0x3D);
    // A mark is judged by the surface it shows up on least; a tie goes to the dark one.
    const auto worst = [&](const QColor& mark) {
        return std::min(contrastRatio(mark, palette.color(QPalette::Window)),
            contrastRatio(mark, palette.color(QPalette::Button)));
    };
    return worst(dark) >= worst(light) ? dark : light;
}

void drawFocusMark(QPainter* painter, const QRect& rect, const QPalette& palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const int w = kFocusMarkWidth;
    painter->setPen(QPen(focusMarkColour(palette), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the path is inset by half its width: with 2 px on a 100
    // px wide rect it runs from 1 to 99 and paints 0 to 2 and 98 to 100, never outside.
    painter->drawRect(QRectF(rect).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    painter->restore();
}

} // namespace a11y
