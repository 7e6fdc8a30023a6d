#pragma once
// A temporary folder that belongs to the user running the game, for the player's sound
// copy. On a computer shared by several users the system temporary folder is shared too:
// a copy left there by one user cannot be replaced by the next, who would hear nothing.

#include <QString>

namespace platform {

// "TEMP" when set (the user's own choice, used as given); else $XDG_RUNTIME_DIR when it
// names a folder; else <system temporary folder>/klockomania-<uid>, created with mode
// 0700. When that name is taken by something that is not this user's own plain folder
// (another user's folder, a link, a file), a fresh private folder is made instead and
// kept for the rest of the run. Empty only when no folder at all could be made.
QString userTempFolder();

} // namespace platform
