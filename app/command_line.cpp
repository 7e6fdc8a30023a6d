/*
 * Sorts the program's arguments into one of three outcomes and returns it as data, printing
 * nothing itself. A failed parse is settled first, then help, then version; what is left becomes a
 * game to play, with its kiosk switch and file. The toolkit's options are registered so that they
 * parse, but their values are not read here.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace startup {

namespace {

// Qt's own options a desktop may pass (a platform plugin, a display, a style…): they are
// the toolkit's business, not refused here. Those of the first list take a value.
const char* const kToolkitOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "display", "style", "stylesheet", "session"};
// These stand alone; given a value name like the others, each would swallow the argument after it.
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString helpText(const QString& program)
{
    return QCoreApplication::translate("CommandLine",
        "Użycie: %1 [opcje] [plik zestawu]\n"
        "Klockomania – gra do nauki czytania: układanie wyrazów z "
        "rozsypanych liter.\n"
        "\n"
        "Opcje:\n"
        "  -h, --help     Wyświetla tę pomoc i kończy.\n"
        "  -v, --version  Wyświetla wersję programu i kończy.\n"
        "  --kiosk        Tryb kiosku: gra na całym ekranie, bez ramki okna;\n"
        "                 ustawienia i zamknięcie gry tylko dla dorosłych.\n"
        "\n"
        "Plik zestawu słów z obrazkami (*.klockozestaw) podany po opcjach "
        "zostaje przyjęty do katalogu obrazków.\n")
        .arg(program);
}

} // namespace

CommandLine readCommandLine(const QStringList& args, const QString& version)
{
    QCommandLineParser parser;
    // Without this, "-style" would be read as the separate letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help"),
        QStringLiteral("?"), QStringLiteral("help-all")});
    const QCommandLineOption showVersion(
        QStringList {QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    const QCommandLineOption kiosk(QStringLiteral("kiosk"));
    parser.addOption(kiosk);
    // The value name makes the parser consume the next argument: in "-style fusion a.klockozestaw"
    // only the file stays positional, and "fusion" is not taken for the package.
    for (const char* name : kToolkitOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));
    for (const char* name : kToolkitFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    const QString program = QStringLiteral("klockomania");
    // parse reports failure by its result, where process would print a message and exit by itself.
    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        CommandLine refused {CommandLine::Action::Refuse, {}, 2, false, {}};
        if (!unknown.isEmpty()) {
            const QString name = unknown.first();
            // A one-letter name is shown with one dash and a longer one with two, so "-zoom" is
            // reported as "--zoom".
            refused.text
                = QCoreApplication::translate("CommandLine",
                    "%1: nieznana opcja „%2%3”. Opcje opisuje "
                    "„%1 --help”.\n")
                      .arg(program, name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                          name);
        } else {
            refused.text = QCoreApplication::translate(
                "CommandLine", "%1: opcja wymaga wartości. Opcje opisuje „%1 --help”.\n")
                               .arg(program);
        }
        return refused;
    }
    // With both options given, help is printed and the version is not.
    if (parser.isSet(help))
        return {CommandLine::Action::Print, helpText(program), 0, false, {}};
    if (parser.isSet(showVersion))
        return {CommandLine::Action::Print, QStringLiteral("Klockomania %1\n").arg(version), 0,
            false, {}};
    CommandLine play;
    play.kiosk = parser.isSet(kiosk);
    // Only the first file is taken; further ones are ignored.
    if (!parser.positionalArguments().isEmpty())
        play.package = parser.positionalArguments().first();
    return play;
}

} // namespace startup
