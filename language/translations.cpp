/*
 * Loads and installs the translators for the language in force, and keeps the saved choice in the
 * user's settings file. A switch loads the new translators first, then removes the old ones and
 * installs the new. One shared record holds the language and both translators, so the next switch
 * knows what to remove. The language returned may differ from the one asked for, as a missing
 * translation falls back to Polish.
 */
#include "language/translations.h"

#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace translations {

namespace {

const QString kKey = QStringLiteral("jezyk");

struct InForce {
    bool set = false;
    language::Language language = language::Language::Polish;
    QTranslator* program = nullptr; // none for Polish
    QTranslator* qt = nullptr; // Qt's own texts, when this system has them
};

InForce& inForce()
{
    static InForce state;
    return state;
}

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QSettings userFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("klockomania"),
        QStringLiteral("klockomania"));
}

void drop(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

QString savedChoice()
{
    return userFile().value(kKey).toString().trimmed();
}

void saveChoice(const QString& code)
{
    QSettings s = userFile();
    // Removing the key, rather than storing empty text, leaves no user choice behind.
    if (code.isEmpty())
        s.remove(kKey);
    else
        s.setValue(kKey, code);
    s.sync();
}

language::Language current()
{
    return inForce().language;
}

QString folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return datapaths::locate(datapaths::Item::Translations);
}

void setFolder(const QString& folder)
{
    folderOverride() = folder;
}

language::Language use(language::Language wanted)
{
    InForce& state = inForce();
    // The record starts out as Polish with nothing loaded. Without the flag, a first request for
    // Polish would return here and Qt's own texts would never be loaded.
    if (state.set && state.language == wanted)
        return wanted;
    auto* program = new QTranslator(qApp);
    if (wanted != language::Language::Polish
        && !program->load(QStringLiteral("klockomania_") + language::code(wanted), folder())) {
        qWarning().noquote() << "klockomania: no translation" << language::code(wanted) << "in"
                             << folder() << "- the texts stay Polish";
        wanted = language::Language::Polish;
    }
    if (wanted == language::Language::Polish) {
        delete program;
        program = nullptr;
        // Asked again because a failed load may just have turned the request into Polish. If
        // Polish is already in force, its translators stay.
        if (state.set && state.language == wanted)
            return wanted;
    }
    auto* qt = new QTranslator(qApp);
    if (!qt->load(QStringLiteral("qtbase_") + language::code(wanted),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Qt's texts are optional: without them the program's own translation is still installed.
        delete qt;
        qt = nullptr;
    }
    drop(state.program);
    drop(state.qt);
    if (qt)
        QCoreApplication::installTranslator(qt);
    // Qt searches the translator installed last first, so the program's texts take precedence over
    // Qt's.
    if (program)
        QCoreApplication::installTranslator(program);
    state = {true, wanted, program, qt};
    return wanted;
}

language::Language useChosen()
{
    return use(language::choose(savedChoice(), language::Environment::current()));
}

} // namespace translations
