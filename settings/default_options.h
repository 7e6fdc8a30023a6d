#pragma once
// The options every start begins from (the guest's, and "Wartości domyślne"): the settings
// window's defaults put them on its controls, and the game reads them here until that
// window is built.

#include "game/tile_look.h"
#include "game/tile_units.h"

#include <QColor>
#include <QFont>
#include <QString>

struct DefaultOptions {
    bool sayWordOnEntry = true;
    bool pictureHidden = false;
    bool spokenHint = true;
    bool writtenHint = false;
    // Set when the window is made; its defaults button leaves it as the adult set it.
    bool permanentHint = true;
    bool skipAllowed = true;
    int skipLevel = 5;
    rules::LetterSize letterSize = rules::LetterSize::Big;
    QString tileFamily = QStringLiteral("Arial");
    int tilePointSize = 62;
    bool snapToBand = true;
    bool snapSound = true;
    rules::DragColour dragColour = rules::DragColour::Red;
    bool noRepeat = true;
    // A reward is given, with the sound the defaults choose ("okrzyk" or "oklaski").
    bool rewardSilent = false;
    bool letterSounds = false;
    bool tapToPlace = false;
    rules::LetterCase letterCase = rules::LetterCase::AsWritten;
    rules::TileUnits tileUnits = rules::TileUnits::Letters;

    // The sample letter's font, which the tiles copy.
    QFont tileFont() const;
    // Black on the board's colour, as the tiles are, whatever the desktop's colours.
    QColor tileTextColour() const { return Qt::black; }
};

const DefaultOptions& defaultOptions();
