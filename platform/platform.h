#pragma once
// The services the game needs from the system: dialogs, ending the process, sound, the
// default browser. Game code calls only this interface so that tests can install a
// recording fake instead of the real one.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace platform {

enum class MessageIcon { Information, Warning };

struct BrowserCommand {
    QString program; // path or name of the opener
    QString params; // argument template, "%s" stands for the address
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box with one OK button; returns when the user closed it.
    virtual void messageBox(
        QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
        = 0;
    // Modal error dialog with one OK button, captioned "Błąd".
    virtual void errorDialog(QWidget* parent, const QString& text) = 0;
    // Orderly stop: the process ends at once with `code`, no further window event runs.
    // A test fake records the call and returns; callers must return right after it.
    virtual void exitProcess(int code) = 0;

    // Starts playing a sound file and returns at once; a sound still playing is cut.
    // Returns false when nothing could be played (missing, undecodable, no device).
    virtual bool playSound(const QString& path) = 0;
    // Silences the sound still playing, if any.
    virtual void stopSound() = 0;
    virtual void beep() = 0;

    // The system's folder chooser; an empty string when the user cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& start) = 0;
    // The system's file chooser for one existing file; empty when the user cancelled.
    virtual QString chooseFile(
        QWidget* parent, const QString& caption, const QString& start, const QString& filter)
        = 0;
    // Modal question with "Tak" and "Nie"; true for "Tak".
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& text) = 0;
    // Modal question with one button for each of `choices`, the first the default; the
    // index of the one pressed, -1 when the dialog was closed without one.
    virtual int askChoice(
        QWidget* parent, const QString& caption, const QString& text, const QStringList& choices)
        = 0;
    // The system's chooser for a file to write; empty when the user cancelled.
    virtual QString chooseSaveFile(
        QWidget* parent, const QString& caption, const QString& start, const QString& filter)
        = 0;

    virtual BrowserCommand defaultBrowser() = 0;
    // Starts a program with an argument list (never through a shell) and returns at once.
    // `failed` runs on the interface thread when the program cannot start, or ends with an
    // error within its first seconds (the desktop's opener does when there is no browser);
    // after that the program runs on unwatched.
    virtual void startProcess(
        const QString& program, const QStringList& args, std::function<void()> failed)
        = 0;
    // Says `text` in Polish with espeak-ng and hands its WAV bytes to `done` on the
    // interface thread, unless `context` is gone by then; empty bytes when espeak-ng is not
    // installed, fails or takes too long. Never waits.
    virtual void speak(
        const QString& text, QObject* context, std::function<void(const QByteArray&)> done)
        = 0;
    virtual void diagnostic(const QString& line) = 0;

    // The system's own "task done" sound, played as the alternative reward.
    virtual QString systemRewardSound() const = 0;
};

// The platform in use. Production installs SystemPlatform in main(); tests install a fake.
Platform& current();
void install(Platform* p);

} // namespace platform
