#include "settings/u_parametry.h"

#include "game/catalogue_reread.h"
#include "game/game_seam.h"
#include "game/game_state.h"
#include "game/name_check.h"
#include "game/word_rules.h"
#include "gate/site_settings.h"
#include "platform/data_paths.h"
#include "platform/platform.h"
#include "sets/set_choice_page.h"
#include "settings/default_options.h"
#include "settings/levels_page.h"
#include "settings/more_settings.h"
#include "sound/sound_rules.h"
#include "sound/sound_weights.h"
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
#include <QSignalBlocker>
#include <QTimer>

bool FolderChanged = false;

QString zasobyFile(const char* name)
{
    return datapaths::locate(datapaths::Item::EffectSound, QString::fromUtf8(name));
}

TFParametry::TFParametry(QWidget* parent)
    : QDialog(parent)
    , m_catalogue(FParametry.catalogue())
    , FileListBox1(*m_catalogue)
{
    setupUi(this);
    m_designSize = size();
    // No close button: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    retranslate();
    a11y::pressButtonsWithReturn(this);

    // The sample letter: the template of the tiles' font.
    LLitera->setFont(defaultOptions().tileFont());
    // Black on the game board's colour, as the tiles are, whatever the desktop's colours.
    LLitera->setStyleSheet(QStringLiteral("color: black; background-color: %1;")
                               .arg(a11y::gamePalette().color(QPalette::Window).name()));
    // The rest of the window's dress waits for its first showing: the game needs none of
    // it, and fitting the captions to their fonts costs more than building the window.

    // The options beyond the form: each area's page is added here.
    m_more = new MoreSettingsWindow(this);
    m_levels = new LevelsPage(m_more);
    m_more->addPage(m_levels, [] { return tr("Poziomy"); });
    m_more->addPage(new SetChoicePage([this] { return FileListBox1.directory(); }, m_more),
        [] { return tr("Zestawy"); });
    connect(BWiecej, &QPushButton::clicked, m_more, &QDialog::exec);
    m_more->addPage(new TeachingPage(m_more), [] { return tr("Nauka"); });

    connect(BOK, &QPushButton::clicked, this, &TFParametry::BOKClick);
    connect(BPlus, &QPushButton::clicked, this, &TFParametry::BPlusClick);
    connect(BMinus, &QPushButton::clicked, this, &TFParametry::BMinusClick);
    connect(BDomyslne, &QPushButton::clicked, this, &TFParametry::BDomyslneClick);
    connect(CBNoObraz, &QCheckBox::toggled, this, &TFParametry::CBNoObrazChange);
    connect(CBPodpGlos, &QCheckBox::toggled, this, &TFParametry::CBPodpGlosChange);
    connect(CBPodpPismo, &QCheckBox::toggled, this, &TFParametry::CBPodpPismoChange);
    connect(CBPomin, &QCheckBox::toggled, this, &TFParametry::CBPominChange);
    connect(CBPodpStale, &QCheckBox::toggled, this, &TFParametry::CBPodpStaleChange);
    // In an exclusive group both the old and the new button change; the size and font in
    // force must be the selected button's, so only the newly selected one acts.
    for (QRadioButton* rb : {RBSmall, RBMedium, RBBig})
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (on)
                RBSmallChange(rb);
        });
    for (QRadioButton* rb : {RBTimesNewRoman, RBArial})
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (on)
                RBTimesNewRomanChange(rb);
        });
    RBOkrzyk->installEventFilter(this);
    RBOklaski->installEventFilter(this);
    // A folder typed by hand is taken when typing pauses, on Enter or on leaving the edit
    // (not at every keystroke: a folder on the way would be refused or would end the
    // game); a folder set by the chooser, the defaults or the program is taken at once.
    m_folderTyping = new QTimer(this);
    m_folderTyping->setSingleShot(true);
    m_folderTyping->setInterval(700);
    connect(m_folderTyping, &QTimer::timeout, this, &TFParametry::applyTypedFolder);
    connect(DEKatalog, &QLineEdit::textChanged, this, [this] {
        if (DEKatalog->isModified()) {
            m_folderTyping->start();
        } else {
            m_folderTyping->stop();
            DEKatalogChange();
        }
    });
    connect(DEKatalog, &QLineEdit::editingFinished, this, [this] {
        if (m_folderTyping->isActive())
            applyTypedFolder();
    });
    connect(DEKatalogBrowse, &QToolButton::clicked, this, &TFParametry::DEKatalogBrowseClick);

    FormCreate();
}

