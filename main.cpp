// The program's entry: the three windows are created in their fixed order, then the
// message loop runs.

#include "about/u_oprogramie.h"
#include "game/first_picture.h"
#include "game/u_operacje.h"
#include "platform/system_platform.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klockomania"));
    platform::SystemPlatform system;
    platform::install(&system);

    // The game window first: the settings window writes into it while it is created.
    auto* game = new TFOperacje;
    // The icon lives in the game library's resources, available once the window exists.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    FParametry = new TFParametry(game);
    // The first picture decodes while the rest is built, so that the first paint shows it.
    game->PrepareFirstPicture();
    FOprogramie = new TFOprogramie(game);

    showWithFirstPicture(game, game->Image1);
    const int code = app.exec();
    delete game;
    platform::install(nullptr);
    return code;
}
