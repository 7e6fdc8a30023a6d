// The workshop's changes to the folder: saving a picture under its word, renaming and
// removing a word, the parent's own folder, the word sets, recording a word, and closing.

#include "game/folder_rules.h"
#include "game/word_rules.h"
#include "pictures/picture_export.h"
#include "platform/data_paths.h"
#include "platform/platform.h"
#include "sets/package_import.h"
#include "sets/set_archive.h"
#include "sets/set_builder.h"
#include "widgets/accessibility.h"
#include "widgets/builtin_images.h"
#include "widgets/dialog_fit.h"
#include "widgets/window_scale.h"
#include "workshop/folder_changes.h"
#include "workshop/own_folder.h"
#include "workshop/recording_cleanup.h"
#include "workshop/thumbnail_cache.h"
#include "workshop/thumbnail_loader.h"
#include "workshop/word_recorder.h"
#include "workshop/workshop_window.h"
#include <QClipboard>
#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

using namespace workshop;

// Carries out what the parent changes in the folder and brings the window back in step afterwards.
// Saving and renaming first check the word again on a fresh listing, then change the disk, re-read
// the folder and select the word. A recording runs from BNagrajClick to stopRecording, with
// m_recordingName holding the picture it belongs to in between. The recording's line is stored as
// a function, so that retranslate can say it again in another language.
bool WorkshopWindow::wordStillAcceptable()
{
    // Read the folder again: a file may have appeared since the word was checked.
    refresh();
    // Called directly so that m_verdict and the reason come from the listing just read, not from
    // the last keystroke.
    ESlowoChange();
    if (m_verdict == WordVerdict::Acceptable)
        return true;
    // ESlowoChange has just left the reason in this label, so the dialog and the line say the
    // same.
    tell(LPowod->text());
    return false;
}

// The pending picture is given up only after its file is written, so after a refused word or a
// failed write it is still there for another try.
void WorkshopWindow::BZapiszClick()
{
    if (m_pending.isNull())
        return;
    if (!wordStillAcceptable())
        return;
    // One form of the word serves both the file's path and the selection at the end, so the
    // picture selected is the one just saved.
    const QByteArray word = savedWord(ESlowo->text());
    const QString path = picturePath(m_folder, word);
    // The word check compares words; this asks the disk about the exact path, just before writing
    // to it.
    if (QFileInfo::exists(path)) {
        tell(tr("W katalogu jest już plik %1. Nic nie zostało zmienione; wpisz inne słowo.")
                 .arg(quoted(QFileInfo(path).fileName())));
        return;
    }
    const QString error = writeWholeFile(path, savedJpeg(m_pending));
    if (!error.isEmpty()) {
        tell(error);
        return;
    }
    // Cleared before selecting: while a picture is pending, no picture counts as selected.
    m_pending = QImage();
    refresh();
    selectWord(word);
    // The word is captured by value, because the function is kept in m_recordingText and may run
    // again long after this call.
    setRecordingLine([shown = QString::fromUtf8(word)] {
        return tr("Obrazek zapisany. Teraz naciśnij „Nagraj” i powiedz słowo %1.")
            .arg(quoted(shown));
    });
}

// ---------------------------------------------------------------- rename and remove

void WorkshopWindow::BZmienNazweClick()
{
    // The file name as on disk, not the word, says what to rename. It is taken before the word
    // check, which re-reads the folder.
    const QByteArray oldName = selectedName();
    if (oldName.isEmpty())
        return;
    if (!wordStillAcceptable())
        return;
    const QByteArray newWord = savedWord(ESlowo->text());
    const QString error = renameWord(m_folder, oldName, newWord, m_effects);
    if (!error.isEmpty()) {
        tell(error);
        return;
    }
    refresh();
    selectWord(newWord);
}

