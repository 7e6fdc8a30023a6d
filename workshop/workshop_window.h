#pragma once
// The parent's workshop: the picture folder as thumbnails with their words, adding a
// picture (file, clipboard, drop), naming it, recording its word, renaming and removing.

#include "game/picture_catalogue.h"
#include "ui_workshop_window.h"
#include "workshop/word_check.h"

#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QImage>

#include <functional>

class QFileSystemWatcher;
class QListWidgetItem;
class QTimer;

namespace workshop {
class ThumbnailLoader;
class WordRecorder;
} // namespace workshop

class WorkshopWindow : public QDialog, public Ui::WorkshopWindow {
    Q_OBJECT
public:
    explicit WorkshopWindow(const QString& folder, QWidget* parent = nullptr);
    ~WorkshopWindow() override;

    QString folder() const { return m_folder; }
    // The words of the folder's pictures, as on disk, in the grid's order.
    QList<QByteArray> words() const;
    // The grid's item of a word (made now if the grid is still being filled), or null.
    QListWidgetItem* itemOf(const QByteArray& word);
    // The word of the selected picture, empty when none (or a new picture is pending).
    QByteArray selectedWord() const;
    // The selected picture's file name as on disk ("Kot.JPG"), empty when none.
    QByteArray selectedName() const;
    // The picture waiting for its word and "Zapisz".
    const QImage& pendingPicture() const { return m_pending; }
    workshop::WordVerdict verdict() const { return m_verdict; }
    workshop::ThumbnailLoader* thumbnails() const { return m_thumbnails; }
    workshop::WordRecorder* recorder() const { return m_recorder; }

    // Takes a picture as the new picture waiting for its word; false (with a message)
    // when it cannot be read.
    bool addPictureFile(const QString& path);
    bool addPicture(const QImage& image);
    // Re-reads the folder now (it also follows the folder by itself).
    void refresh();
    // The typed word checked again against the folder as it is now; false (and the reason
    // told) when it can no longer be saved.
    bool wordStillAcceptable();
    void selectWord(const QByteArray& word);
    // Fits the window to the screen's area for windows, as the game window is fitted.
    void fitToArea(const QRect& area);
    // Takes in a shared set's file, asking about every clash; false when nothing came in.
    bool importSetPackage(const QString& package);

signals:
    // The workshop moved to a folder of the parent's own; the game plays from it.
    void folderSwitched(const QString& folder);

public slots:
    void BDodajZPlikuClick();
    void BWklejClick();
    void BZapiszClick();
    void BZmienNazweClick();
    void BNagrajClick();
    void BOdsluchajClick();
    void BUsunClick();
    void BMojKatalogClick();
    void BZestawyClick();
    void BPrzyjmijZestawClick();
    void ESlowoChange();
    void LWObrazkiSelectionChange();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text set in code said again in the language now chosen, from the state.
    void retranslate();
    void showFolderLine();
    void showPreview(const QImage& image);
    void updateItem(QListWidgetItem* item);
    // Makes the grid's items of the next `count` listed pictures.
    void fillGrid(int count);
    // The thumbnails still awaited of the items on the screen are decoded next.
    void preferShown();
    void updateButtons();
    void stopRecording(bool keep);
    void recordingInterrupted(const QString& reason);
    void thumbnailReady(quint64 generation, const QString& path, const QImage& image);
    // A thumbnail on its item: a picture that could not be read gets a "?" and is marked.
    void showThumbnail(QListWidgetItem* item, const QImage& image);
    void tell(const QString& error); // a Polish error, as a dialog and in the reason line
    // The word check's and the recording's state, shown and given to a screen reader.
    void setVerdictLine(const QString& text);
    // The recording's line is kept as how to say it, so that it follows a change of
    // language; a fixed text (an error as it was told) stays as it is.
    void setRecordingLine(std::function<QString()> text);
    void setRecordingLine(const QString& fixed);
    // True when the selected word's recording would be one of the game's effect sounds.
    bool recordingIsEffect(const QByteArray& pictureName) const;
    bool folderWritable() const;

    QString m_folder;
    PictureCatalogue m_catalogue;
    QImage m_pending;
    workshop::WordVerdict m_verdict = workshop::WordVerdict::Empty;
    workshop::ThumbnailLoader* m_thumbnails;
    workshop::ThumbnailLoader* m_preview; // the selected picture, at the preview's size
    workshop::WordRecorder* m_recorder;
    QFileSystemWatcher* m_watcher;
    QTimer* m_refreshTimer;
    QTimer* m_fillTimer; // the grid's next items, one part per turn of the event loop
    QTimer* m_preferTimer; // after a scroll
    QByteArray m_recordingName; // the picture whose word is being recorded
    std::function<QString()> m_recordingText;
    QList<QByteArray> m_names; // the listed pictures' file names, in the grid's order
    QStringList m_effects; // the game's effect sounds, links resolved
    struct Design {
        QFont font;
        QSize gridMinimum, previewMinimum, gridCell, icon;
    } m_design; // as the form draws them, before any fitting
    QHash<QString, QListWidgetItem*> m_awaitedThumbs; // by path, for the latest request
    QHash<QString, QImage> m_readyThumbs; // by path, for items not made yet
    qsizetype m_filled = 0; // the items made, of m_names
    bool m_filling = false;
};
