// The report's CSV file, as a Polish spreadsheet reads it.

#include "report/csv_table.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void csvFields_data();
    void csvFields();
    void spreadsheetReadsTheCellsBack();
};

void ReportTest::csvFields_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << QStringLiteral("żółw") << QByteArray("żółw");
    QTest::newRow("decimal comma") << QStringLiteral("0,75") << QByteArray("0,75");
    QTest::newRow("negative number") << QStringLiteral("-3") << QByteArray("-3");
    QTest::newRow("separator") << QStringLiteral("a;b") << QByteArray("\"a;b\"");
    QTest::newRow("quote") << QStringLiteral("\"Ala\"") << QByteArray("\"\"\"Ala\"\"\"");
    QTest::newRow("line break") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("formula") << QStringLiteral("=HYPERLINK(\"x\")")
                             << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("at sign") << QStringLiteral("@Ala") << QByteArray("'@Ala");
    QTest::newRow("empty") << QString() << QByteArray();
}

// Catches: a field that splits a row in two, a quote that ends a field early, a name that
// runs as a formula when the teacher opens the file.
void ReportTest::csvFields()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    QCOMPARE(csvField(value), written);
}

// The file opened by LibreOffice Calc, headless, as a Polish user's spreadsheet opens it
// (semicolons, UTF-8), and its cells written back out one by one.
void ReportTest::spreadsheetReadsTheCellsBack()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "LibreOffice Calc (libreoffice-calc-nogui) is not installed");
    QTemporaryDir dir;
    const QList<QStringList> rows {
        {QStringLiteral("Dziecko"), QStringLiteral("Słowo"), QStringLiteral("Próby"),
            QStringLiteral("Uwagi")},
        {QStringLiteral("Zosia Ćwik"), QStringLiteral("żółw"), QStringLiteral("3"),
            QStringLiteral("trudne; \"rz\"")},
        {QStringLiteral("Jaś"), QStringLiteral("gęś"), QStringLiteral("1"), QStringLiteral("=1+1")},
    };
    const QString csv = dir.filePath(QStringLiteral("postepy.csv"));
    QCOMPARE(writeCsvFile(csv, rows), QString());

    QProcess lo;
    lo.setWorkingDirectory(dir.path());
    lo.start(soffice,
        {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profil")),
            QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:59,34,76"),
            QStringLiteral("--convert-to"),
            QStringLiteral("txt:Text - txt - csv (StarCalc):9,0,76"), QStringLiteral("--outdir"),
            dir.filePath(QStringLiteral("out")), csv});
    QVERIFY(lo.waitForFinished(180000));
    QFile back(dir.filePath(QStringLiteral("out/postepy.txt")));
    QVERIFY2(back.open(QIODevice::ReadOnly), lo.readAllStandardError().constData());
    const QStringList lines = QString::fromUtf8(back.readAll())
                                  .remove(QChar(0xFEFF))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList expected = rows[r];
        if (expected.last().startsWith(QLatin1Char('=')))
            expected.last().prepend(QLatin1Char('\'')); // kept as text, not computed to 2
        QCOMPARE(lines[r].trimmed().split(QLatin1Char('\t')), expected);
    }
}

QTEST_GUILESS_MAIN(ReportTest)
#include "test_report.moc"