void WorkshopWindow::BUsunClick()
{
    const QByteArray word = selectedWord();
    const QByteArray name = selectedName();
    if (word.isEmpty())
        return;
    // The same test that enables BUsun in updateButtons, so the button and this handler agree on
    // the last picture.
    if (!mayRemovePicture(m_catalogue.count(), isPlayedPictureName(name))) {
        tell(tr("Obrazek %1 jest ostatnim obrazkiem w katalogu; gra nie miałaby "
                "czego pokazać. Najpierw dodaj inny obrazek, potem usuń ten.")
                 .arg(quoted(QString::fromUtf8(word))));
        return;
    }
    // A recording that is also one of the game's effect sounds stays in place, so the question
    // must not promise to move it.
    const bool effect = recordingIsEffect(name);
    const QString question = effect
        ? tr("Przenieść obrazek %1 do kosza? Gra przestanie go pokazywać; z kosza "
             "można go przywrócić. Dźwięk gry %2 zostaje na miejscu.")
              .arg(
                  quoted(QString::fromUtf8(word)), quoted(QString::fromUtf8(recordingNameOf(name))))
        : tr("Przenieść obrazek %1 i jego nagranie do kosza? Gra przestanie go "
             "pokazywać; z kosza można go przywrócić.")
              .arg(quoted(QString::fromUtf8(word)));
    if (!platform::current().askYesNo(this, tr("Warsztat"), question))
        return;
    // The removal may have a question of its own to ask; it gets a way to do so with this window
    // as the parent.
    const QString error = removeWord(m_folder, name, m_effects, [this](const QString& ask) {
        return platform::current().askYesNo(this, tr("Warsztat"), ask);
    });
    if (!error.isEmpty())
        tell(error);
    // Re-read after an error too, so that the grid shows whatever is on the disk now.
    refresh();
}

void WorkshopWindow::BMojKatalogClick()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty()) {
        tell(tr("Nie można ustalić katalogu na obrazki na tym koncie."));
        return;
    }
    // The folder made at an earlier start is taken again (nothing is remembered between
    // starts, so the parent presses this once a start); else a new one gets the copies.
    const QString earlier = ownFolderPlace(pictures, [](const QString&) { return false; });
    const bool again = isUsableOwnFolder(earlier);
    // The predicate is true for a path already occupied: a file, or a folder with anything in it,
    // hidden entries included. A missing path or an empty folder may be used.
    const QString to = again ? earlier : ownFolderPlace(pictures, [](const QString& path) {
        const QFileInfo info(path);
        return info.exists()
            && (!info.isDir()
                || !QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    });
    int copied = 0;
    // A folder taken again is not copied into; `copied` then stays 0 and the message for that case
    // does not mention it.
    const QString error = again ? QString() : makeOwnFolder(m_folder, to, &copied);
    if (!error.isEmpty()) {
        tell(error);
        return;
    }
    // The old folder's watches go before m_folder changes, so that later changes there no longer
    // concern this window.
    m_watcher->removePaths(m_watcher->directories());
    m_folder = to;
    refresh();
    // Sent after the refresh, so the window already shows the new folder, and before the message,
    // which says that the game uses it.
    emit folderSwitched(to);
    const QString where = quoted(QDir::toNativeSeparators(to));
    const QString told = again
        ? tr("Gra używa od teraz twojego katalogu obrazków %1, utworzonego "
             "wcześniej; tutaj możesz dodawać, nagrywać, zmieniać i usuwać obrazki.")
              .arg(where)
        : tr("Utworzono twój katalog obrazków %1 i skopiowano do niego obrazki gry "
             "z nagraniami (obrazków: %2). Gra używa go od teraz; tutaj możesz "
             "dodawać, nagrywać, zmieniać i usuwać obrazki.")
              .arg(where)
              .arg(copied);
    platform::current().messageBox(this, tr("Warsztat"),
        told
            + tr(" Ustawienia nie są zapamiętywane: przy następnym uruchomieniu "
                 "wybierz ten katalog w ustawieniach („Wczytaj dźwięk i obrazki z "
                 "dysku”) albo naciśnij tu ten sam przycisk."),
        platform::MessageIcon::Information);
}

