/*
 * Fills a browser's template with an address, as readable text or as launch arguments, through one
 * shared substitution.
 */
#include "about/browser_command.h"

#include <QProcess>

namespace rules {

namespace {
QString substitute(const QString& params, const QString& url)
{
    const qsizetype at = params.indexOf(QStringLiteral("%s"));
    if (at < 0)
        return url + params;
    QString result = params;
    // Replaced by position, so a later "%s", or one inside the address, stays as it stands.
    result.replace(at, 2, url);
    return result;
}
} // namespace

QString browserCommandLine(const QString& program, const QString& params, const QString& url)
{
    return program + QLatin1Char(' ') + substitute(params, url);
}

QStringList browserArguments(const QString& params, const QString& url)
{
    QStringList args = QProcess::splitCommand(params);
    for (QString& arg : args) {
        if (arg.contains(QStringLiteral("%s"))) {
            arg = substitute(arg, url);
            return args;
        }
    }
    // An empty template leaves the address as the only argument.
    args.prepend(url);
    return args;
}

} // namespace rules
