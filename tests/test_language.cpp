// The adults' language: which one the saved choice and the environment pick, which help page
// goes with it, and the switch through the menu at run time, remembered between starts.

#include "game/language_menu.h"
#include "game/u_operacje.h"
#include "gate/gate_window.h"
#include "language/language_choice.h"
#include "language/translations.h"
#include "tests/support/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include <set>

using namespace Qt::StringLiterals;

using language::Language;

namespace {

// Qt's own text of a standard button, in whatever language is in force.
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Answers the gate the next command raises: with its number, or with a wrong one.
void answerGate(bool right)
{
    QTimer::singleShot(0, qApp, [right] {
        auto* gate = qobject_cast<gate::GateWindow*>(QApplication::activeModalWidget());
        if (!gate)
            return;
        const int answer = gate->question().answer;
        QTest::keyClicks(gate->EOdpowiedz, QString::number(right ? answer : answer + 1));
        QTest::keyClick(gate->EOdpowiedz, Qt::Key_Return);
    });
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void choice_data();
    void choice();
    void helpPage_data();
    void helpPage();
    void menuSwitchesAtOnceAndIsRemembered();
    void missingTranslationStaysPolish();
    void menuOpensPastTheGateOnly();

private:
    QTemporaryDir m_config;
};

void LanguageTest::initTestCase()
{
    // QSettings learns its folders once per process: the user's file and the computer's
    // defaults both in the test's own folder, never the developer's saved language.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_config.filePath(QStringLiteral("etc-xdg"))));
    qputenv("LANGUAGE", "pl");
    translations::setFolder(QStringLiteral(KLOCKO_LANGUAGE_FIXTURES));
}

void LanguageTest::cleanup()
{
    translations::saveChoice(QString());
    translations::use(Language::Polish);
    gate::setOn(false);
}

void LanguageTest::choice_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("languageList");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("expected");
    const int pl = int(Language::Polish), uk = int(Language::Ukrainian),
              en = int(Language::English);
    const struct {
        const char* name;
        const char* saved;
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int expected;
    } rows[] = {
        {"nothing set", "", "", "", "", "", pl},
        {"Ukrainian system", "", "", "", "", "uk_UA.UTF-8", uk},
        {"English system", "", "", "", "", "en_GB.UTF-8", en},
        {"bare language code", "", "", "", "", "uk", uk},
        {"Polish system", "", "", "", "", "pl_PL.UTF-8", pl},
        // A language without a translation shows the texts as written.
        {"untranslated system", "", "", "", "", "de_DE.UTF-8", pl},
        {"C locale", "", "", "", "", "C.UTF-8", pl},
        {"POSIX locale", "", "", "", "", "POSIX", pl},
        // gettext's order: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        {"LC_MESSAGES before LANG", "", "", "", "uk_UA.UTF-8", "en_US.UTF-8", uk},
        {"LC_ALL before LC_MESSAGES", "", "", "pl_PL.UTF-8", "uk_UA.UTF-8", "en_US.UTF-8", pl},
        {"LANGUAGE before LC_ALL", "", "uk", "en_US.UTF-8", "", "", uk},
        {"LANGUAGE: first of ours", "", "de:en_GB:uk", "", "", "pl_PL.UTF-8", en},
        {"LANGUAGE: none of ours", "", "de:fr", "", "", "uk_UA.UTF-8", pl},
        {"LANGUAGE: C entry", "", "C:uk", "", "", "", pl},
        {"LANGUAGE: only colons", "", "::", "", "", "en_US.UTF-8", en},
        // The user's own choice, whatever the system says.
        {"saved over the system", "uk", "en", "en_US.UTF-8", "", "", uk},
        {"saved Polish over Ukrainian", "pl", "", "", "", "uk_UA.UTF-8", pl},
        {"saved English", "en", "", "", "", "", en},
        {"saved value unknown", "de", "", "", "", "en_US.UTF-8", en},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.saved) << QString::fromUtf8(r.language)
                              << QString::fromUtf8(r.lcAll) << QString::fromUtf8(r.lcMessages)
                              << QString::fromUtf8(r.lang) << r.expected;
}

// Catches: LANG read before LC_ALL or LANGUAGE, an untranslated system language falling to
// English instead of Polish, a "C" locale taken as a language, the saved choice ignored.
void LanguageTest::choice()
{
    QFETCH(QString, saved);
    QFETCH(QString, languageList);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(int, expected);
    QCOMPARE(int(language::choose(saved, {languageList, lcAll, lcMessages, lang})), expected);
}