// ---------------------------------------------------------------- sets

void WorkshopWindow::BZestawyClick()
{
    // exec() returns only when the builder is closed, so it can live on the stack.
    SetBuilderWindow builder(m_folder, this);
    builder.exec();
}

void WorkshopWindow::BPrzyjmijZestawClick()
{
    // Asked before the file chooser, so that the parent does not pick a set that could not be
    // written here.
    if (!folderWritable()) {
        tell(tr("Do tego katalogu nie można zapisywać. Naciśnij „%1”, a potem przyjmij zestaw.")
                 .arg(BMojKatalog->text()));
        return;
    }
    const QString suffix = QString::fromUtf8(sets::kPackageSuffix);
    const QString package = platform::current().chooseFile(this, tr("Przyjmij zestaw z pliku"),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        tr("Zestaw słów z obrazkami (*%1)").arg(suffix));
    // An empty path means that the chooser was cancelled.
    if (!package.isEmpty())
        importSetPackage(package);
}

bool WorkshopWindow::importSetPackage(const QString& package)
{
    const sets::ImportResult result = sets::importPackageAsking(this, package, m_folder);
    // Done whatever the result, since an import that ended in an error may have written some files
    // already.
    refresh();
    // True needs both: no error and at least one file written. An import that wrote three pictures
    // and then failed gives false.
    return result.error.isEmpty() && !result.written.isEmpty();
}

// ---------------------------------------------------------------- recording

void WorkshopWindow::BNagrajClick()
{
    // One button starts and stops: pressed during a recording, it ends it and keeps what was said.
    if (m_recorder->isRecording()) {
        stopRecording(true);
        return;
    }
    const QByteArray word = selectedWord();
    const QByteArray name = selectedName();
    if (word.isEmpty())
        return;
    if (recordingIsEffect(name)) {
        tell(tr("Nagranie słowa %1 zastąpiłoby dźwięk gry %2. Zmień słowo obrazka, "
                "aby je nagrać.")
                 .arg(quoted(QString::fromUtf8(word)),
                     quoted(QString::fromUtf8(recordingNameOf(name)))));
        return;
    }
    // Asked before the microphone starts. The old recording stays on the disk until stopRecording
    // writes the new one, so a silent attempt leaves it as it was.
    if (QFileInfo::exists(recordingPath(m_folder, name))
        && !platform::current().askYesNo(this, tr("Warsztat"),
            tr("Słowo %1 ma już nagranie. Nagrać je od nowa? Poprzednie nagranie "
               "zostanie zastąpione nowym.")
                .arg(quoted(QString::fromUtf8(word)))))
        return;
    QString error;
    if (!m_recorder->start(&error)) {
        setRecordingLine(error);
        tell(error);
        updateButtons();
        return;
    }
    // Remembered at the start, because stopRecording writes under this name without looking at the
    // selection.
    m_recordingName = name;
    setRecordingLine([shown = QString::fromUtf8(word)] {
        return tr("Nagrywanie… Powiedz %1, potem naciśnij „Zatrzymaj”.").arg(quoted(shown));
    });
    updateButtons();
}

void WorkshopWindow::recordingInterrupted(const QString& reason)
{
    if (!m_recorder->isRecording())
        return;
    // What was said up to the interruption is kept. With `true`, every way out of stopRecording
    // sets the recording's line, which is picked up next.
    stopRecording(true);
    // The reason as it was told, then what became of the recording.
    const std::function<QString()> outcome = m_recordingText;
    // `outcome` is a copy: the new function replaces m_recordingText, and reading the member from
    // inside it would make it call itself. After a change of language the outcome is translated
    // again, while the reason stays as told.
    setRecordingLine([reason, outcome] {
        return outcome ? reason + QLatin1Char(' ') + outcome() : reason + QLatin1Char(' ');
    });
}

