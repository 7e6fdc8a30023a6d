#pragma once
// The settings as the game window asks for them: the one header of the settings window the
// game includes. The settings window answers from its controls at the moment of asking.

#include "game/picture_catalogue.h"
#include "game/tile_look.h"
#include "game/tile_units.h"

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>

class QObject;

class GameSettings {
public:
    virtual bool sayWordOnEntry() const = 0;
    virtual bool pictureHidden() const = 0;
    virtual bool spokenHint() const = 0;
    virtual bool writtenHint() const = 0;
    virtual bool permanentHint() const = 0;
    virtual bool maySkip(int letterCount) const = 0;
    virtual bool snapToBand() const = 0;
    virtual bool snapSound() const = 0;
    virtual bool noRepeat() const = 0;
    virtual bool rewardSilent() const = 0;
    virtual std::optional<rules::DragColour> dragColour() const = 0; // none: no button is on
    virtual std::optional<rules::LetterSize> letterSize() const = 0;
    virtual QFont tileFont() const = 0;
    virtual QColor tileTextColour() const = 0;
    virtual bool letterSounds() const = 0;
    virtual bool tapToPlace() const = 0;
    virtual rules::LetterCase letterCase() const = 0;
    virtual rules::TileUnits tileUnits() const = 0;

    // The picture folder's list, which the settings window keeps.
    virtual PictureCatalogue& catalogue() = 0;
    // Reads the folder again; true when the current picture is still there (and current).
    virtual bool rereadCatalogue() = 0;
    // Calls `changed` while `receiver` lives, each time the no-repeat option changes.
    virtual void whenNoRepeatChanges(QObject* receiver, std::function<void()> changed) = 0;
    // The game is closing: the settings window goes with it.
    virtual void closeWithGame() = 0;

protected:
    ~GameSettings() = default;
};

// The settings window of the process (made right after the game window); the pointer is
// null before it is made and after it is gone.
GameSettings& gameSettings();
GameSettings* gameSettingsWindow();
