// The workshop and the word sets change language with their windows open: a translator
// that marks every text it gives shows which texts went through the translation system
// and were set again, and taking it away must bring back the Polish byte for byte.

#include "pictures/picture_export.h"
#include "sets/set_builder.h"
#include "sets/set_choice_page.h"
#include "sets/word_filter.h"
#include "sets/word_set.h"
#include "tests/support/fixtures.h"
#include "workshop/folder_changes.h"
#include "workshop/thumbnail_loader.h"
#include "workshop/word_check.h"
#include "workshop/workshop_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTranslator>
#include <QtTest>

using fixtures::Workspace;

namespace {

const QString kMark = QStringLiteral("⟦");

// Gives every text back with a mark in front, placeholders kept.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return source && *source ? kMark + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

// Every text a person reads in a window, by widget and property. Texts that are not
// translated by design (the words of a list, file names) are kept apart in `names`, so
// that they are compared after the switch back but never asked to carry the mark.
struct Texts {
    QMap<QString, QString> readable;
    QMap<QString, QString> names;
};

bool isAName(const QString& text)
{
    // A set's file or a spelling pair: letters that are the same in every language.
    return text.endsWith(QStringLiteral(".zestaw")) || text.contains(QLatin1Char('/'));
}

// A widget of the window by its name, or by its class and place where it has none.
QString keyOf(QWidget* top, QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const qsizetype at = w == top ? 0 : top->findChildren<QWidget*>().indexOf(w) + 1;
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#')
        + QString::number(at);
}

Texts textsOf(QWidget* top)
{
    Texts out;
    QList<QWidget*> all {top};
    all += top->findChildren<QWidget*>();
    for (QWidget* w : all) {
        const QString key = keyOf(top, w);
        const auto add = [&out, &key](const char* what, const QString& text, bool name = false) {
            if (!text.isEmpty())
                (name ? out.names : out.readable)
                    .insert(key + QLatin1Char('/') + QLatin1String(what), text);
        };
        add("name", w->accessibleName());
        add("description", w->accessibleDescription());
        add("tip", w->toolTip());
        if (w->isWindow())
            add("title", w->windowTitle());
        if (auto* l = qobject_cast<QLabel*>(w))
            add("text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add("text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add("text", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            add("placeholder", e->placeholderText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int n = 0; n < c->count(); ++n)
                add(qPrintable(QStringLiteral("item%1").arg(n)), c->itemText(n),
                    isAName(c->itemText(n)));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int n = 0; n < list->count(); ++n) {
                const QListWidgetItem* it = list->item(n);
                // The word on its first line, then the marks under it.
                add(qPrintable(QStringLiteral("item%1").arg(n)),
                    it->text().section(QLatin1Char('\n'), 0, 0), true);
                add(qPrintable(QStringLiteral("item%1/marks").arg(n)),
                    it->text().section(QLatin1Char('\n'), 1));
                add(qPrintable(QStringLiteral("item%1/tip").arg(n)), it->toolTip());
                add(qPrintable(QStringLiteral("item%1/name").arg(n)),
                    it->data(Qt::AccessibleTextRole).toString());
            }
    }
    return out;
}

void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

class WorkshopLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workshopFollowsTheLanguage_data();
    void workshopFollowsTheLanguage();
    void setBuilderFollowsTheLanguage();
    void setChoicePageFollowsTheLanguage();
    void messagesFollowTheLanguage();

private:
    // Switches to the marking translator and back, checking the window each way; `shown`
    // is a widget whose state-dependent text must be among the marked ones.
    void switchAndBack(QWidget* window, QWidget* shown);
    QTemporaryDir m_dataHome;
};

void WorkshopLanguageTest::initTestCase()
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void WorkshopLanguageTest::switchAndBack(QWidget* window, QWidget* shown)
{
    const Texts polish = textsOf(window);
    const QString shownKey = keyOf(window, shown) + QStringLiteral("/text");
    QVERIFY2(polish.readable.contains(shownKey), qPrintable(shownKey));
    QVERIFY(!polish.readable.value(shownKey).contains(kMark));

    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    auto removed = qScopeGuard([&marking] {
        QCoreApplication::removeTranslator(&marking);
        deliverLanguageChange();
    });
    deliverLanguageChange();
    const Texts other = textsOf(window);
    for (auto it = polish.readable.cbegin(); it != polish.readable.cend(); ++it)
        QVERIFY2(other.readable.value(it.key()).contains(kMark),
            qPrintable(it.key() + QStringLiteral(": ") + other.readable.value(it.key())));
    QCOMPARE(other.names, polish.names);

    removed.dismiss();
    QCoreApplication::removeTranslator(&marking);
    deliverLanguageChange();
    const Texts back = textsOf(window);
    QCOMPARE(back.readable, polish.readable);
    QCOMPARE(back.names, polish.names);
}

void WorkshopLanguageTest::workshopFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing chosen") << QStringLiteral("none") << QStringLiteral("LPodglad");
    QTest::newRow("a word chosen") << QStringLiteral("chosen") << QStringLiteral("LNagranie");
    QTest::newRow("a new picture with a refused word")
        << QStringLiteral("pending") << QStringLiteral("LPowod");
    QTest::newRow("the folder gone") << QStringLiteral("missing") << QStringLiteral("LKatalog");
}

