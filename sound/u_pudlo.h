#pragma once
// The one sound player of the game. Every sound is first copied to a fixed plain name in
// the user's temporary folder and the copy is played, at once or at the next tick of the game's
// delay timer.

#include <QString>

class QTimer;

class TMediaPlayerVox {
public:
    // `delayTimer` is the game window's delay timer: a delayed request arms it and its
    // tick calls PlayNow.
    explicit TMediaPlayerVox(QTimer* delayTimer);

    QString FileName; // the file of the latest request
    bool Delayed = false;
    QString CopyPath; // the copy actually played, recomputed at every play

    void Play();
    void PlayNow();

    // The folder of the copy: $TEMP, else the user's own temporary folder
    // (platform::userTempFolder).
    static QString copyFolder();

private:
    QTimer* m_delayTimer;
};
