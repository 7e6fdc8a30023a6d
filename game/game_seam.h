#pragma once
// What the settings window may do to the game window: the one header of the game window the
// settings include. Its sounds, the tiles' look and test point, which buttons show, the
// written word, and the picture drawn ahead.

#include "game/tile_look.h"

#include <QByteArray>
#include <QRect>
#include <QString>

class GameWindowControls {
public:
    virtual void setRewardSound(const QString& path) = 0;
    virtual void setEffectSounds(const QString& wrong, const QString& snap) = 0;
    virtual void setTestPoint(rules::TestPoint offsets) = 0;
    virtual void setTilePointSize(int points) = 0; // the written word takes half
    virtual void setTileFamily(const QString& family) = 0;
    virtual void refreshDragColor() = 0;
    virtual void setPictureShown(bool shown) = 0;
    virtual void setSpokenHintShown(bool shown) = 0;
    virtual void setWrittenHintShown(bool shown) = 0;
    virtual void setSkipShown(bool shown) = 0;
    virtual int letterCount() const = 0;
    virtual QByteArray currentWord() const = 0;
    virtual void PokazNazwePodObrazkiem(const QString& text) = 0;
    // After the settings: the same word dealt again when the case or the tile units changed.
    virtual void redealIfTilesChanged() = 0;
    // The folder or the no-repeat option changed: the picture ahead is drawn again.
    virtual void choosePictureAhead() = 0;
    virtual void BitBtnDalejClick() = 0;
    // Where the settings window fits itself: the screen's area for windows, and the factor
    // the game window is drawn at.
    virtual QRect availableArea() const = 0;
    virtual double windowScale() const = 0;

protected:
    ~GameWindowControls() = default;
};

// The game window of the process, or null before it is made and after it is gone.
GameWindowControls* gameWindow();
