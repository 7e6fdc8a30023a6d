// The program's entry: the three windows are created in their fixed order, then the
// message loop runs.

#include "about/u_oprogramie.h"
#include "game/u_operacje.h"
#include "platform/system_platform.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klockomania"));
    QApplication::setApplicationVersion(QStringLiteral(KLOCKO_VERSION));
    // The desktop groups the window with its menu entry and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KLOCKO_APP_ID));
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(
            QStringLiteral("Klockomania – gra do nauki czytania: układanie wyrazów z rozsypanych liter."));
        parser.addHelpOption();
        parser.addVersionOption();
        // --help and --version print and end here; with no argument the game starts.
        parser.process(app);
    }
    platform::SystemPlatform system;
    platform::install(&system);

    // The game window first: the settings window writes into it while it is created.
    auto* game = new TFOperacje;
    // The icon lives in the game library's resources, available once the window exists.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    FParametry = new TFParametry(game);
    FOprogramie = new TFOprogramie(game);

    game->show();
    const int code = app.exec();
    delete game;
    platform::install(nullptr);
    return code;
}
