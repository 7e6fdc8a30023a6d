/*
 * Sets a widget's font by pixel height, keeping traits of its present font not set here, such as
 * italics.
 */
#include "game/form_fonts.h"

#include <QFont>
#include <QWidget>

void setPixelFont(QWidget* w, int px, bool bold, const QString& family)
{
    QFont f = w->font();
    f.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(px);
    f.setBold(bold);
    w->setFont(f);
}
