#pragma once
// The command line, read before the toolkit starts (so that a terminal without a display
// gets its answer): --help and --version print and end, an unknown option is refused in
// Polish with code 2, anything else starts the game; a file named on it is a shared set
// to take in.

#include <QString>
#include <QStringList>

namespace startup {

struct CommandLine {
    enum class Action { Play, Print, Refuse };
    Action action = Action::Play;
    QString text; // what to print: to standard output for Print, to standard error for Refuse
    int exitCode = 0;
    bool kiosk = false; // --kiosk: full screen, closed only by an adult
    QString package; // a shared set's file to take in once the game is up (from a file manager)
};

// `args` as the program got them, the program's name first.
CommandLine readCommandLine(const QStringList& args, const QString& version);

} // namespace startup