void TFParametry::retranslate()
{
    // What the controls without a telling caption do, for a screen reader.
    BPlus->setAccessibleName(tr("Zwiększ poziom pomijania"));
    BMinus->setAccessibleName(tr("Zmniejsz poziom pomijania"));
    EPoziom->setAccessibleName(tr("Poziom pomijania"));
    DEKatalog->setAccessibleName(tr("Katalog z obrazkami"));
    DEKatalogBrowse->setAccessibleName(tr("Wybierz katalog"));
    ListBox1->setAccessibleName(tr("Obrazki w katalogu"));
    // The caption keeps the form's spelling; a screen reader says the word right.
    BDomyslne->setAccessibleName(tr("Wartości domyślne"));
    // The menu calls this window "Ustawienia"; its title is the form's "Parametry".
    setAccessibleName(tr("Ustawienia"));
    setAccessibleDescription(tr("Parametry gry"));
}

void TFParametry::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        retranslate();
        // Captions of another length: once dressed, they grow again to their text.
        if (m_dressed)
            fitCaptions();
    }
    QDialog::changeEvent(event);
}

void TFParametry::FormCreate()
{
    // The edit names the catalogue's folder without taking it again (a folder read before
    // this window is the one the game plays from).
    {
        const QSignalBlocker quiet(DEKatalog);
        DEKatalog->setText(FileListBox1.directory());
    }
    CBPodpStale->setChecked(defaultOptions().permanentHint);
    // A default folder read before this window is not read again (the game plays from it):
    // one to refuse is refused here, where the defaults would take it, before the rest of
    // them; one taken only fills this window's count and list.
    using Folder = SettingsWindowRef::DefaultFolder;
    if (FParametry.defaultFolder() == Folder::Refused)
        takeListedFolder();
    SetDefaults();
    if (FParametry.defaultFolder() == Folder::Taken) {
        showCount(QString::number(FileListBox1.count()));
        fillListBox();
    }
}

QString TFParametry::clappingFile()
{
    return zasobyFile("oklaski.wav");
}

QString TFParametry::triumphFile()
{
    using sound::weighedSound;
    const QString own = zasobyFile("okrzyk_tryumfu.wav");
    const QString desktop = platform::current().systemRewardSound();
    switch (rules::triumphChoice(
        weighedSound(own), weighedSound(desktop), weighedSound(zasobyFile("zle.wav")))) {
    case rules::Triumph::Own:
        return own;
    case rules::Triumph::Desktop:
        return desktop;
    case rules::Triumph::None:
        break;
    }
    return {};
}

void TFParametry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        dress();
        FormShow();
    }
}

void TFParametry::dress()
{
    if (m_dressed)
        return;
    m_dressed = true;
    setPixelFont(this, 11, false);
    for (QWidget* w : {static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(CBPodpGlos),
             static_cast<QWidget*>(CBPodpPismo), static_cast<QWidget*>(CBPodpStale)})
        setPixelFont(w, 15, false);
    setPixelFont(CBPomin, 13, true);
    setPixelFont(Label6, 13, true);
    setPixelFont(EPoziom, 16, true);
    setPixelFont(BPlus, 11, true);
    setPixelFont(BMinus, 15, true);
    setPixelFont(LCount, 11, true);
    setPixelFont(Label2, 11, true);
    setPixelFont(BOK, 11, true);
    setPixelFont(BDomyslne, 11, false);
    GroupBox6->setFont(QApplication::font());
    for (QRadioButton* rb : {RBBlack, RBBlue, RBMaroon, RBGreen, RBRed})
        setPixelFont(rb, 11, true);
    fitCaptions();
    // The skip level is read even while it cannot be edited.
    QPalette level = EPoziom->palette();
    level.setColor(QPalette::Disabled, QPalette::Text,
        a11y::readableOn(level.color(QPalette::Disabled, QPalette::Text),
            level.color(QPalette::Disabled, QPalette::Base)));
    EPoziom->setPalette(level);
    // The selected colour wears a frame a parent sees at once.
    for (QRadioButton* rb : {RBBlack, RBBlue, RBMaroon, RBGreen, RBRed})
        rb->setStyleSheet(
            QStringLiteral("QRadioButton { %1 } QRadioButton:checked { border: 3px solid "
                           "black; font-weight: bold; }")
                .arg(rb->styleSheet()));
}

