// The settings, the adults' gate and the children's windows change language while open: every
// text a person reads follows a new translator at once, texts built from state are built
// again (the count of pictures, a name's verdict, the gate's question), nothing the child
// plays with changes, and taking the translator away gives back the exact Polish.

#include "children/child_session.h"
#include "children/children_window.h"
#include "children/who_plays.h"
#include "game/u_operacje.h"
#include "gate/adult_question.h"
#include "gate/gate_window.h"
#include "record/clock.h"
#include "record/record_store.h"
#include "settings/levels_page.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;

namespace {

const QString kMark = QStringLiteral("⟦");

// A language of its own: a message listed in the table reads as listed, any other as its
// Polish source between marks, so that a text left out of the translation system shows.
class MarkingTranslator : public QTranslator {
public:
    QHash<QString, QString> table; // "context|source" -> translation

    bool isEmpty() const override { return false; }
    QString translate(
        const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString polish = QString::fromUtf8(source);
        const QString key = QString::fromUtf8(context) + QLatin1Char('|') + polish;
        return table.value(key, kMark + polish + QStringLiteral("⟧"));
    }
};

// Every text a person reads in a window: titles, captions, tab and item texts, placeholders
// and what a screen reader says, each named by where it is; the widgets in `skip` and all
// within them left out.
QMap<QString, QString> textsOf(QWidget* root, const QList<QWidget*>& skip = {})
{
    QMap<QString, QString> out;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    int n = 0;
    for (QWidget* w : std::as_const(all)) {
        if (std::any_of(skip.cbegin(), skip.cend(),
                [w](const QWidget* s) { return s == w || s->isAncestorOf(w); }))
            continue;
        const QString where
            = QStringLiteral("%1 %2#%3")
                  .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                  .arg(n++);
        const auto put = [&](const char* what, const QString& text) {
            if (!text.isEmpty())
                out.insert(where + QLatin1Char(' ') + QLatin1String(what), text);
        };
        if (w->isWindow())
            put("title", w->windowTitle());
        put("name", w->accessibleName());
        put("description", w->accessibleDescription());
        put("tooltip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            put("text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            put("text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            put("text", group->title());
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            put("placeholder", line->placeholderText());
            put("value", line->text());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                put(qPrintable(QStringLiteral("tab%1").arg(i)), tabs->tabText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) {
                put(qPrintable(QStringLiteral("item%1").arg(i)), list->item(i)->text());
                put(qPrintable(QStringLiteral("item%1-name").arg(i)),
                    list->item(i)->data(Qt::AccessibleTextRole).toString());
            }
    }
    return out;
}

// The texts that did not follow the translator, apart from those that must stay as they are.
QStringList untranslated(const QMap<QString, QString>& texts, const QStringList& keptAsTheyAre)
{
    QStringList out;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (!it.value().contains(kMark) && !keptAsTheyAre.contains(it.value()))
            out.append(it.key() + QStringLiteral(": ") + it.value());
    return out;
}

// Names the texts left behind when there are any.
#define EXPECT_ALL_TRANSLATED(list)                                                                \
    do {                                                                                           \
        const QStringList left = (list);                                                           \
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));                        \
    } while (false)

void switchTo(QTranslator* translator)
{
    QCoreApplication::installTranslator(translator);
    QCoreApplication::processEvents();
}

void switchBack(QTranslator* translator)
{
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::processEvents();
}

} // namespace

class SettingsLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingsWindowsFollowTheLanguage();
    void gateAsksInTheAdultsLanguage();
    void childrensWindowsFollowTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
    MarkingTranslator m_translator;
    record::SettableClock m_clock {1'700'000'000'000};
};

void SettingsLanguageTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    ws = std::make_unique<Workspace>();
    ws->addEffects();
    ws->addPictures(ws->zasoby(), {u"kot.jpg"_s, u"dom.jpg"_s, u"żaba.jpg"_s}, true);
}

void SettingsLanguageTest::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
    game.reset();
    ws.reset();
    m_data.reset();
}

