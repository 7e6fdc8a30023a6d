#pragma once
// Where the game finds its own data: the default picture folder, the three effect
// sounds, the help page and the translations. A game started in a folder that holds "Zasoby" uses
// that folder, as it always has; a game started anywhere else (the desktop menu starts it in the
// home folder) uses the copy installed with the program, found relative to the executable so that
// any install prefix, or an unpacked package, works.

#include <QString>

#include <functional>

namespace datapaths {

enum class Item {
    PictureFolder, // the default picture folder, "Zasoby"
    EffectSound, // one of the effect sounds kept in that folder, by file name
    HelpPage, // pomoc.html
    Translations, // the folder of the compiled translations
};

struct Places {
    QString workingDir; // the folder the program was started in
    QString programDir; // the folder of the executable
};

// The one rule: the first candidate that `exists` says is there, else the first candidate
// (so that a message names the place a parent expects). Candidates, in order:
//   PictureFolder  <working>/Zasoby, <program>/<data>/Zasoby
//   EffectSound    <working>/Zasoby/<name>, <program>/<data>/Zasoby/<name>
//   HelpPage       <program>/pomoc.html (a build-tree run), <program>/<data>/pomoc.html
//   Translations   <program>/translations (a build-tree run), <program>/<data>/translations
// where <data> is the installed data folder relative to the executable's folder
// ("../share/klockomania" for the usual layout).
QString locate(Item item, const QString& name, const Places& places,
    const std::function<bool(const QString&)>& exists);

// The same, for this process: the current working folder and the running executable.
// A folder counts as there when it is a folder, a file when it is a regular file.
QString locate(Item item, const QString& name = QString());

} // namespace datapaths