void TFParametry::fitCaptions()
{
    // Captions keep their places but grow to their text: the substitute fonts of this
    // system are wider than the ones the form was drawn with, and so are some languages.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)
            || qobject_cast<QLabel*>(w))
            if (w->sizeHint().width() > w->width())
                w->resize(w->sizeHint().width(), w->height());
    // The reward's captions wear the desktop's font, which may be large: each takes its
    // caption's height, they stack under the group's title, and the group grows to hold them.
    const QRect inside = GroupBox6->contentsRect();
    const int rightMargin = GroupBox6->width() - inside.right() - 1;
    const int bottomMargin = GroupBox6->height() - inside.bottom() - 1;
    int below = inside.top();
    int right = inside.right();
    for (QRadioButton* rb : {RBOkrzyk, RBOklaski, RBNoAward}) {
        rb->resize(std::max(rb->width(), rb->sizeHint().width()),
            std::max(rb->height(), rb->sizeHint().height()));
        rb->move(rb->x(), std::max(rb->y(), below));
        below = rb->geometry().bottom() + 1;
        right = std::max(right, rb->geometry().right());
    }
    GroupBox6->resize(right + 1 + rightMargin, std::max(GroupBox6->height(), below + bottomMargin));
    // The count stands between its two captions, whatever their widths.
    LCount->move(Label1->geometry().right() + 2, LCount->y());
    showCount(LCount->text());
}

void TFParametry::FormShow()
{
    showCount(QString::number(FileListBox1.count()));
    fillListBox();
    FolderChanged = false;
    // Beside the game window, nine tenths of its height. A game window shrunk to fit the
    // screen shrinks this one alike, once, and so does a screen narrower or lower than this
    // window's design (800x600), so that its every control stays on the screen; the sample
    // letter keeps the size the tiles are given in.
    const GameWindowControls* game = parentWidget() ? gameWindow() : nullptr;
    const int titleBar = 30; // as the game window assumes
    if (game && !m_scaled) {
        const double factor = rules::dialogFactor(
            m_designSize, game->availableArea(), titleBar, game->windowScale());
        if (factor < 1.0) {
            m_scaled = true;
            scaleWidgetTree(this, factor, [this](const QWidget* w) { return w == LLitera; });
            resize(scaledLength(width(), factor), height());
        }
    }
    if (game) {
        // The parent is the game window.
        const QWidget* gameWidget = parentWidget();
        move(gameWidget->x() + 8, gameWidget->y() + 20);
        resize(width(), (gameWidget->height() / 10) * 9);
        setGeometry(rules::keptOnArea(geometry(), game->availableArea(), titleBar));
    }
    // Every opening starts at the first option, top left, not where the last one ended.
    CBNoGlos->setFocus(Qt::ActiveWindowFocusReason);
}

bool TFParametry::maySkip(int letterCount) const
{
    return CBPomin->isChecked() && rules::skipAllowed(letterCount, poziom());
}

QColor TFParametry::tileTextColour() const
{
    return LLitera->palette().color(QPalette::WindowText);
}

