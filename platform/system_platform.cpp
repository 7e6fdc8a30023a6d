#include "platform/system_platform.h"

#include "platform/audio_output.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace platform {

SystemPlatform::SystemPlatform() = default;
SystemPlatform::~SystemPlatform() = default;

void SystemPlatform::messageBox(QWidget* parent, const QString& caption, const QString& text,
                                MessageIcon icon)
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
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Wybierz katalog z obrazkami"),
                                             start, QFileDialog::ShowDirsOnly);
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
