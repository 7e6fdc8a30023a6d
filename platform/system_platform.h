/*
 * Declares the desktop services behind the Platform interface. Dialogs hold the caller until they
 * are answered, while startProcess and speak return without waiting for their program and report
 * through a callback.
 */
#pragma once
#include "platform/platform.h"

#include <memory>

class AudioOutput;

namespace platform {

// The real services: Qt dialogs, the sound card through AudioOutput, xdg-open.
class SystemPlatform : public Platform {
public:
    SystemPlatform();
    // Defined where AudioOutput is a complete type, which unique_ptr needs to delete it.
    ~SystemPlatform() override;

    void messageBox(
        QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    void errorDialog(QWidget* parent, const QString& text) override;
    [[noreturn]] void exitProcess(int code) override;
    bool playSound(const QString& path) override;
    void stopSound() override;
    void beep() override;
    QString chooseFolder(QWidget* parent, const QString& start) override;
    QString chooseFile(QWidget* parent, const QString& caption, const QString& start,
        const QString& filter) override;
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    // The index in choices of the clicked button; -1 when none of them was clicked, as with an
    // empty list.
    int askChoice(QWidget* parent, const QString& caption, const QString& text,
        const QStringList& choices) override;
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& start,
        const QString& filter) override;
    BrowserCommand defaultBrowser() override;
    void startProcess(
        const QString& program, const QStringList& args, std::function<void()> failed) override;
    // done runs at most once, with empty bytes on failure, and not after context is destroyed.
    void speak(const QString& text, QObject* context,
        std::function<void(const QByteArray&)> done) override;
    void diagnostic(const QString& line) override;
    QString systemRewardSound() const override;

private:
    std::unique_ptr<AudioOutput> m_audio;
};

} // namespace platform
