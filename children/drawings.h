#pragma once
// The drawings shipped with the game that a child may choose to stand for them instead of
// a photo (resources/drawings, made by scripts/make-drawings).

#include <QImage>
#include <QList>
#include <QString>

namespace children {

struct Drawing {
    QString resource; // ":/drawings/lis.png"
    QString name; // what it shows, in Polish, for the screen reader
};

const QList<Drawing>& drawings();
QImage drawingImage(const Drawing& drawing);

} // namespace children
