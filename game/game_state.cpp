/*
 * Defines the shared state and its reset, which leaves Player, HomeLeft and HomeTop as they are.
 */
#include "game/game_state.h"

GameState Shared;

void GameState::clearPuzzles()
{
    TileOfLetter.fill(0);
    ShownPictures.clear();
    PicturesDir.clear();
    ArrangedWord.clear();
    LastPicture = -1;
}
