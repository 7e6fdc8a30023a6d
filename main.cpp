// The program's entry: the windows are created by the one start-up path, then the message
// loop runs.

#include "app/startup.h"
#include "game/first_picture.h"
#include "game/u_operacje.h"
#include "platform/system_platform.h"

#include <QApplication>
#include <QCommandLineParser>

#include <optional>

int main(int argc, char* argv[])
{
    // --help and --version end before any window opens, so they need no display: a terminal
    // without one (ssh, a text console) gets its answer too.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v"
            || arg == "--version")
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // While the toolkit starts, the font configuration is read beside it. Not when there
    // are arguments: the program may print an answer or a complaint and end at once.
    std::optional<startup::FontConfigWarmUp> fonts;
    if (argc == 1)
        fonts.emplace();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klockomania"));
    QApplication::setApplicationVersion(QStringLiteral(KLOCKO_VERSION));
    // The desktop groups the window with its menu entry and shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KLOCKO_APP_ID));
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral(
            "Klockomania – gra do nauki czytania: układanie wyrazów z rozsypanych liter."));
        parser.addHelpOption();
        parser.addVersionOption();
        // --help and --version print and end here; with no argument the game starts.
        parser.process(app);
    }
    platform::SystemPlatform system;
    platform::install(&system);

    TFOperacje* game = startup::createWindows();
    // The window appears once its first picture is decoded (or after a short grace).
    showWithFirstPicture(game, game->Image1);
    const int code = app.exec();
    delete game;
    platform::install(nullptr);
    startup::endProcess(code);
}
