/*
 * Builds a CSV table in memory, field by field through csvField, and writes it through a temporary
 * file that replaces the target only on commit.
 */
#include "report/csv_table.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace report {

QByteArray csvField(const QString& value)
{
    QString v = value;
    if (!v.isEmpty()
        && (v.front() == QLatin1Char('=') || v.front() == QLatin1Char('+')
            || v.front() == QLatin1Char('-') || v.front() == QLatin1Char('@'))) {
        // A number stays a number: only text is kept from running as a formula.
        bool number = false;
        // The decimal comma is swapped in a copy just for the test: "-3,5" parses and stays as it
        // is, while "-kot" does not and becomes "'-kot".
        QString(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        if (!number)
            v.prepend(QLatin1Char('\''));
    }
    const bool quote = v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"'))
        || v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'));
    if (!quote)
        return v.toUtf8();
    // Inner quotes are doubled before the outer pair is added, so a"b is written as "a""b".
    v.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return '"' + v.toUtf8() + '"';
}

QByteArray csvTable(const QList<QStringList>& rows)
{
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        QList<QByteArray> fields;
        for (const QString& f : row)
            fields.append(csvField(f));
        out += fields.join(';') + "\r\n";
    }
    return out;
}

QString writeCsvFile(const QString& path, const QList<QStringList>& rows)
{
    QSaveFile file(path);
    // If a step fails, the destructor of QSaveFile drops the temporary file and an existing file
    // at path keeps its old content.
    if (file.open(QIODevice::WriteOnly) && file.write(csvTable(rows)) >= 0 && file.commit())
        return {};
    return QCoreApplication::translate("CsvTable", "Nie udało się zapisać pliku „%1”.")
        .arg(QFileInfo(path).fileName());
}

} // namespace report
