/*
 * Collects the texts a widget shows, each under a path that can be compared between runs, and
 * switches the program's language so that the same widgets can be read again. textsOf asks
 * objectPath for the widget's path, then tries the widget against the Qt classes that carry texts
 * of their own, and empty texts are dropped on the way. It handles one widget at a time, so the
 * caller walks the children. SwitchedLanguage changes the translators of the whole application,
 * and translatedNow answers from whatever is installed at that moment.
 */
#include "tests/support/window_texts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>

namespace fixtures {

namespace {

// The number counts earlier unnamed siblings of exactly the same class, so it follows the order of
// creation: a QLabel named "a", an unnamed QLabel, a QPushButton and another unnamed QLabel give
// a, QLabel#0, QPushButton#0 and QLabel#1. Inserting an unnamed sibling shifts the numbers after
// it.
QString segment(const QObject* o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    // Unnamed: its class and its place among the siblings of that class.
    const QObject* parent = o->parent();
    // Stays 0 for an object without a parent.
    int n = 0;
    if (parent) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == o)
                break;
            if (sibling->objectName().isEmpty()
                && qstrcmp(sibling->metaObject()->className(), o->metaObject()->className()) == 0)
                ++n;
        }
    }
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#')
        + QString::number(n);
}

void add(QList<ShownText>& out, const QString& path, const QString& property, const QString& text)
{
    if (!text.isEmpty())
        out.append({path, property, text});
}

} // namespace

// Climbs from the object to the root, putting each segment in front. If the root is not among its
// ancestors, the climb ends at the topmost object, which is then part of the path.
QString objectPath(const QObject* object, const QObject* root)
{
    QStringList parts;
    for (const QObject* o = object; o && o != root; o = o->parent())
        parts.prepend(segment(o));
    return parts.isEmpty() ? QStringLiteral(".") : parts.join(QLatin1Char('/'));
}

// The class checks are not exclusive: a QSpinBox passes both the QAbstractSpinBox and the QSpinBox
// one. What a user typed into a line edit is left out; just its placeholder is read.
QList<ShownText> textsOf(const QWidget* w, const QWidget* root)
{
    QList<ShownText> out;
    const QString path = objectPath(w, root);
    // A title is read for the root even when it is no window of its own, and for a separate window
    // met below it.
    if (w == root || w->isWindow())
        add(out, path, QStringLiteral("windowTitle"), w->windowTitle());
    if (const auto* label = qobject_cast<const QLabel*>(w))
        add(out, path, QStringLiteral("text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        add(out, path, QStringLiteral("text"), button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        add(out, path, QStringLiteral("title"), group->title());
    if (const auto* menu = qobject_cast<const QMenu*>(w))
        add(out, path, QStringLiteral("title"), menu->title());
    add(out, path, QStringLiteral("toolTip"), w->toolTip());
    add(out, path, QStringLiteral("statusTip"), w->statusTip());
    add(out, path, QStringLiteral("whatsThis"), w->whatsThis());
    add(out, path, QStringLiteral("accessibleName"), w->accessibleName());
    add(out, path, QStringLiteral("accessibleDescription"), w->accessibleDescription());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        add(out, path, QStringLiteral("placeholderText"), edit->placeholderText());
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w)) {
        add(out, path, QStringLiteral("placeholderText"), edit->placeholderText());
        // A read-only memo is a caption; an editable one holds what the adult typed.
        if (edit->isReadOnly())
            add(out, path, QStringLiteral("plainText"), edit->toPlainText());
    }
    if (const auto* edit = qobject_cast<const QTextEdit*>(w)) {
        add(out, path, QStringLiteral("placeholderText"), edit->placeholderText());
        if (edit->isReadOnly())
            add(out, path, QStringLiteral("plainText"), edit->toPlainText());
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        add(out, path, QStringLiteral("specialValueText"), spin->specialValueText());
    if (const auto* spin = qobject_cast<const QSpinBox*>(w)) {
        add(out, path, QStringLiteral("prefix"), spin->prefix());
        add(out, path, QStringLiteral("suffix"), spin->suffix());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        add(out, path, QStringLiteral("placeholderText"), combo->placeholderText());
        for (int i = 0; i < combo->count(); ++i)
            add(out, path, QStringLiteral("item[%1]").arg(i), combo->itemText(i));
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add(out, path, QStringLiteral("tabText[%1]").arg(i), tabs->tabText(i));
            add(out, path, QStringLiteral("tabToolTip[%1]").arg(i), tabs->tabToolTip(i));
        }
    }
    // A header has no model until its view is given one, and the counts below need it.
    if (const auto* header = qobject_cast<const QHeaderView*>(w); header && header->model()) {
        const Qt::Orientation o = header->orientation();
        const int n
            = o == Qt::Horizontal ? header->model()->columnCount() : header->model()->rowCount();
        // Row numbers are no text; column titles are.
        if (o == Qt::Horizontal)
            for (int i = 0; i < n; ++i)
                add(out, path, QStringLiteral("header[%1]").arg(i),
                    header->model()->headerData(i, o).toString());
    }
    // An action belongs to each widget it was added to, so it may be listed under several of them.
    // A submenu's title likewise appears as the menu's title and as the text of its entry in the
    // parent.
    const QList<QAction*> actions = w->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QAction* a = actions[i];
        if (a->isSeparator())
            continue;
        // The index counts separators too: an entry, a separator and an entry give action[0] and
        // action[2].
        const QString actionPath = path + QStringLiteral("/action[%1]").arg(i);
        add(out, actionPath, QStringLiteral("text"), a->text());
        // A hint set of its own, not the text it falls back to.
        if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&')))
            add(out, actionPath, QStringLiteral("toolTip"), a->toolTip());
        add(out, actionPath, QStringLiteral("statusTip"), a->statusTip());
        add(out, actionPath, QStringLiteral("whatsThis"), a->whatsThis());
    }
    return out;
}

SwitchedLanguage::SwitchedLanguage(const QString& qmFile)
{
    // A catalogue that does not load is never installed, and m_on stays false, so switchBack has
    // nothing to undo.
    m_on = m_translator.load(qmFile) && QCoreApplication::installTranslator(&m_translator);
    // Qt posts the change to the windows; sending just this event type now lets them retranslate
    // before the constructor returns, without running other queued events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Takes the translator out of the application before the member is destroyed.
SwitchedLanguage::~SwitchedLanguage()
{
    switchBack();
}

// Can be called early and more than once: a second call, or the destructor after it, finds m_on
// false and sends no further language change.
bool SwitchedLanguage::switchBack()
{
    if (!m_on)
        return false;
    m_on = false;
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

// The context must be the one the text is translated under, or the lookup falls back to the source
// text and the result is empty. A translation spelled the same as the Polish, as "OK" may be, also
// gives an empty string.
QString translatedNow(const char* context, const char* polish)
{
    const QString text = QCoreApplication::translate(context, polish);
    return text == QString::fromUtf8(polish) ? QString() : text;
}

} // namespace fixtures
