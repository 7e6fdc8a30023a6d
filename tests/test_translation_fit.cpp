// Every caption fits its control, in Polish and in each translation, on the screens of the
// window-fitting table: a label's or button's text no wider than the room the style gives
// it, a wrapped or rich label no taller than the label, a group box's title and every tab's
// text whole. Each window is built and shown as the program lays it out for that screen.

#include "tests/support/all_windows.h"
#include "tests/support/window_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QtMath>
#include <QtTest>

#include <memory>

using fixtures::AllWindows;
using fixtures::BuiltWindow;

namespace {

// The text a control shows: "&" marks the mnemonic, "&&" is an ampersand.
QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

struct Overflow {
    QString object;
    QString text;
    int needed = 0;
    int room = 0;
    QString what; // "width", "height", "tab"
};

void check(QList<Overflow>& out, const QString& object, const QString& text, int needed, int room,
    const char* what)
{
    if (needed > room)
        out.append({object, text, needed, room, QString::fromLatin1(what)});
}

void checkLabel(QList<Overflow>& out, const QString& object, const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QRect room = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich || label->wordWrap()) {
        // Laid out as the label lays it out: on its own width when it wraps.
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(label->font());
        if (rich)
            doc.setHtml(text);
        else
            doc.setPlainText(text);
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        check(out, object, text, qCeil(doc.idealWidth()), room.width(), "width");
        if (label->wordWrap())
            check(out, object, text, label->heightForWidth(label->width()), label->height(),
                "height");
        return;
    }
    const QString shown = label->buddy() ? shownText(text) : text;
    check(out, object, text, widestLine(label->fontMetrics(), shown), room.width(), "width");
}

void checkButton(QList<Overflow>& out, const QString& object, const QAbstractButton* button)
{
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return;
    const QFontMetrics fm = button->fontMetrics();
    int needed = widestLine(fm, text);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle* style = button->style();
    QRect room;
    if (qobject_cast<const QCheckBox*>(button)) {
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (qobject_cast<const QRadioButton*>(button)) {
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        room = tool->contentsRect();
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
            needed += tool->iconSize().width();
    } else {
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
    }
    check(out, object, button->text(), needed, room.width(), "width");
}

void checkGroupBox(QList<Overflow>& out, const QString& object, const QGroupBox* box)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The style sizes the title's place to the text: it is cut where it passes the box.
    check(out, object, box->title(), label.right() + 1, box->width(), "width");
}

void checkTabs(QList<Overflow>& out, const QString& object, const QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        // A tab's text wider than its place on the tab is elided; a tab past the bar's end
        // is scrolled away.
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = tab;
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        check(out, object, bar->tabText(i),
            bar->fontMetrics().horizontalAdvance(shownText(bar->tabText(i))), room.width(), "tab");
        check(out, object, bar->tabText(i), tab.right() + 1, bar->width(), "tab");
    }
}

// Where the Polish layout itself is too tight on a small screen (the settings window drawn
// smaller as one): a translation may take no more than the Polish text overflows there.
struct KnownOverflow {
    const char* window;
    const char* object;
    QSize screen;
    int pixels;
};
const KnownOverflow kPolishOverflows[] = {
    {"TFParametry", "GroupBox6/RBOkrzyk", QSize(800, 600), 4},
};

int excused(const QString& window, const QString& object, QSize screen)
{
    for (const KnownOverflow& k : kPolishOverflows)
        if (window == QLatin1String(k.window) && object == QLatin1String(k.object)
            && screen == k.screen)
            return k.pixels;
    return 0;
}

QList<Overflow> overflowsOf(const AllWindows& all, const BuiltWindow& window)
{
    QList<Overflow> out;
    for (const QWidget* w : all.widgetsOf(window)) {
        if (!w->isVisibleTo(window.root) || w->width() <= 0)
            continue;
        const QString object = fixtures::objectPath(w, window.root);
        // The sample letter is drawn at the tiles' size whatever the window's: a letter of
        // the word, not a caption.
        if (window.name == QLatin1String("TFParametry") && object == QLatin1String("LLitera"))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            checkLabel(out, object, label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            checkButton(out, object, button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            checkGroupBox(out, object, box);
        else if (const auto* bar = qobject_cast<const QTabBar*>(w))
            checkTabs(out, object, bar);
    }
    return out;
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
};

void TranslationFitTest::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    // The smallest and the largest screen of the fitting table, and the common ones between.
    const QList<QSize> screens {
        QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440)};
    for (const char* language : {"pl", "uk", "en"})
        for (const QSize& s : screens)
            QTest::addRow("%s %dx%d", language, s.width(), s.height())
                << QString::fromLatin1(language) << s;
}

// Catches: a translated caption longer than its control (cut off at its right edge or
// bottom), a tab's title elided, a window that does not grow or wrap for a longer language.
void TranslationFitTest::captionsFit()
{
    QFETCH(QString, language);
    QFETCH(QSize, screen);

    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    if (language != QLatin1String("pl")) {
        const QString dir = QStringLiteral(KLOCKO_TRANSLATIONS_DIR);
        program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral("klockomania_") + language, dir))
            QSKIP(qPrintable(QStringLiteral("no %1/klockomania_%2.qm: build the target "
                                            "\"translations\" to check this language")
                                 .arg(dir, language)));
        QCoreApplication::installTranslator(program.get());
        qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.get());
    }

    QStringList failures;
    {
        AllWindows all(screen);
        for (const BuiltWindow& window : all.windows()) {
            QSet<QString> seen;
            const auto collect = [&] {
                for (const Overflow& o : overflowsOf(all, window)) {
                    if (o.needed - o.room <= excused(window.name, o.object, screen))
                        continue;
                    const QString line
                        = QStringLiteral("%1 / %2 (%3, %4x%5): \"%6\" needs %7 px of %8, has %9")
                              .arg(window.name, o.object, language)
                              .arg(screen.width())
                              .arg(screen.height())
                              .arg(o.text, QString::number(o.needed), o.what,
                                  QString::number(o.room));
                    if (!seen.contains(line)) {
                        seen.insert(line);
                        failures << line;
                    }
                }
            };
            collect();
            // Each page of a window with tabs, shown in turn.
            for (QTabWidget* tabs : window.root->findChildren<QTabWidget*>()) {
                const int was = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    collect();
                }
                tabs->setCurrentIndex(was);
            }
        }
    }
    if (program)
        QCoreApplication::removeTranslator(program.get());
    if (qt)
        QCoreApplication::removeTranslator(qt.get());
    QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TranslationFitTest)
#include "test_translation_fit.moc"
