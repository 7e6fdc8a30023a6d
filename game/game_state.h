#pragma once
// The game's state that outlives a puzzle and that the settings window shares: one object
// for the whole process. Its members keep the names the game has always given them.

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

class TMediaPlayerVox;

struct GameState {
    std::array<quint8, 21> TileOfLetter {}; // [1..20]: tile of the i-th letter
    std::vector<bool> ShownPictures; // list indices shown in no-repeat mode
    TMediaPlayerVox* Player = nullptr;
    QString PicturesDir; // picture folder with a trailing "/"
    QByteArray ArrangedWord;
    std::array<int, 21> HomeLeft {}; // [1..20]: design places of the tiles
    std::array<int, 21> HomeTop {};
    int LastPicture = -1;

    // A fresh game window starts from fresh state (the player is the window's to replace).
    void clearPuzzles();
};

extern GameState Shared;