void WorkshopLanguageTest::workshopFollowsTheLanguage()
{
    // Catches a text set once in code and left in Polish, a state-dependent line (the
    // recording's, the verdict's, the grid's marks) not rebuilt, and a picture preview
    // wiped by the form's own captions.
    QFETCH(QString, state);
    QFETCH(QString, shown);
    RecordingPlatform sys;
    Workspace ws;
    const QString folder = ws.zasoby();
    fixtures::writeJpeg(folder + QStringLiteral("/kot.jpg"), QSize(200, 150));
    fixtures::writeJpeg(folder + QStringLiteral("/pies.jpg"));
    const bool missing = state == QStringLiteral("missing");
    WorkshopWindow w(missing ? folder + QStringLiteral("/nie ma") : folder);
    QSignalSpy thumbs(w.thumbnails(), &workshop::ThumbnailLoader::requestFinished);
    if (!missing)
        QVERIFY(thumbs.wait(10'000));
    const bool chosen = state == QStringLiteral("chosen");
    if (chosen) {
        w.LWObrazki->setCurrentItem(w.itemOf("kot"));
        QCOMPARE(w.selectedWord(), QByteArray("kot"));
        QVERIFY(!w.LPodglad->pixmap().isNull());
    }
    if (state == QStringLiteral("pending")) {
        QVERIFY(w.addPicture(QImage(40, 30, QImage::Format_RGB32)));
        w.ESlowo->setText(QStringLiteral("kot 2"));
    }
    switchAndBack(&w, w.findChild<QWidget*>(shown));
    if (chosen)
        QVERIFY(!w.LPodglad->pixmap().isNull());
}

void WorkshopLanguageTest::setBuilderFollowsTheLanguage()
{
    // Catches the filter list, the form's labels or the status line left in Polish, and a
    // chosen filter lost when its caption changes.
    RecordingPlatform sys;
    Workspace ws;
    const QString folder = ws.zasoby();
    for (const char* word : {"szafa", "kot"})
        fixtures::writeJpeg(
            folder + QLatin1Char('/') + QString::fromUtf8(word) + QStringLiteral(".jpg"));
    SetBuilderWindow b(folder);
    b.nameEdit()->setText(QStringLiteral("Głoska sz"));
    b.setTicked("szafa", true);
    b.saveButton()->click();
    QVERIFY(b.statusLine()->text().startsWith(QStringLiteral("Zapisano")));
    b.setTicked("szafa", false); // a ticked word would stay in sight whatever the filter
    b.filterBox()->setCurrentText(QStringLiteral("sz na początku"));
    QCOMPARE(b.shownWords(), QList<QByteArray> {"szafa"});
    switchAndBack(&b, b.statusLine());

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    deliverLanguageChange();
    b.filterBox()->setCurrentIndex(0);
    b.filterBox()->setCurrentText(kMark + QStringLiteral("sz na początku"));
    QCOMPARE(b.shownWords(), QList<QByteArray> {"szafa"});
    QCoreApplication::removeTranslator(&marking);
    deliverLanguageChange();
    QCOMPARE(b.filterBox()->currentText(), QStringLiteral("sz na początku"));
}

void WorkshopLanguageTest::setChoicePageFollowsTheLanguage()
{
    // Catches the note on the chosen set (with its count of words) left in Polish.
    QTemporaryDir dir;
    QVERIFY(sets::writeWordSetFile(
        dir.filePath(QStringLiteral("a.zestaw")), {QStringLiteral("Zwierzęta"), {"kot", "pies"}})
                .isEmpty());
    SetChoicePage page([&dir] { return dir.path(); });
    page.refresh();
    page.setList()->setCurrentRow(0);
    QCOMPARE(page.note()->text(), QStringLiteral("Zestaw „Zwierzęta”: 2 wyrazów."));
    switchAndBack(&page, page.note());
}

void WorkshopLanguageTest::messagesFollowTheLanguage()
{
    // Catches a message of the folder's rules built from Polish literals.
    QTemporaryDir dir;
    const std::function<QString()> messages[] = {
        [] { return workshop::verdictText(workshop::WordVerdict::TooLong, QStringLiteral("x")); },
        [] { return workshop::verdictText(workshop::WordVerdict::Exists, QString()); },
        [&dir] {
            QString error;
            workshop::readPictureFile(dir.filePath(QStringLiteral("brak.jpg")), 100, &error);
            return error;
        },
        [&dir] { return workshop::renameWord(dir.path(), "brak.jpg", "kot", {}); },
        [] { return sets::parseWordSet("nie zestaw").error; },
        [] { return sets::caption(sets::wordFilters().at(0)); },
        [] { return workshop::pictureFileFilter(); },
    };
    QStringList polish;
    for (const auto& message : messages)
        polish << message();
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    for (qsizetype i = 0; i < polish.size(); ++i) {
        QVERIFY2(!polish[i].contains(kMark), qPrintable(polish[i]));
        QVERIFY2(messages[i]().startsWith(kMark), qPrintable(messages[i]()));
    }
    // The spelling pairs are letters: the same in every language.
    for (const sets::WordFilter& f : sets::wordFilters())
        if (f.label.contains(QLatin1Char('/')))
            QCOMPARE(sets::caption(f), f.label);
    QCoreApplication::removeTranslator(&marking);
    for (qsizetype i = 0; i < polish.size(); ++i)
        QCOMPARE(messages[i](), polish[i]);
}

QTEST_MAIN(WorkshopLanguageTest)
#include "test_workshop_language.moc"
