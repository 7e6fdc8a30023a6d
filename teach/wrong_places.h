#pragma once
// Where a laid word goes wrong: which band places hold a tile that is not the word's own
// unit at that place, and how far the band reads right from its start. Tiles are compared
// by their units (a letter, a digraph or a syllable in small letters), never by which tile
// they are: two tiles of the same letter are the same to the child.

#include <QList>
#include <QStringList>

namespace teach {

// Band places (0 for the first, in reading order) whose tile is not the word's unit at that
// place; a place past the word's end is wrong. Empty for a band that reads the word.
QList<int> wrongPlaces(const QStringList& wordUnits, const QStringList& bandUnits);

// How many tiles from the band's start are the word's own, in order: the place where the
// next right tile goes.
int rightLead(const QStringList& wordUnits, const QStringList& bandUnits);

} // namespace teach
