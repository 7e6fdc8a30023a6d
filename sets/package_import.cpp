/*
 * Wraps importSet in dialogs: its questions about clashes go to the platform's choice box, and its
 * result is told in one error or information message. openPackageFromDesktop settles the folder
 * first, then goes the same way.
 */
#include "sets/package_import.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sets {

namespace {

// The context this file's texts are translated in.
struct PackageImport {
    Q_DECLARE_TR_FUNCTIONS(PackageImport)
};

} // namespace

ImportResult importPackageAsking(QWidget* parent, const QString& package, const QString& folder)
{
    platform::Platform& system = platform::current();
    // The order matters: the switch below reads the answer as an index into this list, 0 for keep,
    // 1 for replace, 2 for both.
    const QStringList choices {PackageImport::tr("Zostaw obecne"),
        PackageImport::tr("Zastąp nowymi"), PackageImport::tr("Zachowaj oba")};
    const AskClash ask = [&](const QString& question) {
        switch (system.askChoice(parent, PackageImport::tr("Zestaw słów"), question, choices)) {
        case 1:
            return Clash::Replace;
        case 2:
            return Clash::Both;
        default: // closed without an answer: nothing is replaced
            return Clash::Keep;
        }
    };
    const ImportResult result = importSet(package, folder, ask);
    // With an error set, the error dialog is the only message shown.
    if (!result.error.isEmpty()) {
        system.errorDialog(parent, result.error);
        return result;
    }
    // An empty setFile means that the set's list has no file in the folder from this import; the
    // pictures are counted in written.
    QString text = result.setFile.isEmpty()
        ? PackageImport::tr("Zestawu nie dodano.")
        : PackageImport::tr(
            "Zestaw przyjęto do katalogu „%1” (plik „%2”, nowych lub zastąpionych plików: %3).")
              .arg(QDir::toNativeSeparators(folder), result.setFile)
              .arg(result.written.size());
    if (!result.notes.isEmpty())
        text += QStringLiteral("\n\n") + result.notes.join(QLatin1Char('\n'));
    system.messageBox(
        parent, PackageImport::tr("Zestaw słów"), text, platform::MessageIcon::Information);
    return result;
}

QString openPackageFromDesktop(QWidget* parent, const QString& package, const QString& gameFolder)
{
    QString folder = gameFolder;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable()) {
        // The parent is asked only when the game's folder is missing or read-only. Closing the
        // chooser ends the import before the package is opened, with no message.
        folder = platform::current().chooseFolder(parent, QDir::homePath());
        if (folder.isEmpty())
            return {};
    }
    const ImportResult result = importPackageAsking(parent, package, folder);
    return result.error.isEmpty() ? folder : QString();
}

} // namespace sets
