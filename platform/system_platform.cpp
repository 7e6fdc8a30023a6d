#include "platform/system_platform.h"

#include "platform/audio_output.h"

#include <QApplication>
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

namespace platform {

namespace {
constexpr int kSoundSetUpDelayMs = 200;
}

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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"), text, QMessageBox::Ok, parent);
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
    return QFileDialog::getExistingDirectory(
        parent, QStringLiteral("Wybierz katalog z obrazkami"), start, QFileDialog::ShowDirsOnly);
}

QString SystemPlatform::chooseFile(
    QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

bool SystemPlatform::askYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

BrowserCommand SystemPlatform::defaultBrowser()
{
    // The desktop's opener hands the address to whatever browser the user has chosen.
    QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        opener = QStringLiteral("xdg-open");
    return {opener, QStringLiteral("%s")};
}

bool SystemPlatform::startProcess(const QString& program, const QStringList& args)
{
    return QProcess::startDetached(program, args);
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
