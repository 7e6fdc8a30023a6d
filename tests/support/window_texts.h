#pragma once
// The texts a person reads on a window's widgets and actions, each named by the window, the
// object's path below it and the property that carries it.

#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace fixtures {

struct ShownText {
    QString path; // object names from the window down; unnamed ones as Class#n
    QString property;
    QString text;
};

// The object's path below `root` ("root" itself is "."), as ShownText::path.
QString objectPath(const QObject* object, const QObject* root);

// Every caption, title, hint, accessible name and description, placeholder, combo box item,
// tab, header and menu entry of `widget` (not of its children), in a fixed order.
QList<ShownText> textsOf(const QWidget* widget, const QWidget* root);

} // namespace fixtures
