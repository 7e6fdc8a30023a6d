#pragma once
// The one way the program starts, used by main() and by every test that builds the game:
// the process-wide switches first, then the windows in their fixed order.

#include <functional>
#include <thread>

class QWidget;

class TFOperacje;

namespace startup {

// Reads the desktop's font configuration on a thread of its own while the toolkit starts
// up: the first text a window measures would otherwise wait for it (some fifty files
// parsed, a few milliseconds). Made before the application object; createWindows waits
// for it before the first text, so that the reading is never done twice.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    // Waits for the reading under way, if any.
    static void finish();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread m_thread;
};

// Switches that hold for the whole process (the style that makes hints appear at once, the
// chosen language's translations). Safe to call more than once.
void setProcessSwitches();

// Ends the process once the program's own objects are gone, without the exit handlers:
// Qt's sound back end is torn down there, and after some thousands of sounds its link to the
// sound server can abort the process on the way out (an assertion inside the sound
// library), which the desktop would report as a crash. Nothing is left to save by then.
[[noreturn]] void endProcess(int code);

// Runs work once the first frame of window is painted: what the first frame does not need
// waits until the child sees the game.
void afterFirstFrame(QWidget* window, std::function<void()> work);

// Runs work once the program first waits for events after the first frame of window, so
// that it delays neither that frame nor what follows at once. A loop driven step by step
// without waiting (as tests do) never runs it.
void whenIdleAfterFirstFrame(QWidget* window, std::function<void()> work);

// Creates the game window; the settings window (which writes its defaults into the game
// window), owned by the game window, is built at its first use, and the about window when
// first opened.
// Nothing is shown.
TFOperacje* createWindows();

// What the game window's menu and F1 open: the settings, the workshop (the game rereads
// its folder after it), the about window and its help page.
void connectWindowRequests(TFOperacje* game);

} // namespace startup
