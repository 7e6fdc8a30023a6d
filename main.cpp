// The program's entry: the windows are created by the one start-up path, then the message
// loop runs.

#include "app/startup.h"
#include "game/first_picture.h"
#include "game/u_operacje.h"
#include "platform/system_platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klockomania"));
    platform::SystemPlatform system;
    platform::install(&system);

    TFOperacje* game = startup::createWindows();
    // The window appears once its first picture is decoded (or after a short grace).
    showWithFirstPicture(game, game->Image1);
    const int code = app.exec();
    delete game;
    platform::install(nullptr);
    return code;
}
