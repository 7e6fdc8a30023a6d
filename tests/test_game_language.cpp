// Switching the language with the game's own windows open: every text they set follows at
// once (state-dependent ones rebuilt from the state), the child's word never changes, and
// switching back gives the exact Polish again.

#include "about/u_oprogramie.h"
#include "game/hint_placement.h"
#include "game/touch_page.h"
#include "game/u_operacje.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

using fixtures::Game;
using fixtures::Workspace;

namespace {

// Answers for the windows under test only, with the Polish in capitals: a text that did not
// go through the translator, or was not set again, stays in small letters.
class CapitalsTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QList<QByteArray> ours {"GameAccess", "TFOperacje", "TFOprogramie",
            "TouchPage", "SystemPlatform", "CommandLine"};
        return ours.contains(QByteArray(context)) ? QString::fromUtf8(source).toUpper() : QString();
    }
};

// Every text a person reads on a window and its children, by object and property.
QStringList texts(QWidget* top)
{
    static const char* const props[] = {"windowTitle", "text", "title", "toolTip", "accessibleName",
        "accessibleDescription", "plainText"};
    QStringList out;
    QList<QObject*> all {top};
    for (QObject* o : top->findChildren<QObject*>())
        if (o->isWidgetType() || qobject_cast<QAction*>(o))
            all << o;
    for (QObject* o : all) {
        for (const char* p : props) {
            const QVariant v = o->property(p);
            if (v.typeId() == QMetaType::QString && !v.toString().isEmpty())
                out << QStringLiteral("%1.%2=%3")
                           .arg(o->objectName(), QLatin1String(p), v.toString());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < tabs->count(); ++i)
                out << QStringLiteral("%1.tab%2=%3")
                           .arg(o->objectName())
                           .arg(i)
                           .arg(tabs->tabText(i));
    }
    return out;
}

} // namespace

class GameLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gameWindowFollowsTheLanguage();
    void aboutWindowFollowsTheLanguage();
    void touchPageFollowsTheLanguage();

private:
    void switchTo(bool capitals);
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
    CapitalsTranslator capitals;
};

void GameLanguageTest::init()
{
    ws = std::make_unique<Workspace>();
    ws->addEffects();
    ws->addPictures(ws->zasoby(), {QStringLiteral("kot.jpg")}, true);
    game = std::make_unique<Game>(true);
}

void GameLanguageTest::cleanup()
{
    QCoreApplication::removeTranslator(&capitals);
    game.reset();
    ws.reset();
}

void GameLanguageTest::switchTo(bool on)
{
    if (on)
        QVERIFY(QCoreApplication::installTranslator(&capitals));
    else
        QVERIFY(QCoreApplication::removeTranslator(&capitals));
    QCoreApplication::processEvents();
}

// Catches a caption, tooltip, tile name or title left in the old language, the picture count
// taken for the written hint once it is translated, and a switch back that is not the same
// Polish.
void GameLanguageTest::gameWindowFollowsTheLanguage()
{
    TFOperacje* w = game->window();
    w->TimerOpozniacz->stop();
    auto& ui = w->form();
    const QString tile = QStringLiteral("label%1").arg(Shared.TileOfLetter[1]);
    QCOMPARE(w->windowTitle(), QStringLiteral("Liczba obrazkow : 1"));
    QVERIFY(w->UchwytDoEtyk(tile)->accessibleName().startsWith(QStringLiteral("litera ")));
    const QStringList polish = texts(w);

    switchTo(true);
    QCOMPARE(w->windowTitle(), QStringLiteral("LICZBA OBRAZKOW : 1"));
    QCOMPARE(ui.BPomin->text(), QStringLiteral("P O M I Ń"));
    QCOMPARE(ui.Parametry->text(), QStringLiteral("USTAWIENIA"));
    QCOMPARE(ui.Warsztat->toolTip(), QStringLiteral("WŁASNE OBRAZKI I NAGRANIA SŁÓW"));
    QCOMPARE(ui.BGraj->accessibleName(), QStringLiteral("POWIEDZ SŁOWO"));
    QCOMPARE(ui.BGraj->toolTip(), QStringLiteral("POWIEDZ SŁOWO"));
    QCOMPARE(ui.BMieszaj->text(), QStringLiteral("@")); // a sign, the same in every language
    QVERIFY(w->UchwytDoEtyk(tile)->accessibleName().startsWith(QStringLiteral("LITERA ")));
    switchTo(false);
    QCOMPARE(texts(w), polish);

    // The translated count is no hint: the hint button shows the word, in Polish, and the
    // word stays when the language changes.
    switchTo(true);
    w->BPodpowiedzClick();
    QCOMPARE(w->windowTitle(), rules::hintIndent() + QStringLiteral("kot"));
    QCOMPARE(ui.LPodp->text(), QStringLiteral("kot"));
    switchTo(false);
    QCOMPARE(w->windowTitle(), rules::hintIndent() + QStringLiteral("kot"));
}

