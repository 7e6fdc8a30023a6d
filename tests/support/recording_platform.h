#pragma once
// A platform for tests: answers every dialog at once and records what the game asked for.

#include "platform/platform.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct RecordedMessage {
    QString caption;
    QString text;
    platform::MessageIcon icon;
};

struct RecordedSound {
    QString path;
    QByteArray content; // the file's bytes at the moment it was played
};

struct RecordedProcess {
    QString program;
    QStringList args;
};

class RecordingPlatform : public platform::Platform {
public:
    RecordingPlatform() { platform::install(this); }
    ~RecordingPlatform() override { platform::install(nullptr); }

    QList<RecordedMessage> messages;
    QStringList errors;
    QList<int> exits;
    QList<RecordedSound> sounds;
    int beeps = 0;
    int stops = 0; // sounds silenced without a new one
    QString folderAnswer;
    platform::BrowserCommand browser {QStringLiteral("/usr/bin/xdg-open"), QStringLiteral("%s")};
    bool startResult = true;
    QList<RecordedProcess> started;
    QStringList diagnostics;
    QString rewardSound = QStringLiteral("/nonexistent/complete.oga");

    void messageBox(
        QWidget*, const QString& caption, const QString& text, platform::MessageIcon icon) override
    {
        messages.append({caption, text, icon});
    }
    void errorDialog(QWidget*, const QString& text) override { errors.append(text); }
    void exitProcess(int code) override { exits.append(code); }
    bool playSound(const QString& path) override;
    void stopSound() override { ++stops; }
    void beep() override { ++beeps; }
    QString chooseFolder(QWidget*, const QString&) override { return folderAnswer; }
    QString fileAnswer;
    QStringList fileFilters; // the filter of every file chooser opened
    QString chooseFile(QWidget*, const QString&, const QString&, const QString& filter) override
    {
        fileFilters.append(filter);
        return fileAnswer;
    }
    // Questions asked, and the answer every question gets.
    QStringList questions;
    bool yesNoAnswer = false;
    bool askYesNo(QWidget*, const QString&, const QString& text) override
    {
        questions.append(text);
        return yesNoAnswer;
    }
    // Questions with several answers, and the answers given in turn (-1 once they run out).
    QStringList choiceQuestions;
    QList<int> choiceAnswers;
    int askChoice(QWidget*, const QString&, const QString& text, const QStringList&) override
    {
        choiceQuestions.append(text);
        return choiceAnswers.isEmpty() ? -1 : choiceAnswers.takeFirst();
    }
    QString saveFileAnswer;
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override
    {
        return saveFileAnswer;
    }
    platform::BrowserCommand defaultBrowser() override { return browser; }
    void startProcess(
        const QString& program, const QStringList& args, std::function<void()> failed) override
    {
        started.append({program, args});
        if (!startResult && failed)
            failed();
    }
    // What was said, and the WAV bytes every request gets (empty: espeak-ng not installed).
    QStringList spoken;
    QByteArray speechAnswer;
    void speak(const QString& text, QObject*, std::function<void(const QByteArray&)> done) override
    {
        spoken.append(text);
        done(speechAnswer);
    }
    void diagnostic(const QString& line) override { diagnostics.append(line); }
    QString systemRewardSound() const override { return rewardSound; }
};
