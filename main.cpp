// The program's entry: the windows are created by the one start-up path, then the message
// loop runs.

#include "app/startup.h"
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
    game->show();
    const int code = app.exec();
    delete game;
    platform::install(nullptr);
    return code;
}
