/*
 * Small setters for widget fonts, label sizes and text colours; fitToText measures the label as it
 * is, so call it after the caption and font are set.
 */
#include "widgets/form_fonts.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

void setPixelFont(QWidget* w, int px, bool bold, const QString& family)
{
    // Starts from the widget's own font, so traits not set here, such as italics, stay.
    QFont f = w->font();
    f.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(px);
    f.setBold(bold);
    w->setFont(f);
}

void fitToText(QLabel* label)
{
    label->resize(label->sizeHint());
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}
