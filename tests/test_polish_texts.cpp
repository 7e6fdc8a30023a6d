// The Polish program, with no translator of its own, shows every caption and message byte
// for byte as the committed table has it: a text put through the translation machinery
// must come out as it went in (trailing spaces, line breaks and numbers included).
//
// The table is written from the running program with
//   KLOCKO_WRITE_POLISH_TABLE=tests/data/polish_texts.tsv build/tests/test_polish_texts
// and then read, row by row, before it is committed.

#include "about/u_oprogramie.h"
#include "game/game_access.h"
#include "game/name_check.h"
#include "game/u_operacje.h"
#include "record/child_rules.h"
#include "record/record_store.h"
#include "report/progress_export.h"
#include "report/progress_table.h"
#include "sets/set_archive.h"
#include "sets/word_set.h"
#include "settings/u_parametry.h"
#include "teach/level_overrides.h"
#include "tests/support/all_windows.h"
#include "tests/support/window_texts.h"
#include "workshop/folder_changes.h"
#include "workshop/word_check.h"
#include "workshop/word_recorder.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using fixtures::AllWindows;
using fixtures::BuiltWindow;

namespace {

const QString kTable = QStringLiteral(KLOCKO_SOURCE_DIR "/tests/data/polish_texts.tsv");

QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Rows keyed by window, path and property; the value is the escaped text.
using Table = QMap<QString, QString>;

void put(Table& table, const QString& window, const QString& path, const QString& property,
    const QString& text)
{
    QString key = window + QLatin1Char('\t') + path + QLatin1Char('\t') + property;
    // Two texts under one name (unnamed siblings of one class holding two actions, say)
    // both count.
    while (table.contains(key))
        key += QLatin1Char('+');
    table.insert(key, escaped(text));
}

// Folders made for the test differ from run to run; the version changes with releases.
QString steady(QString text, const QStringList& folders)
{
    for (const QString& folder : folders) {
        text.replace(folder, QStringLiteral("<katalog>"));
        text.replace(QDir::toNativeSeparators(folder), QStringLiteral("<katalog>"));
    }
    return text.replace(QStringLiteral(KLOCKO_VERSION), QStringLiteral("<wersja>"));
}

Table readTable(const QString& path, QString* error)
{
    Table table;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return table;
    }
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        const QString line = QString::fromUtf8(raw);
        const int third = line.indexOf(QLatin1Char('\t'),
            line.indexOf(QLatin1Char('\t'), line.indexOf(QLatin1Char('\t')) + 1) + 1);
        if (third < 0) {
            *error = QStringLiteral("a row without four columns: ") + line;
            return table;
        }
        table.insert(line.left(third), line.mid(third + 1));
    }
    return table;
}

bool writeTable(const QString& path, const Table& table)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("# window\tobject path\tproperty\ttext (\\t \\n \\r \\\\ escaped)\n");
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        f.write((it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n')).toUtf8());
    return f.commit();
}

} // namespace

class PolishTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextIsAsInTheTable();

private:
    void collectWindows(Table& table);
    void collectMessages(Table& table);
};

void PolishTextsTest::initTestCase()
{
    // What the windows show here is what an untranslated system shows.
    QVERIFY2(QLocale().language() == QLocale::Polish || qgetenv("LANGUAGE") == "pl",
        "run with LANGUAGE=pl (tests/CMakeLists.txt sets it)");
}

