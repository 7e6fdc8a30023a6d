// The workshop's word field (what the parent types, checked as it is typed) and the adding
// of a picture under that word, from a file; a paste and a drop come here too.

#include "game/folder_rules.h"
#include "game/word_rules.h"
#include "pictures/picture_export.h"
#include "platform/platform.h"
#include "workshop/folder_changes.h"
#include "workshop/word_check.h"
#include "workshop/word_recorder.h"
#include "workshop/workshop_window.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace workshop;

// ---------------------------------------------------------------- the word

void WorkshopWindow::ESlowoChange()
{
    // While a picture is pending `own` is empty, so the branches that test it concern a selected
    // picture. Their order matters: with "kot" typed, a selected "kot.jpeg" and a selected
    // "kot.jpg" both match their own word. The first must be caught earlier and become Acceptable,
    // which enables the renaming; the second gets Exists, which keeps it disabled.
    const QByteArray own = selectedWord();
    const QString typed = ESlowo->text();
    if (m_pending.isNull() && own.isEmpty()) {
        m_verdict = WordVerdict::Empty;
        setVerdictLine(QString());
    } else if (!own.isEmpty() && savedWord(typed) == rules::composedWord(own)
        && !isPlayedPictureName(selectedName()) && gameAcceptsWord(own)) {
        // A ".jpeg" picture: renamed to its own word it gets the game's extension.
        m_verdict = WordVerdict::Acceptable;
        setVerdictLine(tr("Gra pomija pliki .jpeg. Naciśnij „Zmień nazwę”, a "
                          "obrazek dostanie rozszerzenie .jpg."));
        LPowod->setStyleSheet(QStringLiteral("color: #a40000;"));
    } else if (!own.isEmpty() && savedWord(typed) == rules::composedWord(own)) {
        // The selected picture's own word: nothing to rename yet.
        m_verdict = WordVerdict::Exists;
        const QString hint = tr("Aby zmienić nazwę, wpisz nowe słowo i naciśnij „Zmień nazwę”.");
        // If the game refuses the present name, the word is checked against an empty list, so that
        // the reason given is a flaw in the word itself and not a clash with another picture.
        if (gameAcceptsWord(own)) {
            setVerdictLine(hint);
            LPowod->setStyleSheet(QString());
        } else {
            // Why the game refuses the name it has now, and what to do about it.
            setVerdictLine(tr("Gra nie przyjmie tej nazwy. ")
                + verdictText(checkNewWord(QString::fromUtf8(own), {}), QString::fromUtf8(own))
                + QLatin1Char(' ') + hint);
            LPowod->setStyleSheet(QStringLiteral("color: #a40000;"));
        }
    } else {
        m_verdict = checkNewWord(typed, words(), own);
        setVerdictLine(verdictText(m_verdict, typed));
        LPowod->setStyleSheet(m_verdict == WordVerdict::Acceptable
                ? QStringLiteral("color: #1a6b1a;")
                : QStringLiteral("color: #a40000;"));
    }
    // Last, because the buttons depend on the m_verdict just set.
    updateButtons();
}

// Works everything out afresh from the recorder, the pending picture, the selection and the
// verdict, so it must be called after any of them changes. During a recording the grid and the
// word field are locked, so the parent cannot move to another picture.
void WorkshopWindow::updateButtons()
{
    const bool recording = m_recorder->isRecording();
    const bool pending = !m_pending.isNull();
    const QByteArray name = selectedName();
    const bool selected = !name.isEmpty();
    // Offered only where the pictures can be read but not changed.
    BMojKatalog->setVisible(m_catalogue.readable() && !folderWritable());
    BMojKatalog->setEnabled(!recording);
    BDodajZPliku->setEnabled(!recording);
    BWklej->setEnabled(!recording);
    LWObrazki->setEnabled(!recording);
    ESlowo->setEnabled(!recording && (pending || selected));
    BZapisz->setEnabled(!recording && pending && m_verdict == WordVerdict::Acceptable);
    BZmienNazwe->setEnabled(
        !recording && !pending && selected && m_verdict == WordVerdict::Acceptable);
    // Stays enabled during a recording, because the same button then stops it.
    BNagraj->setEnabled(recording || (!pending && selected && !recordingIsEffect(name)));
    BNagraj->setText(recording ? tr("■ Zatrzymaj") : tr("● Nagraj"));
    BNagraj->setAccessibleName(
        recording ? tr("Zatrzymaj nagrywanie") : tr("Nagraj słowo z mikrofonu"));
    BOdsluchaj->setEnabled(
        !recording && selected && QFileInfo(recordingPath(m_folder, name)).isFile());
    // Worked out even with nothing selected; both uses below also require `selected`.
    const bool removable = mayRemovePicture(m_catalogue.count(), isPlayedPictureName(name));
    BUsun->setEnabled(!recording && selected && removable);
    BUsun->setToolTip(selected && !removable
            ? tr("To ostatni obrazek w katalogu: gra nie miałaby czego pokazać.")
            : QString());
    BZamknij->setEnabled(true);
}

// ---------------------------------------------------------------- adding a picture

bool WorkshopWindow::addPictureFile(const QString& path)
{
    QString error;
    const QImage image = readPictureFile(path, kSavedLongSide, &error);
    if (image.isNull()) {
        tell(error);
        return false;
    }
    // Adding may still be refused, silently when a recording is running.
    if (!addPicture(image))
        return false;
    // A file already named with a good word keeps it; "IMG_2034" does not.
    const QString base = QFileInfo(path).completeBaseName();
    // Must come after addPicture, which empties the word field. From "kot.jpg" the word tried is
    // "kot".
    if (checkNewWord(base, words()) == WordVerdict::Acceptable)
        ESlowo->setText(base);
    return true;
}

bool WorkshopWindow::addPicture(const QImage& image)
{
    if (image.isNull() || image.size().isEmpty()) {
        tell(tr("To nie jest obrazek, który można odczytać."));
        return false;
    }
    if (m_recorder->isRecording())
        return false;
    // The target size is already final, so the scaling ignores proportions to hit it exactly. A
    // picture of that size is kept without resampling.
    const QSize size = savedPictureSize(image.size());
    m_pending = size == image.size()
        ? image
        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        // The grid's signals are held back, so that no handler runs while the new picture is only
        // half set up.
        const QSignalBlocker quiet(LWObrazki);
        LWObrazki->clearSelection();
    }
    showPreview(m_pending);
    {
        // Kept quiet so that the word is checked once, by the call below, when everything is in
        // place.
        const QSignalBlocker quiet(ESlowo);
        ESlowo->clear();
    }
    setRecordingLine([] { return tr("Najpierw zapisz obrazek, potem nagraj jego słowo."); });
    ESlowoChange();
    ESlowo->setFocus();
    return true;
}

void WorkshopWindow::BDodajZPlikuClick()
{
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path
        = platform::current().chooseFile(this, tr("Wybierz obrazek"), start, pictureFileFilter());
    // An empty path means that the parent cancelled.
    if (!path.isEmpty())
        addPictureFile(path);
}
