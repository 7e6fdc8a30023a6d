#include "app/startup.h"

#include "about/u_oprogramie.h"
#include "app/accessible_tree.h"
#include "game/picture_decode.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace {

// Hints appear almost at once, for every window of the program.
class QuickHintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

namespace startup {

void setProcessSwitches()
{
    // libjpeg's memory cap is read from the environment at its first use: set it before
    // any picture is decoded (the picture worker sets it too, for programs without windows).
    setDecodeMemoryLimits();
    // Qt's own dialogs and standard buttons speak Polish like the rest of the program,
    // whatever the desktop's language. Installed once, for the life of the process.
    static QTranslator* qtPolish = nullptr;
    if (!qtPolish) {
        qtPolish = new QTranslator(qApp);
        if (qtPolish->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(qtPolish);
    }
    a11y::installAccessibleTree();
    if (!dynamic_cast<QuickHintStyle*>(QApplication::style()))
        QApplication::setStyle(new QuickHintStyle);
}

TFOperacje* createWindows()
{
    setProcessSwitches();
    // The game window first: the settings window writes into it while it is created.
    auto* game = new TFOperacje;
    // The icon lives in the game library's resources, available once the window exists.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    FParametry = new TFParametry(game);
    // The first picture decodes on the worker while the rest is built.
    game->PrepareFirstPicture();
    FOprogramie = new TFOprogramie(game);
    return game;
}

} // namespace startup