void WorkshopWindow::stopRecording(bool keep)
{
    // Stopped before updateButtons, which asks the recorder whether it is still running.
    const std::vector<int16_t> samples = m_recorder->stop();
    PBPoziom->setValue(0);
    updateButtons();
    if (!keep)
        return;
    // Nothing left after the cleaning means nothing audible: no file is written and an earlier
    // recording stays.
    const std::vector<int16_t> cleaned = cleanedRecording(samples);
    if (cleaned.empty()) {
        setRecordingLine([] {
            return tr("Nic nie było słychać, więc nic nie zapisano. Sprawdź mikrofon i nagraj "
                      "jeszcze raz.");
        });
        return;
    }
    const QString error
        = writeWholeFile(recordingPath(m_folder, m_recordingName), wavFileBytes(cleaned));
    if (!error.isEmpty()) {
        setRecordingLine(error);
        tell(error);
        return;
    }
    const QByteArray word = wordOfPictureName(m_recordingName);
    refresh();
    selectWord(word);
    // Samples divided by the rate give seconds: 2.5 times kRecordingRate samples are shown as
    // "2,5". The number is formatted once, with the Polish comma, and keeps it in any language.
    const QString seconds
        = QLocale(QLocale::Polish).toString(double(cleaned.size()) / kRecordingRate, 'f', 1);
    setRecordingLine([seconds] {
        return tr("Nagranie zapisane (%1 s). Możesz je odsłuchać albo nagrać od nowa.")
            .arg(seconds);
    });
}

void WorkshopWindow::BOdsluchajClick()
{
    const QByteArray name = selectedName();
    if (name.isEmpty())
        return;
    if (!platform::current().playSound(recordingPath(m_folder, name)))
        setRecordingLine([] {
            return tr("Nie można odtworzyć nagrania: brak głośników albo serwera dźwięku.");
        });
}

// ---------------------------------------------------------------- closing

void WorkshopWindow::done(int result)
{
    // However the workshop closes, a recording in progress is dropped, never half saved.
    if (m_recorder->isRecording())
        stopRecording(false);
    // The base class hides the dialog and announces its end, so the recorder has to be stopped by
    // now.
    QDialog::done(result);
}

// Only the dialog is shown here; callers that also want the error on the recording's line set it
// themselves, as stopRecording does.
void WorkshopWindow::tell(const QString& error)
{
    platform::current().errorDialog(this, error);
}

void WorkshopWindow::setVerdictLine(const QString& text)
{
    LPowod->setText(text);
    // A screen reader reads the label by its name: the name carries the verdict itself.
    LPowod->setAccessibleName(text.isEmpty() ? tr("Ocena słowa") : tr("Ocena słowa: ") + text);
}

void WorkshopWindow::setRecordingLine(std::function<QString()> text)
{
    // Stored and then called at once, so `text` must hold a function; an empty one would throw.
    m_recordingText = std::move(text);
    const QString line = m_recordingText();
    LNagranie->setText(line);
    LNagranie->setAccessibleName(
        line.isEmpty() ? tr("Stan nagrania") : tr("Stan nagrania: ") + line);
}

void WorkshopWindow::setRecordingLine(const QString& fixed)
{
    // The lambda picks the other overload, so this does not call itself.
    setRecordingLine([fixed] { return fixed; });
}

void WorkshopWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void WorkshopWindow::retranslate()
{
    // The form's texts would put the preview's caption over the picture shown.
    const QPixmap shown = LPodglad->pixmap();
    // This puts back every text from the form, so all that the code has set must be said again
    // below.
    retranslateUi(this);
    if (!shown.isNull())
        LPodglad->setPixmap(shown);
    else if (!m_pending.isNull() || !selectedName().isEmpty())
        LPodglad->setText(tr("(brak podglądu)"));
    showFolderLine();
    // Covers the items made so far; the grid may still be filling.
    for (int i = 0; i < LWObrazki->count(); ++i)
        updateItem(LWObrazki->item(i));
    if (m_recordingText)
        setRecordingLine(m_recordingText);
    else
        setRecordingLine(QString());
    ESlowoChange(); // the verdict and the buttons
}
