#pragma once
// Board mode for the game window: a finger within a centimetre of a tile takes it, and the
// buttons and the menu are at least two centimetres on the glass, measured from the
// screen's physical size. Off, the window is as designed.
//
// Where the adults' gate exists, it asks isOn(): on a classroom board the settings and the
// workshop open only through it.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>

class QPushButton;

class TFOperacje;

class BoardMode : public QObject {
    Q_OBJECT
public:
    explicit BoardMode(TFOperacje* game);

    bool isOn() const { return m_on; }
    void setOn(bool on);
    // Pixels per centimetre of the window's screen; tests set their own (0: the screen's).
    void setPixelsPerCm(double ppcm);
    double pixelsPerCm() const;
    // Lays the window out again for the mode (after the window laid its buttons out anew).
    void apply();

signals:
    void changed(bool on);

private:
    TFOperacje* m_game;
    bool m_on = false;
    double m_ppcm = 0;
    QFont m_menuFont; // the menu's own, given back when the mode goes off
    bool m_menuFontSaved = false;
    QHash<QPushButton*, QRect> m_design; // the buttons' places before the mode
};
