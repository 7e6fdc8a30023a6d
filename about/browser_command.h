#pragma once
// How an address is handed to the default browser: the browser's argument template with
// "%s" standing for the address.

#include <QString>
#include <QStringList>

namespace rules {

// The command line as a person would read it: program, a space, the template with its
// first "%s" replaced by the address (or the address put in front when there is none).
QString browserCommandLine(const QString& program, const QString& params, const QString& url);

// The same as an argument list, for starting the program without a shell: the template is
// split into arguments first, so an address never splits or becomes an option of its own.
QStringList browserArguments(const QString& params, const QString& url);

} // namespace rules