void PolishTextsTest::collectWindows(Table& table)
{
    AllWindows all(QSize(1920, 1080));
    const QStringList folders = all.temporaryFolders();
    for (const BuiltWindow& window : all.windows()) {
        for (const QWidget* w : all.widgetsOf(window)) {
            // The tiles and the written hint show the word being played, never a caption.
            if (window.name == QLatin1String("TFOperacje")) {
                const QString name = w->objectName();
                if (name == QLatin1String("LPodp")
                    || (name.startsWith(QLatin1String("Label")) && name.mid(5).toInt() > 0))
                    continue;
            }
            for (const fixtures::ShownText& t : fixtures::textsOf(w, window.root))
                put(table, window.name, t.path, t.property, steady(t.text, folders));
        }
    }
    // Messages the windows show through the platform when a folder is not usable: the
    // pictures taken away while the game runs, an empty folder chosen, no triumph sound.
    RecordingPlatform& sys = all.system();
    QDir zasoby(folders.first() + QStringLiteral("/Zasoby"));
    for (const QString& name : zasoby.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        QVERIFY(zasoby.remove(name));
    FOperacje->BitBtnDalejClick();
    const QString empty = QDir::current().filePath(QStringLiteral("pusty"));
    QDir().mkpath(empty);
    FParametry->DEKatalog->setText(empty);
    FParametry->DEKatalogChange();
    FParametry->RBOkrzyk->setChecked(true);
    FParametry->RBOkrzykMouseUp();
    for (int i = 0; i < sys.errors.size(); ++i)
        put(table, QStringLiteral("messages"), QStringLiteral("shown/error[%1]").arg(i),
            QStringLiteral("text"), steady(sys.errors[i], folders));
    for (int i = 0; i < sys.messages.size(); ++i)
        put(table, QStringLiteral("messages"), QStringLiteral("shown/message[%1]").arg(i),
            sys.messages[i].caption, steady(sys.messages[i].text, folders));
}

void PolishTextsTest::collectMessages(Table& table)
{
    const auto message = [&table](const QString& what, const QString& text) {
        put(table, QStringLiteral("messages"), what, QStringLiteral("text"), text);
    };
    // A picture's name the game refuses.
    message(QStringLiteral("forbiddenCharMessage"), rules::forbiddenCharMessage(u"pies-1"_s));
    message(
        QStringLiteral("tooLongMessage"), rules::tooLongMessage(u"konstantynopolitańczyk"_s, 22));
    message(QStringLiteral("notUtf8Message"), rules::notUtf8Message(u"\uFFFDaba.jpg"_s));
    message(
        QStringLiteral("readableWord"), rules::readableWord(QStringLiteral("a\u00A0b\nc\u200Bd")));
    // The workshop's verdict on a typed word.
    using workshop::WordVerdict;
    const std::pair<WordVerdict, QString> verdicts[] = {{WordVerdict::Empty, QString()},
        {WordVerdict::ForbiddenChar, u"kot 2"_s}, {WordVerdict::Invisible, u"ko\u00A0t"_s},
        {WordVerdict::TooLong, u"konstantynopolitańczyk"_s}, {WordVerdict::NotAFileName, u".kot"_s},
        {WordVerdict::Refused, u"kot"_s}, {WordVerdict::Exists, u"Kot"_s}};
    for (const auto& [verdict, typed] : verdicts)
        message(QStringLiteral("verdictText[%1]").arg(int(verdict)),
            workshop::verdictText(verdict, typed));
    message(QStringLiteral("noMicrophoneText"), workshop::WordRecorder::noMicrophoneText());
    // A child's name.
    using record::NameVerdict;
    for (const auto& [verdict, typed] : {std::pair {NameVerdict::Empty, u"  "_s},
             std::pair {NameVerdict::TooLong, QString(31, u'a')},
             std::pair {NameVerdict::ForbiddenCharacter, u"Ola\n"_s}})
        message(QStringLiteral("nameVerdictText[%1]").arg(int(verdict)),
            record::nameVerdictText(verdict, typed));
    // The children's store that cannot be opened.
    using record::OpenFailure;
    for (OpenFailure f : {OpenFailure::Unwritable, OpenFailure::NotADatabase, OpenFailure::Newer,
             OpenFailure::InUse, OpenFailure::Other})
        message(QStringLiteral("failureText[%1]").arg(int(f)),
            record::RecordStore::failureText(f, u"/dom/dzieci.sqlite"_s));
    // A levels file with lines that make no sense, named to the parent.
    teach::LevelOverrides levels;
    levels.parse("kot 3\nkot\npies 9\n# uwaga\nżaba trzy\ndom 2 3\n");
    message(QStringLiteral("LevelOverrides::message"), levels.message());
    // Word sets, read or taken in.
    QTemporaryDir dir;
    const auto writeFile = [&dir](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    writeFile("zly.zestaw", "to nie jest zestaw\n");
    writeFile("pomijane.zestaw", "# Zestaw słów Klockomanii\nNazwa: Zwierzęta\nkot\npies 2\n\n");
    writeFile("zly.klockozestaw", "PK nie zip");
    message(QStringLiteral("readWordSetFile/missing"),
        sets::readWordSetFile(dir.filePath(u"brak.zestaw"_s))
            .error.replace(dir.path(), u"<katalog>"_s));
    message(QStringLiteral("readWordSetFile/notASet"),
        sets::readWordSetFile(dir.filePath(u"zly.zestaw"_s))
            .error.replace(dir.path(), u"<katalog>"_s));
    message(QStringLiteral("readWordSetFile/skipped"),
        sets::readWordSetFile(dir.filePath(u"pomijane.zestaw"_s)).skipped.join(u'\n'));
    message(QStringLiteral("importSet/notAPackage"),
        sets::importSet(dir.filePath(u"zly.klockozestaw"_s), dir.path(), [](const QString&) {
            return sets::Clash::Keep;
        }).error.replace(dir.path(), u"<katalog>"_s));
    // A word renamed whose picture is gone.
    message(QStringLiteral("renameWord/missing"),
        workshop::renameWord(dir.path(), "nie_ma.jpg", "kot").replace(dir.path(), u"<katalog>"_s));
    // The report's forms of time, prompts and spans.
    for (qint64 ms : {0LL, 5'000LL, 185'000LL, 3'725'000LL})
        message(QStringLiteral("durationText[%1]").arg(ms), report::durationText(ms));
    message(QStringLiteral("promptText[-1]"), report::promptText(-1));
    for (report::Span span :
        {report::Span::Today, report::Span::Week, report::Span::Month, report::Span::All})
        message(QStringLiteral("spanText[%1]").arg(int(span)),
            report::spanText(span, QDate(2024, 3, 15)));
    // The typed letter that no tile carries; the browser that could not start.
    message(QStringLiteral("missingLetterText"), a11y::missingLetterText(u"q"_s));
    message(QStringLiteral("tileName/home"), a11y::tileName(u" k "_s, 0));
    message(QStringLiteral("tileName/band"), a11y::tileName(u" k "_s, 1));
    message(QStringLiteral("tileName/wrong"), a11y::tileName(u" sz "_s, 2, true));
    message(QStringLiteral("solvedWordName"), a11y::solvedWordName(u"kot"_s));
    // The help page's place is the build's or the installed program's.
    message(QStringLiteral("noBrowserText"),
        TFOprogramie::noBrowserText().replace(
            QCoreApplication::applicationDirPath(), u"<program>"_s));
}

// Catches: a caption or message that changed on its way through the translation machinery
// (a lost trailing space, a reworded text, a number put in another way, a text gone).
void PolishTextsTest::everyTextIsAsInTheTable()
{
    Table shown;
    collectWindows(shown);
    collectMessages(shown);
    QVERIFY(shown.size() > 0);

    const QByteArray writeTo = qgetenv("KLOCKO_WRITE_POLISH_TABLE");
    if (!writeTo.isEmpty()) {
        QVERIFY(writeTable(QFile::decodeName(writeTo), shown));
        QSKIP("the table was written; read it before committing it");
    }

    QString error;
    const Table table = readTable(kTable, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList differing;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!shown.contains(it.key()))
            differing << QStringLiteral("gone:   %1\t%2").arg(it.key(), it.value());
        else if (shown.value(it.key()) != it.value())
            differing << QStringLiteral("table:  %1\t%2\nshown:  %1\t%3")
                             .arg(it.key(), it.value(), shown.value(it.key()));
    }
    QStringList added;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (!table.contains(it.key()))
            added << QStringLiteral("new:    %1\t%2").arg(it.key(), it.value());
    // A new text is no changed one: it is named, and goes into the table once read.
    if (!added.isEmpty())
        qWarning("%s",
            qPrintable(QStringLiteral("texts not in the table yet (write it again "
                                      "with KLOCKO_WRITE_POLISH_TABLE):\n")
                + added.join(u'\n')));
    QVERIFY2(differing.isEmpty(), qPrintable(u"\n"_s + differing.join(u'\n')));
}

QTEST_MAIN(PolishTextsTest)
#include "test_polish_texts.moc"
