#pragma once
// The drawings shipped with the game that a child may choose to stand for them instead of
// a photo (resources/drawings, made by scripts/make-drawings).

#include <QImage>
#include <QList>
#include <QString>

namespace children {

struct Drawing {
    QString resource; // ":/drawings/lis.png"
    QString name; // what it shows, in Polish
    const char* source; // the same, as the translations know it
};

const QList<Drawing>& drawings();
// What the drawing shows, in the language in force (the caption and the screen reader's).
QString drawingName(const Drawing& drawing);
QImage drawingImage(const Drawing& drawing);

} // namespace children
