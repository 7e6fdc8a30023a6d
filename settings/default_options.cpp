#include "settings/default_options.h"

#include <QApplication>

const DefaultOptions& defaultOptions()
{
    static const DefaultOptions options;
    return options;
}

QFont DefaultOptions::tileFont() const
{
    QFont font(tileFamily);
    font.setBold(true);
    font.setPointSize(tilePointSize);
    // What the sample letter takes from its window, as a widget's own font does.
    return font.resolve(QApplication::font());
}