// Catches the form's texts, the code-set names and the program line of the text box left
// in the old language, and the link not put back to its Polish place.
void GameLanguageTest::aboutWindowFollowsTheLanguage()
{
    TFOprogramie* about = aboutWindow(game->window());
    about->show();
    const QStringList polish = texts(about);
    const QRect link = about->LWebLink->geometry();
    QVERIFY(about->Memo1->toPlainText().startsWith(QStringLiteral("Klockomania ")));

    switchTo(true);
    QCOMPARE(about->windowTitle(), QStringLiteral("  O PROGRAMIE..."));
    QCOMPARE(about->LWebLink->text(), QStringLiteral("POMOC I LICENCJE"));
    QCOMPARE(about->LWebLink->accessibleName(), QStringLiteral("POMOC I LICENCJE"));
    QCOMPARE(about->Button1->accessibleDescription(), QStringLiteral("ZAMYKA OKNO"));
    const QStringList lines = about->Memo1->toPlainText().split(QLatin1Char('\n'));
    QVERIFY2(lines.first().startsWith(QStringLiteral("KLOCKOMANIA ")), qPrintable(lines.first()));
    QVERIFY(!lines.first().contains(QStringLiteral("(TYTUŁ)")));
    QVERIFY(
        lines.contains(QStringLiteral("KORZYSTANIE Z PROGRAMU OZNACZA PRZYJĘCIE TEGO WARUNKU.")));

    switchTo(false);
    QCOMPARE(texts(about), polish);
    QCOMPARE(about->LWebLink->geometry(), link);
}

// Catches the page's captions, radio captions with their numbers, and its tab title in
// "Więcej ustawień" left in the old language.
void GameLanguageTest::touchPageFollowsTheLanguage()
{
    MoreSettingsWindow* more = FParametry->moreSettings();
    auto* page = more->findChild<TouchPage*>();
    QVERIFY(page);
    auto* tabs = more->findChild<QTabWidget*>();
    QVERIFY(tabs && tabs->indexOf(page) >= 0);
    const QStringList polish = texts(page);
    QCOMPARE(tabs->tabText(tabs->indexOf(page)), QStringLiteral("Dotyk i przełączniki"));
    QCOMPARE(page->RBKrok[0]->text(), QStringLiteral("1 s"));
    QCOMPARE(page->RBPrzytrzymanie[1]->text(), QStringLiteral("0,3 s"));

    switchTo(true);
    QCOMPARE(tabs->tabText(tabs->indexOf(page)), QStringLiteral("DOTYK I PRZEŁĄCZNIKI"));
    QCOMPARE(page->CBTablica->accessibleName(), QStringLiteral("TRYB TABLICY"));
    QCOMPARE(page->RBKrok[0]->text(), QStringLiteral("1 S"));
    QCOMPARE(page->RBPrzytrzymanie[1]->accessibleName(), QStringLiteral("PRZYTRZYMANIE 0,3 S"));
    QVERIFY(texts(page).contains(QStringLiteral(".title=PRZEŁĄCZNIKI")));
    // The chosen keys are settings, not captions: they stay what they were.
    QCOMPARE(page->switchOptions().selectKey, int(Qt::Key_Space));

    switchTo(false);
    QCOMPARE(texts(page), polish);
    QCOMPARE(tabs->tabText(tabs->indexOf(page)), QStringLiteral("Dotyk i przełączniki"));
}

QTEST_MAIN(GameLanguageTest)
#include "test_game_language.moc"
