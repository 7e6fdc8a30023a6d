/*
 * Shows a folder's pictures in a grid, marks those without a recording or with a name the game
 * refuses, and takes in pictures pasted or dropped. refresh() rereads the folder into m_names,
 * asks for the missing thumbnails and makes the first items; fillGrid() adds the rest in timer
 * turns. Grid row i stands for m_names[i], and m_filled counts the rows made. A thumbnail goes to
 * its item through m_awaitedThumbs, or waits in m_readyThumbs until the item exists. While
 * m_pending holds a new picture, no picture of the folder counts as selected.
 */
#include "workshop/workshop_window.h"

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
#include "workshop/caption_sizes.h"
#include "workshop/folder_changes.h"
#include "workshop/own_folder.h"
#include "workshop/recording_cleanup.h"
#include "workshop/thumbnail_cache.h"
#include "workshop/thumbnail_loader.h"
#include "workshop/word_recorder.h"

#include <QClipboard>
#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

using namespace workshop;

namespace {

// The caption is composed and has marks added, so the word and the file name are kept in roles,
// byte for byte as on disk. kFailedRole is set only after a failed decode; unset, it reads as
// false.
constexpr int kWordRole = Qt::UserRole;
constexpr int kFailedRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2; // the picture's file name as on disk
const QSize kDesignSize(980, 640);
const char* const kEffectNames[] = {"oklaski.wav", "zle.wav", "plusk_curbed.wav"};
constexpr int kPreviewSide = 400;
// The grid's items made at once. The first part fills the first screen twice over (the
// window opens at its design's size, or at a smaller copy of it); every part, laid out
// and drawn, keeps the window answering (a grid of 300 takes about 30 ms whole).
constexpr int kFirstItems = 24;
constexpr int kItemsAtOnce = 48;

// A plain grey square when `sign` is empty (still waiting), otherwise the sign in its middle ("?"
// for an unreadable picture).
QIcon placeholderIcon(const QString& sign)
{
    QPixmap pm(ThumbnailLoader::kSide, ThumbnailLoader::kSide);
    pm.fill(QColor(235, 235, 235));
    if (!sign.isEmpty()) {
        QPainter p(&pm);
        QFont f = p.font();
        f.setPixelSize(ThumbnailLoader::kSide / 2);
        p.setFont(f);
        p.setPen(Qt::darkGray);
        p.drawText(pm.rect(), Qt::AlignCenter, sign);
    }
    return QIcon(pm);
}

// The first local file of a drop or a paste, if any.
QString localFileOf(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    // Web addresses are passed over, so a link dragged from a browser does not count as a file.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// The folder's path with links resolved, for comparing with the effect sounds' places.
QString canonicalIn(const QString& folder, const QString& name)
{
    // Only the folder is resolved, so the file itself need not exist: a recording can be compared
    // before it is made. A missing folder gives an empty string.
    const QString dir = QFileInfo(folder).canonicalFilePath();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + name;
}

} // namespace

WorkshopWindow::WorkshopWindow(const QString& folder, QWidget* parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_thumbnails(new ThumbnailLoader(ThumbnailLoader::kSide, this))
    , m_preview(new ThumbnailLoader(kPreviewSide, this))
    , m_recorder(new WordRecorder(this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_refreshTimer(new QTimer(this))
    , m_fillTimer(new QTimer(this))
    , m_preferTimer(new QTimer(this))
{
    // Creates the widgets that everything below uses, so it has to come first.
    setupUi(this);
    // Taken before anything is scaled: fitToArea() multiplies these values, and reading them later
    // would give sizes already shrunk.
    m_design = {font(), LWObrazki->minimumSize(), LPodglad->minimumSize(), LWObrazki->gridSize(),
        LWObrazki->iconSize()};
    setWindowIcon(programIcon());
    LWObrazki->setItemDelegate(new CaptionSizes(LWObrazki));
    LKatalog->setText(tr("Katalog z obrazkami: ") + QDir::toNativeSeparators(m_folder));
    // Buttons in a QDialog are auto-default, so without this Return in the word field could press
    // one of them.
    for (QPushButton* b : {BDodajZPliku, BWklej, BZapisz, BZmienNazwe, BNagraj, BOdsluchaj, BUsun,
             BZamknij, BMojKatalog, BZestawy, BPrzyjmijZestaw})
        b->setAutoDefault(false);
    // The game's effect sounds, wherever the game reads them from (the working folder's
    // "Zasoby" or the installed one): never a word's recording to replace or remove.
    for (const char* name : kEffectNames) {
        const QString effect
            = datapaths::locate(datapaths::Item::EffectSound, QString::fromUtf8(name));
        // Stored in the same resolved form that recordingIsEffect() builds, so a folder reached
        // through a link still matches.
        m_effects << canonicalIn(QFileInfo(effect).absolutePath(), QString::fromUtf8(name));
        m_effects << canonicalIn(
            QDir::current().filePath(QStringLiteral("Zasoby")), QString::fromUtf8(name));
    }
    a11y::pressButtonsWithReturn(this);

    // The folder may change under the workshop (a file manager, a copy from a phone).
    m_refreshTimer->setSingleShot(true);
    // Each change starts the 200 ms again, so a series of files copied 50 ms apart causes one
    // refresh, 200 ms after the last.
    m_refreshTimer->setInterval(200);
    // Only an existing folder can be watched; refresh() tries again when nothing is being watched.
    if (QFileInfo(m_folder).isDir())
        m_watcher->addPath(m_folder);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_refreshTimer,
        qOverload<>(&QTimer::start));
    connect(m_refreshTimer, &QTimer::timeout, this, &WorkshopWindow::refresh);
    m_fillTimer->setSingleShot(true);
    // With no delay the timer fires once the waiting events have been handled, so clicks and
    // repaints get in between two parts of the grid.
    m_fillTimer->setInterval(0);
    connect(m_fillTimer, &QTimer::timeout, this, [this] { fillGrid(kItemsAtOnce); });
    m_preferTimer->setSingleShot(true);
    m_preferTimer->setInterval(0);
    // Many scroll steps in one turn of the event loop end in a single preferShown().
    connect(LWObrazki->verticalScrollBar(), &QScrollBar::valueChanged, m_preferTimer,
        qOverload<>(&QTimer::start));
    connect(m_preferTimer, &QTimer::timeout, this, &WorkshopWindow::preferShown);

    auto* paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &WorkshopWindow::BWklejClick);

    connect(BDodajZPliku, &QPushButton::clicked, this, &WorkshopWindow::BDodajZPlikuClick);
    connect(BWklej, &QPushButton::clicked, this, &WorkshopWindow::BWklejClick);
    connect(BZapisz, &QPushButton::clicked, this, &WorkshopWindow::BZapiszClick);
    connect(BZmienNazwe, &QPushButton::clicked, this, &WorkshopWindow::BZmienNazweClick);
    connect(BNagraj, &QPushButton::clicked, this, &WorkshopWindow::BNagrajClick);
    connect(BOdsluchaj, &QPushButton::clicked, this, &WorkshopWindow::BOdsluchajClick);
    connect(BUsun, &QPushButton::clicked, this, &WorkshopWindow::BUsunClick);
    connect(BMojKatalog, &QPushButton::clicked, this, &WorkshopWindow::BMojKatalogClick);
    connect(BZamknij, &QPushButton::clicked, this, &WorkshopWindow::accept);
    connect(BZestawy, &QPushButton::clicked, this, &WorkshopWindow::BZestawyClick);
    connect(BPrzyjmijZestaw, &QPushButton::clicked, this, &WorkshopWindow::BPrzyjmijZestawClick);
    connect(ESlowo, &QLineEdit::textChanged, this, &WorkshopWindow::ESlowoChange);
    connect(LWObrazki, &QListWidget::itemSelectionChanged, this,
        &WorkshopWindow::LWObrazkiSelectionChange);
    connect(m_thumbnails, &ThumbnailLoader::thumbnailReady, this, &WorkshopWindow::thumbnailReady);
    connect(m_preview, &ThumbnailLoader::thumbnailReady, this,
        [this](quint64 generation, const QString& path, const QImage& image) {
            // The generation alone is not enough: clearing the selection makes no new request, so
            // a late picture must also match what is selected now. A failed decode leaves the
            // thumbnail already shown.
            if (generation == m_preview->generation() && !image.isNull()
                && path == pathIn(m_folder, selectedName()))
                showPreview(image);
        });
    connect(m_recorder, &WordRecorder::levelChanged, PBPoziom, &QProgressBar::setValue);
    connect(m_recorder, &WordRecorder::interrupted, this, &WorkshopWindow::recordingInterrupted);

    // Comes after the connections above, because it starts the thumbnail requests and the fill
    // timer whose signals they handle.
    refresh();
    ESlowoChange();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        fitToArea(screen->availableGeometry());
}

WorkshopWindow::~WorkshopWindow() = default;

void WorkshopWindow::fitToArea(const QRect& area)
{
    // A title bar of a common height, as the game window assumes.
    const int titleBar = 30;
    const double factor = rules::dialogFactor(kDesignSize, area, titleBar);
    // The layout keeps its shape, drawn smaller: the fonts, the smallest sizes of the grid
    // and the preview, and the grid's cells; always from the design, so that fitting again
    // (to another screen) does not shrink twice.
    setFont(factor < 1.0 ? scaledFont(m_design.font, factor) : m_design.font);
    LWObrazki->setMinimumSize(m_design.gridMinimum * factor);
    LPodglad->setMinimumSize(m_design.previewMinimum * factor);
    LWObrazki->setGridSize(m_design.gridCell * factor);
    LWObrazki->setIconSize(m_design.icon * factor);
    // At a factor of 0.75 the 980 x 640 design becomes 735 x 480. The layout's own minimum wins
    // where it is larger, so texts are not cut off.
    const QSize size(int(kDesignSize.width() * factor), int(kDesignSize.height() * factor));
    resize(size.expandedTo(minimumSizeHint()));
    // Uses width() and height() after the resize, as the window may have come out larger than the
    // scaled design.
    setGeometry(rules::keptOnArea(
        QRect(area.topLeft()
                + QPoint((area.width() - width()) / 2, (area.height() - titleBar - height()) / 2),
            this->size()),
        area, titleBar));
}

// ---------------------------------------------------------------- the grid

QList<QByteArray> WorkshopWindow::words() const
{
    // Built from m_names and not from the grid, so it includes pictures whose items are not made
    // yet.
    QList<QByteArray> out;
    out.reserve(m_names.size());
    for (const QByteArray& name : m_names)
        out.append(wordOfPictureName(name));
    return out;
}

// Finds the item of a word, making grid items up to it when needed; null when the folder has no
// such word. If several files share the word, the first in the grid's order is returned.
QListWidgetItem* WorkshopWindow::itemOf(const QByteArray& word)
{
    for (int i = 0; i < LWObrazki->count(); ++i)
        if (LWObrazki->item(i)->data(kWordRole).toByteArray() == word)
            return LWObrazki->item(i);
    for (qsizetype i = m_filled; i < m_names.size(); ++i)
        if (wordOfPictureName(m_names[i]) == word) {
            // With 24 items made and the word at index 100, this asks for 77 more, which fills
            // rows 24 to 100. Row and index agree only while the list widget does not sort its
            // items itself.
            fillGrid(int(i + 1 - m_filled));
            return LWObrazki->item(int(i));
        }
    return nullptr;
}

QByteArray WorkshopWindow::selectedWord() const
{
    return wordOfPictureName(selectedName());
}

QByteArray WorkshopWindow::selectedName() const
{
    // A new picture not yet saved takes precedence, even if an item is still highlighted. Callers
    // take the empty name as "no picture of the folder".
    if (!m_pending.isNull())
        return {};
    const QList<QListWidgetItem*> chosen = LWObrazki->selectedItems();
    return chosen.isEmpty() ? QByteArray() : chosen.first()->data(kNameRole).toByteArray();
}

void WorkshopWindow::selectWord(const QByteArray& word)
{
    if (QListWidgetItem* item = itemOf(word)) {
        LWObrazki->setCurrentItem(item);
        item->setSelected(true);
        LWObrazki->scrollToItem(item);
    }
}

// Rebuilds the whole grid from the disk. Item pointers held by a caller are invalid afterwards;
// the selection is carried over by word.
void WorkshopWindow::refresh()
{
    // Must be read before the grid is cleared, since it comes from the selected item.
    const QByteArray keep = selectedWord();
    if (m_catalogue.directory() != m_folder)
        m_catalogue.setDirectory(m_folder);
    else
        m_catalogue.reread();
    // The watcher drops a folder that is deleted, so one that has come back must be added again.
    if (m_watcher->directories().isEmpty() && QFileInfo(m_folder).isDir())
        m_watcher->addPath(m_folder);
    // The game's pictures, and JPEG pictures named ".jpeg", which the game passes over until
    // they are renamed here.
    m_names = m_catalogue.items();
    for (const QString& jpeg :
        QDir(m_folder).entryList({QStringLiteral("*.jpeg")}, QDir::Files | QDir::Hidden)) {
        const QByteArray name = jpeg.toUtf8();
        // Names the game plays are left out here because the catalogue supplies them; adding them
        // again would show the picture twice.
        if (!jpeg.startsWith(QLatin1Char('.')) && !isPlayedPictureName(name)
            && isListedPictureName(name) && QFileInfo(QDir(m_folder).filePath(jpeg)).isFile())
            m_names.append(name);
    }
    // Sorting is needed only when ".jpeg" names were added at the end; otherwise the catalogue's
    // order stands. Polish collation puts "ł" right after "l", and the stable sort keeps names
    // that differ only in case in the order they had.
    if (m_names.size() > m_catalogue.count()) {
        QCollator collator {QLocale(QLocale::Polish, QLocale::Poland)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(
            m_names.begin(), m_names.end(), [&collator](const QByteArray& a, const QByteArray& b) {
                return collator.compare(QString::fromUtf8(a), QString::fromUtf8(b)) < 0;
            });
    }

    // Which thumbnails the session holds, and the others asked for at once: the workers
    // start on the first screenful while its items are being made.
    QStringList toDecode;
    m_readyThumbs.clear();
    for (const QByteArray& name : std::as_const(m_names)) {
        const QString path = pathIn(m_folder, name);
        if (const std::optional<QImage> cached
            = ThumbnailCache::session().find(path, ThumbnailLoader::kSide))
            m_readyThumbs.insert(path, *cached);
        else
            toDecode.append(path);
    }
    m_thumbnails->request(toDecode); // an empty one drops what an earlier one still delivers

    // Clearing and reselecting send selection signals. The flag mutes LWObrazkiSelectionChange(),
    // which would otherwise reset the panel and the word being typed.
    m_filling = true;
    LWObrazki->clear();
    // clear() has deleted the items these entries point to, so they must go before another
    // thumbnail is delivered.
    m_awaitedThumbs.clear();
    m_filled = 0;
    fillGrid(kFirstItems);
    if (!keep.isEmpty())
        selectWord(keep);
    m_filling = false;
    showFolderLine();
    // What the parent is typing stays; only a picture that went away changes the panel.
    if (!keep.isEmpty() && selectedWord() != keep)
        LWObrazkiSelectionChange();
    else
        ESlowoChange();
}

void WorkshopWindow::showFolderLine()
{
    // Tested first because a missing folder is not writable either, and would get the text about
    // installed pictures. The count is the catalogue's: 12 played pictures and 2 named ".jpeg"
    // give 12 here, though the grid shows 14.
    if (!m_catalogue.readable())
        LKatalog->setText(tr("Katalog z obrazkami %1 nie istnieje albo nie można go "
                             "odczytać.")
                              .arg(quoted(QDir::toNativeSeparators(m_folder))));
    else if (!folderWritable())
        LKatalog->setText(tr("Katalog z obrazkami: %1 (obrazków: %2). Tego "
                             "katalogu nie można zmieniać (to obrazki "
                             "zainstalowane z grą): aby dodawać własne obrazki i "
                             "nagrania, utwórz swój katalog.")
                              .arg(QDir::toNativeSeparators(m_folder))
                              .arg(m_catalogue.count()));
    else
        LKatalog->setText(tr("Katalog z obrazkami: %1 (obrazków: %2)")
                              .arg(QDir::toNativeSeparators(m_folder))
                              .arg(m_catalogue.count()));
}

// Works out caption, spoken text and colour afresh from the item's roles and the disk. The roles
// must therefore be set first, kFailedRole included.
void WorkshopWindow::updateItem(QListWidgetItem* item)
{
    const QByteArray word = item->data(kWordRole).toByteArray();
    const QByteArray name = item->data(kNameRole).toByteArray();
    const bool recorded = QFileInfo(recordingPath(m_folder, name)).isFile();
    const bool played = isPlayedPictureName(name);
    const bool accepted = gameAcceptsWord(word) && played;
    const bool unreadable = item->data(kFailedRole).toBool();
    QStringList marks;
    if (!recorded)
        marks << tr("bez nagrania");
    // A ".jpeg" name also makes `accepted` false, so it is tested first; otherwise the caption
    // would blame the word.
    if (!played)
        marks << tr("gra go pomija: .jpeg");
    else if (!accepted)
        marks << tr("zła nazwa");
    if (unreadable)
        marks << tr("nie można odczytać");
    QString text = QString::fromUtf8(rules::composedWord(word));
    for (const QString& m : marks)
        text += QStringLiteral("\n(") + m + QLatin1Char(')');
    item->setText(text);
    // The caption puts each mark on its own line, as in "kot", then "(bez nagrania)"; a screen
    // reader gets "kot, bez nagrania" instead.
    item->setData(Qt::AccessibleTextRole,
        marks.isEmpty()
            ? QString::fromUtf8(word)
            : QString::fromUtf8(word) + QStringLiteral(", ") + marks.join(QStringLiteral(", ")));
    item->setToolTip(item->data(Qt::AccessibleTextRole).toString());
    // Red wins over yellow: a refused or unreadable picture matters more than a missing recording.
    // The empty brush removes a colour left from an earlier state.
    if (!accepted || unreadable)
        item->setBackground(QColor(255, 215, 215));
    else if (!recorded)
        item->setBackground(QColor(255, 244, 200));
    else
        item->setBackground(QBrush());
}

// Makes up to `count` more items and leaves the rest to the timer. For 300 names, refresh() makes
// 24 and the remaining 276 take six turns: five of 48 and one of 36.
void WorkshopWindow::fillGrid(int count)
{
    const qsizetype end = std::min(m_names.size(), m_filled + count);
    if (m_filled >= end)
        return;
    const QIcon waiting = placeholderIcon(QString());
    for (; m_filled < end; ++m_filled) {
        const QByteArray& name = m_names[m_filled];
        const QString path = pathIn(m_folder, name);
        // Giving the list as parent appends the item, which keeps its row equal to m_filled.
        auto* item = new QListWidgetItem(LWObrazki);
        item->setData(kWordRole, wordOfPictureName(name));
        item->setData(kNameRole, name);
        const auto ready = m_readyThumbs.constFind(path);
        if (ready != m_readyThumbs.cend()) {
            showThumbnail(item, *ready);
            // Each stored picture is used once, so it is dropped as soon as its item has it. It
            // may be null, if decoding failed before the item was made.
            m_readyThumbs.erase(ready);
        } else {
            item->setIcon(waiting);
            m_awaitedThumbs.insert(path, item);
        }
        // Comes after showThumbnail(), which may set the failed mark that the caption shows.
        updateItem(item);
    }
    if (m_filled < m_names.size())
        m_fillTimer->start();
}

void WorkshopWindow::thumbnailReady(quint64 generation, const QString& path, const QImage& image)
{
    // A result already on its way when refresh() made a new request belongs to the old grid.
    if (generation != m_thumbnails->generation())
        return;
    // take() gives null for an unknown path and removes a known one, so preferShown() stops asking
    // for it.
    QListWidgetItem* item = m_awaitedThumbs.take(path);
    if (!item) {
        m_readyThumbs.insert(path, image); // its item, not made yet, takes it
        return;
    }
    showThumbnail(item, image);
    if (image.isNull())
        updateItem(item); // its caption says the picture cannot be read
}

// Sets only the icon and the failed mark. The caption is not rewritten, so after a null image the
// caller has to run updateItem().
void WorkshopWindow::showThumbnail(QListWidgetItem* item, const QImage& image)
{
    if (image.isNull()) {
        item->setIcon(placeholderIcon(QStringLiteral("?")));
        item->setData(kFailedRole, true);
    } else {
        item->setIcon(QIcon(QPixmap::fromImage(image)));
    }
}

// Moves the thumbnails now in view to the front of the loader's queue. Rows not made yet are not
// considered.
void WorkshopWindow::preferShown()
{
    if (m_awaitedThumbs.isEmpty())
        return;
    const QRect shown = LWObrazki->viewport()->rect();
    QStringList paths;
    for (int i = 0; i < LWObrazki->count(); ++i) {
        QListWidgetItem* item = LWObrazki->item(i);
        const QRect place = LWObrazki->visualItemRect(item);
        if (place.top() > shown.bottom())
            break; // the grid's order is the screen's, row by row
        if (!place.intersects(shown))
            continue;
        const QString path = pathIn(m_folder, item->data(kNameRole).toByteArray());
        // Pictures already delivered are no longer in the map, so only those still awaited are
        // asked for.
        if (m_awaitedThumbs.value(path) == item)
            paths.append(path);
    }
    m_thumbnails->prefer(paths);
}

void WorkshopWindow::showPreview(const QImage& image)
{
    if (image.isNull()) {
        LPodglad->setPixmap(QPixmap());
        LPodglad->setText(tr("(brak podglądu)"));
        return;
    }
    // The label may have almost no size before it is laid out; 64 x 64 keeps the picture from
    // being scaled away to nothing.
    const QSize box = LPodglad->contentsRect().size().expandedTo(QSize(64, 64));
    // Pictures are only ever shrunk: in a 300 x 300 box, 400 x 300 becomes 300 x 225, while 200 x
    // 150 stays as it is.
    LPodglad->setPixmap(QPixmap::fromImage(
        image.size().width() > box.width() || image.size().height() > box.height()
            ? image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image));
}

void WorkshopWindow::LWObrazkiSelectionChange()
{
    // refresh() calls this method itself afterwards if the selected picture has gone.
    if (m_filling)
        return;
    const QList<QListWidgetItem*> chosen = LWObrazki->selectedItems();
    // Has to happen before selectedWord() below, which returns nothing while m_pending is set.
    if (!chosen.isEmpty() && !m_pending.isNull())
        m_pending = QImage(); // choosing a picture of the folder puts the new one aside
    const QByteArray word = selectedWord();
    const QByteArray name = selectedName();
    if (!word.isEmpty()) {
        // The thumbnail at once, the sharper picture once decoded.
        const QString path = pathIn(m_folder, name);
        // Looks only in the session cache and decodes nothing. If the thumbnail is not there, the
        // "no preview" text shows until m_preview delivers.
        showPreview(
            ThumbnailCache::session().find(path, ThumbnailLoader::kSide).value_or(QImage()));
        // The preview has a loader of its own: a request on m_thumbnails would drop the grid's
        // outstanding thumbnails.
        m_preview->request({path});
        {
            // Filling in the word is not typing: the blocker holds back textChanged, and
            // ESlowoChange() runs once at the end instead.
            const QSignalBlocker quiet(ESlowo);
            ESlowo->setText(QString::fromUtf8(word));
        }
        const QString effect = QString::fromUtf8(recordingNameOf(name));
        // Tested before the file's existence: an effect sound does exist, and would otherwise be
        // offered as this word's recording.
        if (recordingIsEffect(name))
            setRecordingLine([effect] {
                return tr("Nagranie tego słowa byłoby dźwiękiem gry %1, więc nie można go "
                          "nagrać ani usunąć. Aby nagrać słowo, zmień je (np. „brawa”).")
                    .arg(quoted(effect));
            });
        else if (QFileInfo(recordingPath(m_folder, name)).isFile())
            setRecordingLine([] {
                return tr("To słowo jest nagrane. Możesz je odsłuchać albo nagrać od nowa.");
            });
        else
            setRecordingLine([] {
                return tr("To słowo nie jest jeszcze nagrane. Naciśnij „Nagraj” i powiedz je "
                          "wyraźnie.");
            });
    } else if (m_pending.isNull()) {
        // Reached only when nothing is chosen and no new picture waits. With a new picture waiting
        // neither branch runs, so its preview and typed word stay.
        LPodglad->setPixmap(QPixmap());
        LPodglad->setText(tr("Wybierz obrazek z listy albo dodaj nowy: z pliku, ze "
                             "schowka lub przeciągając plik na to okno."));
        const QSignalBlocker quiet(ESlowo);
        ESlowo->clear();
        setRecordingLine(QString());
    }
    ESlowoChange();
}

// ---------------------------------------------------------------- a picture pasted or dropped

void WorkshopWindow::BWklejClick()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Image data is preferred to a file here, the reverse of dropEvent(). The clipboard may offer
    // no data, hence the null test.
    if (mime && mime->hasImage()) {
        addPicture(qvariant_cast<QImage>(mime->imageData()));
        return;
    }
    const QString file = localFileOf(mime);
    if (!file.isEmpty()) {
        addPictureFile(file);
        return;
    }
    tell(tr("W schowku nie ma obrazka. Skopiuj obrazek (na przykład w przeglądarce: "
            "„Kopiuj obraz”) i spróbuj jeszcze raz."));
}

void WorkshopWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Without acceptance here Qt sends no drop. The conditions match what dropEvent() can use.
    if (event->mimeData()->hasImage() || !localFileOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void WorkshopWindow::dropEvent(QDropEvent* event)
{
    // If a drop carries both a file and image data, the file is taken.
    const QString file = localFileOf(event->mimeData());
    if (!file.isEmpty())
        addPictureFile(file);
    else if (event->mimeData()->hasImage())
        addPicture(qvariant_cast<QImage>(event->mimeData()->imageData()));
    else
        return;
    event->acceptProposedAction();
}

bool WorkshopWindow::recordingIsEffect(const QByteArray& pictureName) const
{
    // An empty name means no picture is selected, which is never an effect. Whole paths are
    // compared, not just names, so the same file name in another folder does not count.
    return !pictureName.isEmpty()
        && isEffectSound(
            canonicalIn(m_folder, QString::fromUtf8(recordingNameOf(pictureName))), m_effects);
}

bool WorkshopWindow::folderWritable() const
{
    // Asked afresh on each call, so a change of permissions is noticed the next time.
    return QFileInfo(m_folder).isWritable();
}
