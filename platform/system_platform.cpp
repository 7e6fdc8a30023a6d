#include "platform/system_platform.h"

#include "platform/audio_output.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {
constexpr int kSoundSetUpDelayMs = 200;
// The desktop's opener reports a missing browser within a second; a browser it started
// may keep it running for hours.
constexpr int kProcessWatchMs = 10'000;
constexpr int kSpeechLimitMs = 5'000;
} // namespace

SystemPlatform::SystemPlatform()
    : m_audio(std::make_unique<AudioOutput>())
{
    // The sound output is set up shortly after the event loop starts, not on the first
    // sound: the first word (due 750 ms after the first puzzle) is then heard on time.
    // It takes about a frame on this thread, so it waits until the first paint is done.
    QTimer::singleShot(
        kSoundSetUpDelayMs, m_audio.get(), [audio = m_audio.get()] { audio->prepare(); });
}
SystemPlatform::~SystemPlatform() = default;

void SystemPlatform::messageBox(
    QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
        caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void SystemPlatform::errorDialog(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("SystemPlatform", "Błąd"),
        text, QMessageBox::Ok, parent);
    box.exec();
}

void SystemPlatform::exitProcess(int code)
{
    // No window event may run after an orderly stop, so no event loop and no destructors.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

bool SystemPlatform::playSound(const QString& path)
{
    if (!m_audio)
        m_audio = std::make_unique<AudioOutput>();
    return m_audio->play(path);
}

void SystemPlatform::stopSound()
{
    if (m_audio)
        m_audio->stop();
}

void SystemPlatform::beep()
{
    QApplication::beep();
}

QString SystemPlatform::chooseFolder(QWidget* parent, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent,
        QCoreApplication::translate("SystemPlatform", "Wybierz katalog z obrazkami"), start,
        QFileDialog::ShowDirsOnly);
}

QString SystemPlatform::chooseFile(
    QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

bool SystemPlatform::askYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton* yes
        = box.addButton(QCoreApplication::translate("SystemPlatform", "Tak"), QMessageBox::YesRole);
    QPushButton* no
        = box.addButton(QCoreApplication::translate("SystemPlatform", "Nie"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int SystemPlatform::askChoice(
    QWidget* parent, const QString& caption, const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

QString SystemPlatform::chooseSaveFile(
    QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
}

BrowserCommand SystemPlatform::defaultBrowser()
{
    // The desktop's opener hands the address to whatever browser the user has chosen.
    QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        opener = QStringLiteral("xdg-open");
    return {opener, QStringLiteral("%s")};
}

void SystemPlatform::startProcess(
    const QString& program, const QStringList& args, std::function<void()> failed)
{
    // Watched, not detached: the opener's exit code is the only word that no browser
    // opened. It may run as long as the browser it started, so it lives on the
    // application; past the watch its end is no longer reported.
    auto* process = new QProcess(qApp);
    auto watched = std::make_shared<bool>(true);
    const auto fail = [watched, failed = std::move(failed)] {
        if (*watched && failed)
            failed();
        *watched = false;
    };
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, fail](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                fail();
                process->deleteLater();
            }
        });
    QObject::connect(process, &QProcess::finished, process,
        [process, fail, watched](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0)
                fail();
            *watched = false;
            process->deleteLater();
        });
    QTimer::singleShot(kProcessWatchMs, process, [watched] { *watched = false; });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(program, args);
}

void SystemPlatform::speak(
    const QString& text, QObject* context, std::function<void(const QByteArray&)> done)
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done({}); });
        return;
    }
    // A child of the context: gone with it, and espeak-ng with it.
    auto* process = new QProcess(context);
    auto answered = std::make_shared<bool>(false);
    const auto answer = [process, answered, done = std::move(done)](const QByteArray& wav) {
        if (*answered)
            return;
        *answered = true;
        process->deleteLater();
        done(wav);
    };
    QObject::connect(
        process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                answer({});
        });
    QObject::connect(process, &QProcess::finished, process,
        [process, answer](int code, QProcess::ExitStatus status) {
            answer(status == QProcess::NormalExit && code == 0 ? process->readAllStandardOutput()
                                                               : QByteArray());
        });
    // A syllable takes espeak-ng a few tens of milliseconds; one that hangs is ended.
    QTimer::singleShot(kSpeechLimitMs, process, [process] { process->kill(); });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(espeak,
        {QStringLiteral("-v"), QStringLiteral("pl"), QStringLiteral("-s"), QStringLiteral("130"),
            QStringLiteral("--stdout"), text});
}

void SystemPlatform::diagnostic(const QString& line)
{
    qDebug().noquote() << line;
}

QString SystemPlatform::systemRewardSound() const
{
    // The desktop sound theme's "task completed" sound.
    return QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga");
}

} // namespace platform
