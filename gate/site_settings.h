#pragma once
// Defaults for everyone on the computer, and the adults' own choices after them: the file
// /etc/xdg/klockomania/klockomania.conf (each folder of XDG_CONFIG_DIRS, read through
// QSettings' system scope), then ~/.config/klockomania/klockomania.conf (the user's own,
// where the children's window keeps the gate switch). Keys:
//   katalog_obrazkow   the picture folder the game starts with
//   brama              the adults' gate before the settings and closing (tak/nie)
//   kiosk              kiosk mode (tak/nie), as --kiosk
//   bezczynnosc        seconds without input before a kiosk shows "Kto gra?" again (0: never)
//   [nowe_dzieci]      a new child's settings: a settings control's name = its value
// With neither file the game starts exactly as it always has.

#include <QList>
#include <QPair>
#include <QString>

namespace site {

constexpr int kDefaultIdleSeconds = 300;

struct Settings {
    QString pictureFolder; // empty: the game's own default
    bool gate = false;
    bool kiosk = false;
    int idleSeconds = kDefaultIdleSeconds;
    QList<QPair<QString, QString>> newChildOptions;
};

// Both files as they are now; a value that does not read leaves its default.
Settings read();

// The picture folder the settings' defaults start from: the configured one when it is a
// folder, else the game's own.
QString defaultPictureFolder();

// The user's own gate switch (the children's window).
void setUserGate(bool on);

// --kiosk given on the command line: kiosk mode whatever the files say.
void setKioskRequested(bool on);
bool kioskRequested();

} // namespace site
