#pragma once
// The program's own pictures (icon, arrow, logo) are PNGs in its resources. Read by name
// alone, Qt first offers the file to every image plugin installed on the machine, loading
// each with its libraries, before its own PNG reader takes it: at start-up that cost more
// than building a window. Told the format, the reader goes straight to PNG.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// A resource PNG, or a null image when there is none of that name.
QImage builtinImage(const QString& path);
QPixmap builtinPixmap(const QString& path);
// With its "@2x" twin, when the resources hold one, for high-density screens. Built once
// per name and shared.
QIcon builtinIcon(const QString& path);

// The icon of the program's windows. The 64-pixel rendering: a title bar or a task switcher
// draws it far smaller, a launcher takes the installed icon of the desktop entry, and the
// 256-pixel one costs more to read at start-up than a window takes to build.
QIcon programIcon();
