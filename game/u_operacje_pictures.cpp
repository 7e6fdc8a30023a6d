// The game window's picture choice: the next picture (drawn one ahead so that it is
// decoded in time), and going on when the folder changes under the game.

#include "game/game_access.h"
#include "game/hint_placement.h"
#include "game/hyphenation.h"
#include "game/picture_choice.h"
#include "game/settings_seam.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "game/window_fit.h"
#include "game/word_rules.h"
#include "gate/kiosk.h"
#include "platform/platform.h"
#include "platform/sound_probe.h"
#include "sound/sound_rules.h"
#include "sound/syllable_sounds.h"
#include "sound/u_pudlo.h"
#include "widgets/builtin_images.h"
#include "widgets/form_fonts.h"
#include "widgets/window_scale.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QShortcut>
#include <chrono>

void TFOperacje::ChooseNextPicture()
{
    PictureCatalogue& list = gameSettings().catalogue();
    const int n = list.count();
    const bool noRepeat = gameSettings().noRepeat();
    // Drawn when the puzzle before was dealt, unless the folder or the mode changed since.
    // A chosen child's scheduler may choose; else the picture drawn ahead.
    const int chosen = m_pictureChooser ? m_pictureChooser() : -1;
    int i = chosen >= 0 ? chosen
                        : m_pictureAhead.take(list.directory(), n, noRepeat, Shared.ShownPictures,
                            Shared.LastPicture, Random);
    // A kiosk never ends the game by itself: every picture shown, a new round starts.
    if (noRepeat && i < 0 && gate::Kiosk::instance()) {
        Shared.ShownPictures.clear();
        i = m_pictureAhead.take(
            list.directory(), n, noRepeat, Shared.ShownPictures, Shared.LastPicture, Random);
    }
    if (noRepeat && i < 0) {
        platform::current().messageBox(this, QStringLiteral("Klockomania"),
            tr("Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\r\n"
               "Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\r\n"
               "opcję  'Nie powtarzaj obrazków'  w Ustawieniach."),
            platform::MessageIcon::Information);
        platform::current().exitProcess(0);
        return;
    }
    list.setItemIndex(i);
    if (pictureFolderChanged())
        return;
    // An empty folder in repeat mode: no picture and no tiles, the game waits for a folder.
    const QByteArray fileName = list.currentItem();
    LetterCount = CountLetters(rules::composedWord(NazwaUcieta(fileName)));
    m_unitCount = -1;
    if (fileName.isEmpty())
        return;
    ui->Image1->load(Shared.PicturesDir + QString::fromUtf8(fileName));
    DealTiles(fileName);
    emit puzzleDealt();
    choosePictureAhead();
}

void TFOperacje::choosePictureAhead()
{
    const PictureCatalogue& list = gameSettings().catalogue();
    m_pictureAhead.draw(list.directory(), list.count(), gameSettings().noRepeat(),
        Shared.ShownPictures, Shared.LastPicture, Random);
    if (m_pictureAhead.index >= 0)
        ui->Image1->prepare(
            Shared.PicturesDir + QString::fromUtf8(list.item(m_pictureAhead.index)));
}

void TFOperacje::prepareFirstPicture()
{
    Shared.ShownPictures.clear();
    Random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    choosePictureAhead();
}

bool TFOperacje::pictureFolderChanged()
{
    PictureCatalogue& list = gameSettings().catalogue();
    const QByteArray fileName = list.currentItem();
    if (fileName.isEmpty() || QFileInfo::exists(Shared.PicturesDir + QString::fromUtf8(fileName)))
        return false;
    // The folder was removed, renamed or emptied, or pictures were taken out of it, while
    // the game ran: go on with what is left, or tell the parent there is nothing left.
    list.refresh();
    Shared.ShownPictures.clear();
    Shared.LastPicture = -1;
    if (list.count() > 0) {
        ChooseNextPicture();
        return true;
    }
    LetterCount = 0;
    platform::current().messageBox(this, QStringLiteral("Klockomania"),
        tr("Katalog z obrazkami zniknął albo nie ma w nim już obrazków JPG:\r\n\r\n%1\r\n\r\n"
           "Wybierz inny katalog w Ustawieniach.")
            .arg(QDir::toNativeSeparators(list.directory())),
        platform::MessageIcon::Warning);
    return true;
}
