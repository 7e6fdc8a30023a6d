// The settings window's picture folder: taking a folder typed, chosen or reread, its list
// and count, and the check of its pictures' names.

#include "game/catalogue_reread.h"
#include "game/game_seam.h"
#include "game/game_state.h"
#include "game/name_check.h"
#include "game/word_rules.h"
#include "gate/site_settings.h"
#include "platform/data_paths.h"
#include "platform/platform.h"
#include "platform/sound_probe.h"
#include "sets/set_choice_page.h"
#include "settings/levels_page.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "sound/sound_rules.h"
#include "teach/teaching_page.h"
#include "widgets/accessibility.h"
#include "widgets/dialog_fit.h"
#include "widgets/form_fonts.h"
#include "widgets/window_scale.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

void TFParametry::fillListBox()
{
    QStringList names;
    names.reserve(FileListBox1.count());
    for (const QByteArray& name : FileListBox1.items())
        names.append(QString::fromUtf8(name));
    ListBox1->clear();
    ListBox1->addItems(names);
}

void TFParametry::showCount(const QString& text)
{
    LCount->setText(text);
    LCount->resize(std::max(13, LCount->sizeHint().width()), LCount->height());
    Label5->move(LCount->x() + LCount->width(), Label5->y());
}

void TFParametry::applyTypedFolder()
{
    m_folderTyping->stop();
    DEKatalog->setModified(false);
    DEKatalogChange();
}

bool TFParametry::adoptListedFolder(const PictureCatalogue& list)
{
    const int n = list.count();
    if (n < 1 && list.undecodableNames().isEmpty())
        return false;
    // The folder the list was read from, whatever the edit's spelling of it ("" is the
    // working folder for the list, so it must be for the pictures too).
    if (n >= 1)
        Shared.PicturesDir = QDir(list.directory()).absolutePath() + QLatin1Char('/');
    return true;
}

bool TFParametry::takeListedFolder()
{
    showCount(QString::number(FileListBox1.count()));
    if (!adoptListedFolder(FileListBox1)) {
        ListBox1->clear();
        platform::current().errorDialog(
            this, tr("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !"));
        BOK->setEnabled(false);
        return false;
    }
    BOK->setEnabled(true);
    fillListBox();
    ValidatePictureNames();
    return true;
}

void TFParametry::DEKatalogChange()
{
    const QString folder = DEKatalog->text();
    FolderChanged = FileListBox1.directory() != folder;
    FileListBox1.setDirectory(folder);
    if (!takeListedFolder())
        return;
    // The picture drawn ahead belonged to the folder before (none is drawn while this
    // window is still being built).
    if (FParametry.built() == this)
        gameWindow()->choosePictureAhead();
}

bool TFParametry::rereadCatalogue()
{
    const QByteArray shown = FileListBox1.currentItem();
    const QList<QByteArray> before = FileListBox1.items();
    FileListBox1.reread();
    // Shown pictures are remembered by place in the list; the places have moved.
    Shared.ShownPictures
        = workshop::followShown(before, Shared.ShownPictures, FileListBox1.items());
    Shared.LastPicture = workshop::followIndex(before, Shared.LastPicture, FileListBox1.items());
    if (!takeListedFolder())
        return false;
    FileListBox1.setItemIndex(
        workshop::followIndex(before, before.indexOf(shown), FileListBox1.items()));
    return !shown.isEmpty() && FileListBox1.currentItem() == shown;
}

void TFParametry::usePictureFolder(const QString& folder)
{
    const QByteArray shown = FileListBox1.currentItem();
    DEKatalog->setText(folder);
    FileListBox1.setItemIndex(FileListBox1.items().indexOf(shown));
    emit pictureFolderSwitched();
}

QString TFParametry::nameRefusal(PictureCatalogue& list)
{
    const int n = list.count();
    for (int i = 0; i < n; ++i) {
        list.setItemIndex(i);
        const QByteArray word = rules::composedWord(rules::wordOfFileName(list.currentItem()));
        switch (rules::checkWord(word)) {
        case rules::NameProblem::ForbiddenChar:
            return rules::forbiddenCharMessage(rules::readableWord(QString::fromUtf8(word)));
        case rules::NameProblem::TooLong:
            return rules::tooLongMessage(QString::fromUtf8(word), rules::wordCharCount(word));
        case rules::NameProblem::None:
            break;
        }
    }
    // A name that is not UTF-8 cannot be dealt as letters; the parent is told which file.
    if (!list.undecodableNames().isEmpty()) {
        const QByteArray word = rules::wordOfFileName(list.undecodableNames().first());
        return rules::notUtf8Message(QString::fromUtf8(word));
    }
    return {};
}

void TFParametry::ValidatePictureNames()
{
    const QString refusal = nameRefusal(FileListBox1);
    if (refusal.isEmpty())
        return;
    platform::current().messageBox(
        this, QStringLiteral("Klockomania"), refusal, platform::MessageIcon::Warning);
    platform::current().exitProcess(0);
}

void TFParametry::DEKatalogBrowseClick()
{
    const QString chosen = platform::current().chooseFolder(this, DEKatalog->text());
    if (!chosen.isEmpty())
        DEKatalog->setText(chosen);
}