void LanguageTest::helpPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    const QString dir = QStringLiteral("/usr/share/klockomania/");
    const QString pl = dir + u"pomoc.html"_s, uk = dir + u"pomoc_uk.html"_s,
                  en = dir + u"pomoc_en.html"_s;
    QTest::newRow("Polish: the page itself")
        << int(Language::Polish) << QStringList {pl, uk, en} << pl;
    QTest::newRow("Ukrainian page") << int(Language::Ukrainian) << QStringList {pl, uk, en} << uk;
    QTest::newRow("English page") << int(Language::English) << QStringList {pl, uk, en} << en;
    // Not translated yet: the Polish page rather than none.
    QTest::newRow("English missing") << int(Language::English) << QStringList {pl, uk} << pl;
    QTest::newRow("Ukrainian missing") << int(Language::Ukrainian) << QStringList {pl, en} << pl;
}

// Catches: a translated page looked for in the wrong place or under the wrong name, and a
// missing one opened anyway (the browser would show an error).
void LanguageTest::helpPage()
{
    QFETCH(int, language);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    const std::set<QString> there(existing.begin(), existing.end());
    QCOMPARE(language::helpPage(QStringLiteral("/usr/share/klockomania/pomoc.html"),
                 Language(language), [&](const QString& p) { return there.count(p) > 0; }),
        expected);
}

// Catches: a menu that keeps its old texts after the switch (no LanguageChange handling),
// the language names translated, Qt's Polish buttons left in force under the Ukrainian
// translation, a choice not written for the next start, and "Jak w systemie" not clearing it.
void LanguageTest::menuSwitchesAtOnceAndIsRemembered()
{
    fixtures::Workspace ws;
    ws.addEffects();
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s, u"dom.jpg"_s});
    fixtures::Game game;
    auto* menu = game.window()->findChild<LanguageMenu*>();
    QVERIFY(menu);
    QVERIFY(game.window()->form().MainMenu1->actions().contains(menu->command()));
    QCOMPARE(menu->command()->text(), QStringLiteral("Język"));
    QCOMPARE(qtCancel(), QStringLiteral("Anuluj"));
    QVERIFY(menu->item(QString())->isChecked());

    menu->item(QStringLiteral("uk"))->trigger();
    QCoreApplication::processEvents(); // the language change is posted to every window
    QCOMPARE(translations::current(), Language::Ukrainian);
    QCOMPARE(menu->command()->text(), QStringLiteral("Мова"));
    QCOMPARE(menu->item(QString())->text(), QStringLiteral("Як у системі"));
    QCOMPARE(menu->item(QStringLiteral("pl"))->text(), QStringLiteral("Polski"));
    QCOMPARE(menu->item(QStringLiteral("uk"))->text(), QStringLiteral("Українська"));
    QVERIFY(menu->item(QStringLiteral("uk"))->isChecked());
    QCOMPARE(qtCancel(), QStringLiteral("Скасувати"));

    // The next start: the user's file holds the choice, and it wins over LANGUAGE=pl.
    QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("klockomania"),
                 QStringLiteral("klockomania"))
                 .value(QStringLiteral("jezyk"))
                 .toString(),
        QStringLiteral("uk"));
    translations::use(Language::Polish);
    QCOMPARE(translations::useChosen(), Language::Ukrainian);

    menu->item(QStringLiteral("en"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(translations::current(), Language::English);
    QCOMPARE(menu->command()->text(), QStringLiteral("Language"));
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));

    // As the system: the choice is forgotten, and the system here is Polish.
    menu->item(QString())->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(translations::savedChoice(), QString());
    QCOMPARE(translations::current(), Language::Polish);
    QCOMPARE(menu->command()->text(), QStringLiteral("Język"));
    QCOMPARE(menu->item(QString())->text(), QStringLiteral("Jak w systemie"));
    QCOMPARE(qtCancel(), QStringLiteral("Anuluj"));
}

// Catches: a missing translation file leaving Qt's Ukrainian buttons beside Polish texts,
// or reporting a language that is not in force (the help page would follow it).
void LanguageTest::missingTranslationStaysPolish()
{
    QTemporaryDir empty;
    translations::setFolder(empty.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no translation uk")));
    const Language inForce = translations::use(Language::Ukrainian);
    translations::setFolder(QStringLiteral(KLOCKO_LANGUAGE_FIXTURES));
    QCOMPARE(inForce, Language::Polish);
    QCOMPARE(translations::current(), Language::Polish);
    QCOMPARE(qtCancel(), QStringLiteral("Anuluj"));
}

// Catches: a child changing the language past a raised gate, or the gate asked for when it
// is down.
void LanguageTest::menuOpensPastTheGateOnly()
{
    fixtures::Workspace ws;
    ws.addEffects();
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s, u"dom.jpg"_s});
    fixtures::Game game;
    auto* menu = game.window()->findChild<LanguageMenu*>();
    QVERIFY(menu);
    gate::seedQuestions(5);
    gate::setOn(true);
    answerGate(false);
    menu->command()->trigger();
    QVERIFY(!menu->isVisible());
    answerGate(true);
    menu->command()->trigger();
    QVERIFY(menu->isVisible());
    menu->hide();

    gate::setOn(false);
    menu->command()->trigger();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(menu->isVisible());
    menu->hide();
}

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
