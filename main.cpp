// The program's entry: the windows are created by the one start-up path, then the message
// loop runs.

#include "app/command_line.h"
#include "app/startup.h"
#include "game/first_picture.h"
#include "game/u_operacje.h"
#include "gate/site_settings.h"
#include "platform/system_platform.h"
#include "sets/package_import.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

#include <optional>

int main(int argc, char* argv[])
{
    // The command line is read before the toolkit starts: --help, --version and a refused
    // option end here, so a terminal without a display (ssh, a text console) gets its answer.
    QString package; // a shared set opened from the file manager
    if (argc > 1) {
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        const startup::CommandLine line
            = startup::readCommandLine(args, QStringLiteral(KLOCKO_VERSION));
        if (line.action != startup::CommandLine::Action::Play) {
            const QByteArray text = line.text.toLocal8Bit();
            std::fputs(text.constData(),
                line.action == startup::CommandLine::Action::Print ? stdout : stderr);
            return line.exitCode;
        }
        site::setKioskRequested(line.kiosk);
        package = line.package;
    }
    // While the toolkit starts, the font configuration is read beside it.
    std::optional<startup::FontConfigWarmUp> fonts;
    fonts.emplace();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klockomania"));
    QApplication::setApplicationVersion(QStringLiteral(KLOCKO_VERSION));
    // The desktop groups the window with its menu entry and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KLOCKO_APP_ID));
    platform::SystemPlatform system;
    platform::install(&system);

    TFOperacje* game = startup::createWindows();
    // The window appears once its first picture is decoded (or after a short grace).
    showWithFirstPicture(game, game->form().Image1);
    if (!package.isEmpty())
        QTimer::singleShot(0, game, [game, package] {
            const QString folder
                = sets::openPackageFromDesktop(game, package, FParametry->FileListBox1.directory());
            if (!folder.isEmpty())
                FParametry->usePictureFolder(folder);
        });
    const int code = app.exec();
    delete game;
    platform::install(nullptr);
    startup::endProcess(code);
}
