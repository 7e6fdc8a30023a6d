#pragma once
// The settings window: its controls are the game's options, read by the game at the
// moment it needs them. It also keeps the picture catalogue.

#include "game/settings_seam.h"
#include "settings/settings_window_ref.h"
#include "ui_u_parametry.h"

#include <QDialog>

class QTimer;
class LevelsPage;
class MoreSettingsWindow;

#include <memory>
#include <optional>
#include <utility>

class TFParametry : public QDialog, public Ui::TFParametry, public GameSettings {
    Q_OBJECT
public:
    explicit TFParametry(QWidget* parent = nullptr);

private:
    // Made before the window, with the game's first picture; kept while either needs it.
    std::shared_ptr<PictureCatalogue> m_catalogue;

public:
    // The hidden file list of the picture folder.
    PictureCatalogue& FileListBox1;

    void FormCreate();
    // The window of the options beyond this form; each area adds its page to it.
    MoreSettingsWindow* moreSettings() const { return m_more; }
    LevelsPage* levelsPage() const { return m_levels; }
    void SetDefaults();
    // The wrong and snap sounds, the same whatever the options: the game has them before
    // this window is built.
    static void giveEffectSounds();
    static QString clappingFile();
    // The reward of "okrzyk 'tryumfu'": the game's own or the desktop's, whichever the
    // rule picks; empty when neither is there. Each call weighs the sounds anew (from their
    // cache, or by decoding them), so the defaults take it from FParametry.rewardChoice().
    static QString triumphFile();
    void ValidatePictureNames();
    // What refuses the folder's first bad picture name, or empty when every name passes.
    // Each name checked is made current in turn, as the check has always left the list.
    static QString nameRefusal(PictureCatalogue& list);
    // Takes the listed folder as the one the pictures are read from; false when it holds no
    // picture at all.
    static bool adoptListedFolder(const PictureCatalogue& list);
    void UpdatePominButton();
    // Reads the same folder again, as a folder change does (see GameSettings).
    // Takes another picture folder as a folder chosen in the edit does (the parent's own
    // folder, made by the workshop); the picture on the screen stays current when the new
    // folder holds it too.
    void usePictureFolder(const QString& folder);

    int poziom() const { return EPoziom->text().toInt(); }

    // The game's questions, answered from the controls at the moment of asking.
    bool sayWordOnEntry() const override { return !CBNoGlos->isChecked(); }
    bool pictureHidden() const override { return CBNoObraz->isChecked(); }
    bool spokenHint() const override { return CBPodpGlos->isChecked(); }
    bool writtenHint() const override { return CBPodpPismo->isChecked(); }
    bool permanentHint() const override { return CBPodpStale->isChecked(); }
    bool maySkip(int letterCount) const override;
    bool snapToBand() const override { return CBGrid->isChecked(); }
    bool snapSound() const override { return CBBeep->isChecked(); }
    bool noRepeat() const override { return CBNoRepeat->isChecked(); }
    bool rewardSilent() const override { return RBNoAward->isChecked(); }
    std::optional<rules::DragColour> dragColour() const override; // none when no button is on
    std::optional<rules::LetterSize> letterSize() const override;
    QFont tileFont() const override { return LLitera->font(); } // the sample letter is the template
    QColor tileTextColour() const override;
    PictureCatalogue& catalogue() override { return FileListBox1; }
    // Reading helps, all off by default.
    bool letterSounds() const override { return CBGloski->isChecked(); }
    bool tapToPlace() const override { return CBKlik->isChecked(); }
    rules::LetterCase letterCase() const override;
    rules::TileUnits tileUnits() const override;

    bool rereadCatalogue() override;
    void whenNoRepeatChanges(QObject* receiver, std::function<void()> changed) override;
    void closeWithGame() override;

signals:
    // The workshop switched the game to the parent's own folder: a child keeps it.
    void pictureFolderSwitched();

public slots:
    void BOKClick();
    void BPlusClick();
    void BMinusClick();
    void BDomyslneClick();
    void CBNoObrazChange();
    void CBPodpGlosChange();
    void CBPodpPismoChange();
    void CBPominChange();
    void CBPodpStaleChange();
    void RBSmallChange(QObject* sender);
    void RBTimesNewRomanChange(QObject* sender);
    void RBOkrzykMouseUp();
    void RBOklaskiMouseUp();
    void DEKatalogChange();
    void DEKatalogBrowseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void dress();
    // The texts set here rather than in the form, in the language in force.
    void retranslate();
    // Captions grown to their text, the reward's stacked, the count between its captions.
    void fitCaptions();
    void fillListBox();
    // After the list was read (a folder chosen or reread): its count, the refusal of a folder
    // without pictures, the picture folder, the list box and the names' check. False when
    // the folder has no pictures.
    bool takeListedFolder();
    void showCount(const QString& text);
    void applyTypedFolder();

    QTimer* m_folderTyping = nullptr;

    bool m_scaled = false; // shrunk once, for a game window or a screen it did not fit
    QSize m_designSize; // the form's own size
    MoreSettingsWindow* m_more = nullptr; // "Więcej ustawień", opened by BWiecej
    LevelsPage* m_levels = nullptr; // its "Poziomy" page
    bool m_dressed = false; // fonts and captions fitted, at the first showing

    // The buttons of the choices the game asks for, with the value each stands for.
    QList<std::pair<QRadioButton*, rules::DragColour>> colourButtons() const;
    QList<std::pair<QRadioButton*, rules::LetterSize>> sizeButtons() const;
    QList<std::pair<QRadioButton*, rules::LetterCase>> caseButtons() const;
    QList<std::pair<QRadioButton*, rules::TileUnits>> unitButtons() const;
};
// Whether the last change of the folder edit moved the catalogue to another folder.
extern bool FolderChanged;

// Paths of the three effect sounds: "Zasoby" beneath the current directory, else the installed
// copy.
QString zasobyFile(const char* name);