// Catches: a caption or screen reader's name set once in code and never again, the count of
// pictures or the skip level reset by the form's own texts, a page title of "Więcej
// ustawień" left behind, and Polish not given back byte for byte.
void SettingsLanguageTest::settingsWindowsFollowTheLanguage()
{
    game = std::make_unique<Game>();
    FParametry->show();
    FParametry->BPlusClick(); // the skip level 6: a value, not a caption
    MoreSettingsWindow* more = FParametry->moreSettings();
    more->show();
    LevelsPage* levels = FParametry->levelsPage();
    // The pages of other areas are theirs to translate, and the tab bar's scroll buttons are
    // Qt's; the tab titles are this window's.
    QList<QWidget*> otherPages = {more->pages()->tabBar()};
    for (int i = 0; i < more->pages()->count(); ++i)
        if (more->pages()->widget(i) != levels)
            otherPages.append(more->pages()->widget(i));
    const QMap<QString, QString> polish = textsOf(FParametry, {more});
    const QMap<QString, QString> polishMore = textsOf(more, otherPages);
    QCOMPARE(FParametry->LCount->text(), QStringLiteral("3"));
    QCOMPARE(more->pages()->tabText(0), QStringLiteral("Poziomy"));

    switchTo(&m_translator);
    // What stays: the count, the level, the folder and its files, the sample letter and the
    // signs on the buttons, the fonts' own names.
    const QStringList kept
        = {QStringLiteral("3"), QStringLiteral("6"), FParametry->DEKatalog->text(),
            QStringLiteral("a"), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("..."),
            QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("kot.jpg"),
            QStringLiteral("dom.jpg"), QStringLiteral("żaba.jpg")};
    EXPECT_ALL_TRANSLATED(untranslated(textsOf(FParametry, {more}), kept));
    QCOMPARE(FParametry->windowTitle(), QStringLiteral("⟦Parametry⟧"));
    QCOMPARE(FParametry->BPlus->accessibleName(), QStringLiteral("⟦Zwiększ poziom pomijania⟧"));
    QCOMPARE(FParametry->poziom(), 6);
    QCOMPARE(FParametry->LCount->text(), QStringLiteral("3"));
    // The count still stands between its captions, which grew to their new text.
    QCOMPARE(FParametry->LCount->x(), FParametry->Label1->geometry().right() + 2);
    QVERIFY(FParametry->Label1->width() >= FParametry->Label1->sizeHint().width());
    EXPECT_ALL_TRANSLATED(untranslated(textsOf(more, otherPages), {}));
    QCOMPARE(more->windowTitle(), QStringLiteral("⟦Więcej ustawień⟧"));
    QCOMPARE(more->pages()->tabText(0), QStringLiteral("⟦Poziomy⟧"));

    switchBack(&m_translator);
    QCOMPARE(textsOf(FParametry, {more}), polish);
    QCOMPARE(textsOf(more, otherPages), polishMore);
}

// Catches: a question whose number stays in Polish words for an adult who does not read
// Polish, an answer that changes with the language, and the window's texts left behind.
void SettingsLanguageTest::gateAsksInTheAdultsLanguage()
{
    const gate::Question question {gate::questionText(42), 42};
    QCOMPARE(question.text, QStringLiteral("Wpisz liczbę: czterdzieści dwa"));
    gate::GateWindow window(m_clock, question);
    window.show();
    const QMap<QString, QString> polish = textsOf(&window);

    m_translator.table = {
        {QStringLiteral("AdultQuestion|Wpisz liczbę: %1"), QStringLiteral("Type the number: %1")},
        {QStringLiteral("NumberWords|czterdzieści"), QStringLiteral("forty")},
        {QStringLiteral("NumberWords|dwa"), QStringLiteral("two")},
        {QStringLiteral("NumberWords|%1 %2"), QStringLiteral("%1-%2")},
    };
    switchTo(&m_translator);
    QCOMPARE(window.LPytanie->text(), QStringLiteral("Type the number: forty-two"));
    QCOMPARE(window.EOdpowiedz->accessibleDescription(), window.LPytanie->text());
    QCOMPARE(window.question().text, window.LPytanie->text());
    QCOMPARE(gate::numberInWords(17), QStringLiteral("⟦siedemnaście⟧"));
    const QString question42 = window.LPytanie->text();
    EXPECT_ALL_TRANSLATED(untranslated(textsOf(&window), {question42}));
    QCOMPARE(window.windowTitle(), QStringLiteral("⟦Tylko dla dorosłych⟧"));

    switchBack(&m_translator);
    QCOMPARE(textsOf(&window), polish);
    // The answer is the same number in any language.
    QSignalSpy accepted(&window, &QDialog::accepted);
    QTest::keyClicks(window.EOdpowiedz, QStringLiteral("42"));
    window.BSprawdz->click();
    QCOMPARE(accepted.count(), 1);
}

