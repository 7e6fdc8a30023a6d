#pragma once
// A table as a CSV file the way a Polish spreadsheet opens it without asking: UTF-8 with a
// byte-order mark, fields separated by semicolons (the comma is the decimal sign), lines
// ended by CR LF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace report {

// One field as written: quoted when it holds a separator, a quote or a line break. A field
// that a spreadsheet would run as a formula (starting with "=", "+", "-" or "@": a word or
// a child's name can) is written with a leading apostrophe, so it stays text.
QByteArray csvField(const QString& value);

QByteArray csvTable(const QList<QStringList>& rows);

// Writes the table whole or not at all; an empty string when written, else a Polish reason.
QString writeCsvFile(const QString& path, const QList<QStringList>& rows);

} // namespace report