void TFParametry::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves as OK does, never behind its back; not while OK is refused (a folder
    // without pictures).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (BOK->isEnabled())
            BOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFParametry::closeEvent(QCloseEvent* event)
{
    // Only OK closes the window while the game runs; the game's own end hides it.
    if (parentWidget() && parentWidget()->isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TFParametry::eventFilter(QObject* watched, QEvent* event)
{
    // The reward buttons react to the user's mouse clicks only, after the click has
    // changed the selection.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == RBOkrzyk)
            QMetaObject::invokeMethod(this, &TFParametry::RBOkrzykMouseUp, Qt::QueuedConnection);
        else if (watched == RBOklaski)
            QMetaObject::invokeMethod(this, &TFParametry::RBOklaskiMouseUp, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void TFParametry::BOKClick()
{
    if (m_folderTyping->isActive())
        applyTypedFolder();
    gameWindow()->refreshDragColor();
    if (FolderChanged)
        gameWindow()->BitBtnDalejClick();
    else
        gameWindow()->redealIfTilesChanged();
    accept();
}

void TFParametry::BPlusClick()
{
    const int n = poziom();
    if (n < 18) {
        EPoziom->setText(QString::number(n + 1));
        if (CBPomin->isChecked())
            UpdatePominButton();
    }
}

void TFParametry::BMinusClick()
{
    const int n = poziom();
    if (n > 1) {
        EPoziom->setText(QString::number(n - 1));
        if (CBPomin->isChecked())
            UpdatePominButton();
    }
}

void TFParametry::UpdatePominButton()
{
    gameWindow()->setSkipShown(rules::skipAllowed(gameWindow()->letterCount(), poziom()));
}

void TFParametry::BDomyslneClick()
{
    // The sounds on the computer may have changed since they were weighed.
    FParametry.forgetRewardChoice();
    SetDefaults();
}

void TFParametry::CBNoObrazChange()
{
    gameWindow()->setPictureShown(!CBNoObraz->isChecked());
}

void TFParametry::CBPodpGlosChange()
{
    gameWindow()->setSpokenHintShown(CBPodpGlos->isChecked());
}

void TFParametry::CBPodpPismoChange()
{
    gameWindow()->setWrittenHintShown(CBPodpPismo->isChecked());
    if (CBPodpStale->isChecked())
        CBPodpStale->setChecked(false);
}

void TFParametry::CBPominChange()
{
    gameWindow()->setSkipShown(CBPomin->isChecked());
}

void TFParametry::CBPodpStaleChange()
{
    if (CBPodpStale->isChecked()) {
        if (CBPodpPismo->isChecked())
            CBPodpPismo->setChecked(false);
        // With no current picture (a folder without pictures) there is no word to show.
        gameWindow()->PokazNazwePodObrazkiem(QString::fromUtf8(gameWindow()->currentWord()));
    } else {
        gameWindow()->PokazNazwePodObrazkiem(QStringLiteral(" "));
    }
}

void TFParametry::RBSmallChange(QObject* sender)
{
    const rules::LetterSize size = sender == RBSmall ? rules::LetterSize::Small
        : sender == RBMedium                         ? rules::LetterSize::Medium
                                                     : rules::LetterSize::Big;
    const rules::LetterSizeRow row = rules::letterSizeRow(size);
    gameWindow()->setTestPoint(row.offsets);
    QFont litera = LLitera->font();
    litera.setPointSize(row.points);
    LLitera->setFont(litera);
    fitToText(LLitera);
    gameWindow()->setTilePointSize(LLitera->font().pointSize());
}

void TFParametry::RBTimesNewRomanChange(QObject* sender)
{
    const QString family
        = sender == RBTimesNewRoman ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
    QFont litera = LLitera->font();
    litera.setFamily(family);
    LLitera->setFont(litera);
    fitToText(LLitera);
    gameWindow()->setTileFamily(LLitera->font().family());
}

void TFParametry::RBOklaskiMouseUp()
{
    if (RBOklaski->isChecked())
        gameWindow()->setRewardSound(clappingFile());
}

void TFParametry::RBOkrzykMouseUp()
{
    const QString tada = triumphFile();
    const bool exists = !tada.isEmpty();
    if (RBOkrzyk->isChecked() && !exists) {
        platform::current().errorDialog(
            this, tr("Nie mogę znaleźć odpowiednigo pliku na tym komputerze!"));
        RBOklaski->setChecked(true);
    }
    if (RBOkrzyk->isChecked() && exists)
        gameWindow()->setRewardSound(tada);
}

void TFParametry::whenNoRepeatChanges(QObject* receiver, std::function<void()> changed)
{
    connect(
        CBNoRepeat, &QCheckBox::toggled, receiver, [changed = std::move(changed)] { changed(); });
}

void TFParametry::closeWithGame()
{
    hide();
}