// Catches: the menu's commands, the badge and "Kto gra?" staying in the old language (they
// belong to no window of their own), a child's name taken for a text to translate, and the
// verdict on a typed name or the picture's placeholder not built again.
void SettingsLanguageTest::childrensWindowsFollowTheLanguage()
{
    {
        auto store = record::RecordStore::open(record::RecordStore::defaultPath(), m_clock);
        QVERIFY(store);
        QImage photo(60, 40, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QVERIFY(store->addChild(QStringLiteral("Ola"), photo));
    }
    game = std::make_unique<Game>(false);
    game->window()->show();
    QCoreApplication::processEvents();
    children::ChildSession& session = *children::ChildSession::instance();
    QVERIFY(session.chooser() && session.chooser()->isVisible());
    children::WhoPlays* chooser = session.chooser();
    const QMap<QString, QString> polishChooser = textsOf(chooser);

    switchTo(&m_translator);
    const QStringList names = {QStringLiteral("Ola")};
    EXPECT_ALL_TRANSLATED(untranslated(textsOf(chooser), names));
    QCOMPARE(chooser->buttons().first()->text(), QStringLiteral("Ola"));
    QCOMPARE(chooser->buttons().first()->accessibleName(), QStringLiteral("⟦Gra Ola⟧"));
    QCOMPARE(session.childrenCommand()->text(), QStringLiteral("⟦Dzieci⟧"));
    QCOMPARE(session.reportCommand()->toolTip(),
        QStringLiteral("⟦Postępy dzieci: wykres, tabela, wydruk⟧"));
    switchBack(&m_translator);
    QCOMPARE(textsOf(chooser), polishChooser);
    QCOMPARE(session.childrenCommand()->text(), QStringLiteral("Dzieci"));

    // The badge of who plays, and the children's window with a name typed and no picture.
    session.chooseGuest();
    QToolButton* badge = session.badge();
    QVERIFY(badge);
    children::TFDzieci window(session, FOperacje);
    window.show();
    window.EImie->setText(QStringLiteral("Zuzia"));
    const QMap<QString, QString> polish = textsOf(&window);
    QCOMPARE(window.LPowod->text(), QStringLiteral("Imię w porządku."));
    QCOMPARE(window.LObrazek->text(), QStringLiteral("(bez obrazka)"));

    switchTo(&m_translator);
    QCOMPARE(badge->text(), QStringLiteral("⟦Gość⟧"));
    EXPECT_ALL_TRANSLATED(
        untranslated(textsOf(&window), {QStringLiteral("Ola"), QStringLiteral("Zuzia")}));
    QCOMPARE(window.LPowod->text(), QStringLiteral("⟦Imię w porządku.⟧"));
    QCOMPARE(window.LObrazek->text(), QStringLiteral("⟦(bez obrazka)⟧"));
    QCOMPARE(window.EImie->text(), QStringLiteral("Zuzia"));
    QCOMPARE(window.LWRysunki->item(0)->text(), QStringLiteral("⟦lis⟧"));

    switchBack(&m_translator);
    QCOMPARE(textsOf(&window), polish);
    QCOMPARE(badge->text(), QStringLiteral("Gość"));
}

QTEST_MAIN(SettingsLanguageTest)
#include "test_settings_language.moc"
