// The parent's workshop on the offscreen platform over a real temporary folder: what it
// shows, what it writes, what it refuses, and how the game follows it afterwards.

#include "game/u_operacje.h"
#include "platform/data_paths.h"
#include "sets/set_archive.h"
#include "sets/set_builder.h"
#include "sets/word_set.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"
#include "workshop/folder_changes.h"
#include "workshop/thumbnail_loader.h"
#include "workshop/word_recorder.h"
#include "workshop/workshop_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QListWidget>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;

namespace {

// Runs `checks` on the workshop once its modal loop is open, and closes the workshop
// whatever they find: a failed check inside the loop would otherwise leave it waiting until
// the test's time-out. `done` tells the test that the checks ran to their end.
void onOpenWorkshop(QObject* context, bool& done, std::function<void(WorkshopWindow*)> checks)
{
    QTimer::singleShot(0, context, [&done, checks] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* w = qobject_cast<WorkshopWindow*>(modal);
        if (w) {
            checks(w);
            done = true;
        }
        if (modal && modal->isVisible())
            modal->close();
    });
}

QImage twoColours(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    return img;
}

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// A folder nobody may write in, not even root (whom permissions do not stop): as root the
// folder is made immutable. Undone by the destructor.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            m_ok = ::chmod(m_path.constData(), 0555) == 0;
            return;
        }
        m_immutable = setFlag(true);
        m_ok = m_immutable;
    }
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            setFlag(false);
        else
            ::chmod(m_path.constData(), 0755);
    }
    bool ok() const { return m_ok; }

private:
    bool setFlag(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QByteArray m_path;
    bool m_ok = false;
    bool m_immutable = false;
};

// Sets environment variables for one test and gives the old values back.
class EnvGuard {
public:
    void set(const char* name, const QString& value)
    {
        remember(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char* name)
    {
        remember(name);
        qunsetenv(name);
    }
    ~EnvGuard()
    {
        for (const auto& [name, value] : m_old)
            if (value.has_value())
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
    }

private:
    void remember(const char* name)
    {
        for (const auto& entry : m_old)
            if (entry.first == name)
                return;
        m_old.push_back({QByteArray(name),
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_old;
};

QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

class WorkshopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gridShowsThumbnailsWordsAndMarks();
    void staleThumbnailsAreDropped();
    void thumbnailsAreDecodedOncePerSession_data();
    void thumbnailsAreDecodedOncePerSession();
    void shownThumbnailsAreDecodedFirst();
    void thumbnailsDecodeBelowTheInterfaceThread();
    void largeFolderIsShownAPartAtATime();
    void gridCellsAreMeasuredAsThePlainDelegateWould();
    void addFromFileSavesAnUprightSmallJpeg();
    void wordIsCheckedAsItIsTyped();
    void addFromTheClipboard();
    void dropAFileOnTheWindow();
    void everyOfferedFormatIsRead();
    void renameTakesTheRecordingAlong();
    void renameNeverReplacesAFile();
    void removeGoesToTheTrash();
    void readOnlyFolderIsLeftAsItWas();
    void folderRemovedMeanwhile();
    void fileAppearingMeanwhileIsNotOverwritten();
    void withoutAMicrophoneTheRestWorks();
    void menuCommandStandsAfterSettings();
    void gameKeepsItsPuzzleWhenPicturesAreAdded();
    void gameDealsAnotherPictureWhenItsOwnIsRemoved();
    void everyNameTheGamePlaysIsRenamedAndRemoved_data();
    void everyNameTheGamePlaysIsRenamedAndRemoved();
    void effectSoundsAreNeverAWordsRecording();
    void trashIsMadeWhereTheAccountHasNone();
    void withoutATrashTheParentDecides();
    void lastPictureIsNotRemoved();
    void readOnlyFolderOffersAnOwnFolder();
    void ownFolderIsPlayedFromNow();
    void workshopFitsSmallScreens_data();
    void workshopFitsSmallScreens();
    void verdictAndRecordingReachTheScreenReader();
    void setBuilderFiltersTicksAndSaves();
    void sharedSetIsTakenInWithOneClick();

private:
    QTemporaryDir m_dataHome;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<RecordingPlatform> sys;
    QString folder;
    void select(WorkshopWindow& w, const QByteArray& word);
    void waitForThumbnails(WorkshopWindow& w);
};

void WorkshopTest::initTestCase()
{
    // The desktop's trash lives under XDG_DATA_HOME: a temporary one here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void WorkshopTest::init()
{
    ws = std::make_unique<Workspace>();
    folder = ws->zasoby();
}

void WorkshopTest::cleanup()
{
    sys.reset();
    ws.reset();
    QGuiApplication::clipboard()->clear();
}

void WorkshopTest::select(WorkshopWindow& w, const QByteArray& word)
{
    QListWidgetItem* item = w.itemOf(word);
    QVERIFY2(item, word.constData());
    w.LWObrazki->setCurrentItem(item);
    QCOMPARE(w.selectedWord(), word);
}

void WorkshopTest::waitForThumbnails(WorkshopWindow& w)
{
    QSignalSpy done(w.thumbnails(), &workshop::ThumbnailLoader::requestFinished);
    QVERIFY(done.wait(10'000));
}

void WorkshopTest::gridShowsThumbnailsWordsAndMarks()
{
    // Catches a missing thumbnail, a word not under its picture, and missing marks for a
    // word without recording, a name the game refuses, and a picture that cannot be read.
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s, QSize(400, 300), Qt::red);
    fixtures::writeWav(folder + u"/kot.wav"_s);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s, QSize(300, 400), Qt::green);
    fixtures::writeJpeg(folder + u"/zły kot.jpg"_s);
    fixtures::writeWav(folder + u"/zły kot.wav"_s);
    QFile text(folder + u"/list.jpg"_s);
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("to nie obrazek") > 0);
    text.close();

    WorkshopWindow w(folder);
    waitForThumbnails(w);
    QCOMPARE(w.words(), (QList<QByteArray> {"kot", "list", "pies", "zły kot"}));
    QCOMPARE(w.itemOf("kot")->text(), QString(u"kot"_s));
    QCOMPARE(w.itemOf("pies")->text(), QString(u"pies\n(bez nagrania)"_s));
    QCOMPARE(w.itemOf("zły kot")->text(), QString(u"zły kot\n(zła nazwa)"_s));
    select(w, "zły kot"); // the reason is told, with the way out
    QVERIFY(w.LPowod->text().contains(u"spacji"_s) && w.LPowod->text().contains(u"Zmień nazwę"_s));
    QVERIFY(w.itemOf("list")->text().contains(u"nie można odczytać"_s));
    QVERIFY(!w.itemOf("pies")->data(Qt::AccessibleTextRole).toString().isEmpty());
    const QImage kot = w.itemOf("kot")->icon().pixmap(128, 128).toImage();
    QCOMPARE(kot.size(), QSize(128, 96));
    QVERIFY(qRed(kot.pixel(60, 40)) > 200 && qGreen(kot.pixel(60, 40)) < 60);
    const QImage pies = w.itemOf("pies")->icon().pixmap(128, 128).toImage();
    QCOMPARE(pies.size(), QSize(96, 128));
    QVERIFY(qGreen(pies.pixel(40, 60)) > 100 && qRed(pies.pixel(40, 60)) < 60);
}

void WorkshopTest::staleThumbnailsAreDropped()
{
    // Catches thumbnails of an earlier request landing on the items of a later one.
    QTemporaryDir dir;
    QStringList first, second;
    for (int i = 0; i < 6; ++i) {
        first << dir.filePath(QString(u"a%1.jpg"_s).arg(i));
        fixtures::writeJpeg(first.last(), QSize(200, 200), Qt::red);
    }
    second << dir.filePath(u"b.jpg"_s);
    fixtures::writeJpeg(second.last(), QSize(200, 100), Qt::blue);
    workshop::ThumbnailLoader loader(workshop::ThumbnailLoader::kSide);
    QSignalSpy ready(&loader, &workshop::ThumbnailLoader::thumbnailReady);
    QSignalSpy done(&loader, &workshop::ThumbnailLoader::requestFinished);
    loader.request(first);
    const quint64 latest = loader.request(second);
    QVERIFY(done.wait(10'000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().value<quint64>(), latest);
    QTest::qWait(100); // let any late result of the first request arrive, to be dropped
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(1).toString(), second.first());
    QCOMPARE(ready.first().at(2).value<QImage>().size(), QSize(128, 64));
}

void WorkshopTest::thumbnailsAreDecodedOncePerSession_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("decodedAgain");
    QTest::newRow("unchanged") << "" << false;
    QTest::newRow("rewritten, later modification time") << "rewrite" << true;
    QTest::newRow("replaced by a rename, same modification time") << "rename" << true;
}

// Catches a folder's thumbnails decoded again each time the workshop opens, and a changed
// file shown with the thumbnail of what it was.
void WorkshopTest::thumbnailsAreDecodedOncePerSession()
{
    QFETCH(QString, change);
    QFETCH(bool, decodedAgain);
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.jpg"_s), b = dir.filePath(u"b.jpg"_s);
    fixtures::writeJpeg(a, QSize(200, 100), Qt::red);
    fixtures::writeJpeg(b, QSize(100, 200), Qt::green);
    std::mutex mutex;
    QStringList decoded; // guarded by mutex
    const auto counting = [&](const QString& path, int side) {
        {
            std::lock_guard lock(mutex);
            decoded << path;
        }
        return workshop::ThumbnailLoader::decode(path, side);
    };
    // Each loader stands for the workshop opened once more.
    const auto open = [&](QHash<QString, QImage>& shown) {
        workshop::ThumbnailLoader loader(workshop::ThumbnailLoader::kSide, nullptr, counting);
        connect(&loader, &workshop::ThumbnailLoader::thumbnailReady, &loader,
            [&](quint64, const QString& path, const QImage& image) { shown.insert(path, image); });
        QSignalSpy done(&loader, &workshop::ThumbnailLoader::requestFinished);
        loader.request({a, b});
        QVERIFY(done.wait(10'000));
    };
    QHash<QString, QImage> first, second, third;
    open(first);
    QCOMPARE(first.size(), 2);
    open(second);
    QCOMPARE(second.size(), 2);
    QCOMPARE(second.value(a), first.value(a));
    {
        std::lock_guard lock(mutex);
        QCOMPARE(decoded.size(), 2);
        decoded.clear();
    }

    if (change == u"rewrite"_s) {
        const QDateTime was = QFileInfo(a).lastModified();
        fixtures::writeJpeg(a, QSize(200, 100), Qt::blue);
        QFile f(a);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(was.addSecs(10), QFileDevice::FileModificationTime));
    } else if (change == u"rename"_s) {
        const QDateTime was = QFileInfo(a).lastModified();
        const QString other = dir.filePath(u"nowy.jpg"_s);
        fixtures::writeJpeg(other, QSize(200, 100), Qt::blue);
        {
            QFile f(other);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(was, QFileDevice::FileModificationTime));
        }
        QVERIFY(
            ::rename(QFile::encodeName(other).constData(), QFile::encodeName(a).constData()) == 0);
    }
    open(third);
    QCOMPARE(third.size(), 2);
    {
        std::lock_guard lock(mutex);
        QCOMPARE(decoded, decodedAgain ? QStringList {a} : QStringList {});
    }
    const QImage shownA = third.value(a);
    QCOMPARE(shownA.size(), QSize(128, 64));
    const QRgb centre = shownA.pixel(64, 32);
    if (decodedAgain)
        QVERIFY(qBlue(centre) > 200 && qRed(centre) < 60);
    else
        QVERIFY(qRed(centre) > 200 && qBlue(centre) < 60);
    QCOMPARE(third.value(b), first.value(b));
}

// Catches the thumbnails scrolled into view waiting behind the rest of the folder's.
void WorkshopTest::shownThumbnailsAreDecodedFirst()
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 8; ++i)
        paths << dir.filePath(QStringLiteral("p%1.jpg").arg(i)); // the stand-in reads nothing
    std::mutex mutex;
    QStringList decoded; // guarded by mutex
    const auto recording = [&](const QString& path, int side) {
        std::lock_guard lock(mutex);
        decoded << path;
        return QImage(side, side / 2, QImage::Format_RGB32);
    };
    // One worker: two files are handed to it at once, the others wait in the loader.
    workshop::ThumbnailLoader loader(workshop::ThumbnailLoader::kSide, nullptr, recording, 1);
    QSignalSpy done(&loader, &workshop::ThumbnailLoader::requestFinished);
    loader.request(paths);
    loader.prefer({paths[7], paths[5], paths[1]}); // the second is handed already
    QVERIFY(done.wait(10'000));
    std::lock_guard lock(mutex);
    QCOMPARE(decoded,
        (QStringList {
            paths[0], paths[1], paths[7], paths[5], paths[2], paths[3], paths[4], paths[6]}));
}

// Catches the decodes of a folder of photos taking the processors from the interface
// thread, or from the threads a large paint of the interface is handed to, so that the
// workshop stops answering while its thumbnails come.
void WorkshopTest::thumbnailsDecodeBelowTheInterfaceThread()
{
    std::atomic<int> workerPolicy = -100;
    const auto probing = [&](const QString&, int side) {
        workerPolicy = sched_getscheduler(0);
        return QImage(side, side, QImage::Format_RGB32);
    };
    workshop::ThumbnailLoader loader(workshop::ThumbnailLoader::kSide, nullptr, probing, 1);
    QSignalSpy done(&loader, &workshop::ThumbnailLoader::requestFinished);
    loader.request({QStringLiteral("/nie/ma/kot.jpg")});
    QVERIFY(done.wait(10'000));
    QCOMPARE(int(workerPolicy), SCHED_IDLE);
    QCOMPARE(sched_getscheduler(0), SCHED_OTHER); // the interface thread stays as it was
}

// Catches a large folder's items lost or misplaced between the parts the grid is made in,
// a word not found before its item is made, and a thumbnail that is ready before its item
// (kept from an earlier opening) never shown on it.
void WorkshopTest::largeFolderIsShownAPartAtATime()
{
    sys = std::make_unique<RecordingPlatform>();
    QList<QByteArray> words;
    for (int i = 0; i < 100; ++i) {
        const QByteArray word = QByteArray("kot") + char('a' + i / 26) + char('a' + i % 26);
        words << word;
        fixtures::writeJpeg(
            folder + QLatin1Char('/') + QString::fromLatin1(word) + QStringLiteral(".jpg"),
            QSize(40, 30));
    }
    const auto everyItemHasItsThumbnail = [&](WorkshopWindow& w) {
        QTRY_COMPARE(w.LWObrazki->count(), int(words.size()));
        for (int i = 0; i < int(words.size()); ++i) {
            const QListWidgetItem* item = w.LWObrazki->item(i);
            QCOMPARE(item->data(Qt::UserRole).toByteArray(), words[i]);
            // The thumbnail, not the grey square of one still awaited (128 x 128).
            QCOMPARE(item->icon().pixmap(128, 128).size(), QSize(40, 30));
        }
    };
    {
        WorkshopWindow w(folder);
        QCOMPARE(w.words(), words);
        // Else this test no longer sees the grid made in parts.
        QVERIFY(w.LWObrazki->count() < int(words.size()));
        const QListWidgetItem* last = w.itemOf(words.last());
        QVERIFY(last);
        QCOMPARE(last->text(), QString::fromLatin1(words.last() + "\n(bez nagrania)"));
        waitForThumbnails(w);
        everyItemHasItsThumbnail(w);
        if (QTest::currentTestFailed())
            return;
    }
    WorkshopWindow again(folder); // every thumbnail kept, none decoded
    QVERIFY(!again.thumbnails()->pending());
    everyItemHasItsThumbnail(again);
}

// Catches a cell measured once and kept when what it shows changes: its icon (the grey
// square, then the thumbnail, of another height) or its caption (a mark added), so that
// the grid would place or frame a cell otherwise than the plain delegate does.
void WorkshopTest::gridCellsAreMeasuredAsThePlainDelegateWould()
{
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s, QSize(400, 300));
    fixtures::writeWav(folder + u"/kot.wav"_s);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s, QSize(300, 400));
    fixtures::writeJpeg(folder + u"/zły kot.jpg"_s);
    fixtures::writeJpeg(folder + u"/hipopotamiątko.jpg"_s, QSize(600, 200));
    WorkshopWindow w(folder);
    w.show();
    QListWidget* list = w.LWObrazki;
    QAbstractItemDelegate* measured = list->itemDelegate();
    QStyledItemDelegate plain;
    const auto rectsWith = [list](QAbstractItemDelegate* delegate) {
        list->setItemDelegate(delegate);
        // Laid out afresh: a thumbnail that comes resizes its cell where it stands.
        list->doItemsLayout();
        QList<QRect> rects;
        for (int i = 0; i < list->count(); ++i)
            rects << list->visualItemRect(list->item(i));
        return rects;
    };
    const auto sameAsPlain = [&] {
        const QList<QRect> kept = rectsWith(measured);
        QCOMPARE(kept, rectsWith(&plain));
        list->setItemDelegate(measured);
    };
    sameAsPlain(); // grey squares
    waitForThumbnails(w);
    sameAsPlain(); // thumbnails, of three shapes
    w.itemOf("kot")->setText(u"kot\n(bez nagrania)\n(nie można odczytać)"_s);
    sameAsPlain();
}

void WorkshopTest::addFromFileSavesAnUprightSmallJpeg()
{
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    QTemporaryDir outside;
    const QString photo = outside.filePath(u"IMG_2034.png"_s);
    QVERIFY(twoColours(2400, 1200).save(photo));
    sys->fileAnswer = photo;

    WorkshopWindow w(folder);
    w.BDodajZPliku->click();
    QCOMPARE(sys->fileFilters.size(), 1);
    QVERIFY(sys->fileFilters.first().contains(u"*.png"_s));
    QVERIFY(sys->fileFilters.first().contains(u"*.jpg"_s));
    QVERIFY(sys->fileFilters.first().contains(u"*.webp"_s)); // the image plugins are installed
    QVERIFY(!w.pendingPicture().isNull());
    QVERIFY(w.ESlowo->text().isEmpty()); // "IMG_2034" is no word
    QVERIFY(!w.BZapisz->isEnabled());
    QVERIFY(!w.BNagraj->isEnabled()); // a picture is recorded once it has its word
    w.ESlowo->setText(u"żaba"_s);
    QVERIFY(w.BZapisz->isEnabled());
    w.BZapisz->click();
    QVERIFY2(sys->errors.isEmpty(), qPrintable(sys->errors.join(u'\n')));
    QCOMPARE(filesIn(folder), (QStringList {u"kot.jpg"_s, u"żaba.jpg"_s}));
    const QImage saved(folder + u"/żaba.jpg"_s);
    QCOMPARE(saved.size(), QSize(1600, 800));
    QVERIFY(qRed(saved.pixel(100, 400)) > 200 && qBlue(saved.pixel(1500, 400)) > 200);
    // The new word is selected, ready to be recorded.
    QCOMPARE(w.selectedWord(), QByteArray("żaba"));
    QVERIFY(w.pendingPicture().isNull());
    QVERIFY(w.BNagraj->isEnabled());
    QVERIFY(w.itemOf("żaba")->text().contains(u"bez nagrania"_s));
}

void WorkshopTest::wordIsCheckedAsItIsTyped()
{
    // The window shows the verdict beside the field and lets only good words be saved.
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/Kot.jpg"_s);
    WorkshopWindow w(folder);
    QVERIFY(w.addPicture(twoColours(100, 50)));
    const struct {
        const char* typed;
        bool saveable;
        const char* reason;
    } cases[] = {
        {"", false, "Wpisz słowo"},
        {"kot", false, "już jest"},
        {"kot 2", false, "spacji"},
        {"kotkotkotkotkotkotkotk", false, "za długie"},
        {"kotek", true, "dobre"},
    };
    for (const auto& c : cases) {
        w.ESlowo->setText(QString::fromUtf8(c.typed));
        QCOMPARE(w.BZapisz->isEnabled(), c.saveable);
        QVERIFY2(
            w.LPowod->text().contains(QString::fromUtf8(c.reason)), qPrintable(w.LPowod->text()));
    }
}

void WorkshopTest::addFromTheClipboard()
{
    sys = std::make_unique<RecordingPlatform>();
    WorkshopWindow w(folder);
    w.BWklej->click(); // nothing there yet
    QCOMPARE(sys->errors.size(), 1);
    QVERIFY(sys->errors.first().contains(u"schowku"_s));
    QVERIFY(w.pendingPicture().isNull());

    QGuiApplication::clipboard()->setImage(twoColours(3200, 400));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.LWObrazki->setFocus();
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.pendingPicture().size(), QSize(1600, 200));
    w.ESlowo->setText(u"Ala"_s);
    w.BZapisz->click();
    QCOMPARE(filesIn(folder), QStringList {u"Ala.jpg"_s});
    QCOMPARE(QImage(folder + u"/Ala.jpg"_s).size(), QSize(1600, 200));
}

void WorkshopTest::dropAFileOnTheWindow()
{
    sys = std::make_unique<RecordingPlatform>();
    QTemporaryDir outside;
    const QString photo = outside.filePath(u"motyl.jpg"_s);
    fixtures::writeJpeg(photo, QSize(60, 40), Qt::yellow);
    WorkshopWindow w(folder);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(photo)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QCOMPARE(w.pendingPicture().size(), QSize(60, 40));
    QCOMPARE(w.ESlowo->text(), QString(u"motyl"_s)); // a good file name is offered as the word
    QVERIFY(w.BZapisz->isEnabled());
}

void WorkshopTest::everyOfferedFormatIsRead()
{
    sys = std::make_unique<RecordingPlatform>();
    QTemporaryDir outside;
    WorkshopWindow w(folder);
    for (const char* format : {"png", "webp", "bmp", "jpg"}) {
        const QString path = outside.filePath(QString(u"obraz."_s) + QLatin1String(format));
        QVERIFY2(twoColours(60, 40).save(path), format);
        QVERIFY2(w.addPictureFile(path), format);
        QCOMPARE(w.pendingPicture().size(), QSize(60, 40));
    }
    // Qt reads GIF but does not write it: a one-pixel red GIF.
    const QByteArray gif = QByteArray::fromHex("474946383961010001008000 00ff000000000021f904000000"
                                               "00002c00000000010001000002024401003b");
    QFile f(outside.filePath(u"obraz.gif"_s));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(gif) == gif.size());
    f.close();
    QVERIFY(w.addPictureFile(f.fileName()));
    QCOMPARE(w.pendingPicture().size(), QSize(1, 1));
    QCOMPARE(qRed(w.pendingPicture().pixel(0, 0)), 255);
    QVERIFY(sys->errors.isEmpty());
}

void WorkshopTest::renameTakesTheRecordingAlong()
{
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeWav(folder + u"/kot.wav"_s, 800, 1234);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s);
    WorkshopWindow w(folder);
    select(w, "kot");
    QVERIFY(!w.BZmienNazwe->isEnabled()); // its own word: nothing to rename yet
    w.ESlowo->setText(u"pies"_s);
    QVERIFY(!w.BZmienNazwe->isEnabled());
    w.ESlowo->setText(u"kotek"_s);
    QVERIFY(w.BZmienNazwe->isEnabled());
    w.BZmienNazwe->click();
    QVERIFY2(sys->errors.isEmpty(), qPrintable(sys->errors.join(u'\n')));
    QCOMPARE(filesIn(folder), (QStringList {u"kotek.jpg"_s, u"kotek.wav"_s, u"pies.jpg"_s}));
    QCOMPARE(w.selectedWord(), QByteArray("kotek"));
    QFile wav(folder + u"/kotek.wav"_s);
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QCOMPARE(wav.readAll(), fixtures::wavBytes(800, 1234));
}

void WorkshopTest::renameNeverReplacesAFile()
{
    // An orphan recording under the new name: the rename is refused as a whole.
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeWav(folder + u"/kot.wav"_s, 800, 1);
    fixtures::writeWav(folder + u"/lis.wav"_s, 800, 2);
    WorkshopWindow w(folder);
    select(w, "kot");
    w.ESlowo->setText(u"lis"_s);
    w.BZmienNazwe->click();
    QCOMPARE(sys->errors.size(), 1);
    QVERIFY(sys->errors.first().contains(u"lis"_s));
    QCOMPARE(filesIn(folder), (QStringList {u"kot.jpg"_s, u"kot.wav"_s, u"lis.wav"_s}));
}

void WorkshopTest::removeGoesToTheTrash()
{
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeWav(folder + u"/kot.wav"_s);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s);
    WorkshopWindow w(folder);
    select(w, "kot");
    sys->yesNoAnswer = false;
    w.BUsun->click();
    QCOMPARE(sys->questions.size(), 1);
    QCOMPARE(filesIn(folder).size(), 3); // "Nie": nothing happens

    sys->yesNoAnswer = true;
    w.BUsun->click();
    QVERIFY2(sys->errors.isEmpty(), qPrintable(sys->errors.join(u'\n')));
    QCOMPARE(filesIn(folder), QStringList {u"pies.jpg"_s});
    QCOMPARE(w.words(), QList<QByteArray> {"pies"});
    const QString trash = m_dataHome.filePath(u"Trash/files"_s);
    QCOMPARE(filesIn(trash), (QStringList {u"kot.jpg"_s, u"kot.wav"_s}));
    QVERIFY(QFileInfo(m_dataHome.filePath(u"Trash/info/kot.jpg.trashinfo"_s)).isFile());
}

void WorkshopTest::readOnlyFolderIsLeftAsItWas()
{
    sys = std::make_unique<RecordingPlatform>();
    sys->yesNoAnswer = true;
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeWav(folder + u"/kot.wav"_s);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s);
    WorkshopWindow w(folder);
    const QStringList before = filesIn(folder);
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.ok())
        QSKIP("this file system cannot make a folder read-only for this user");

    QVERIFY(w.addPicture(twoColours(100, 50)));
    w.ESlowo->setText(u"lis"_s);
    w.BZapisz->click();
    select(w, "kot");
    w.ESlowo->setText(u"kotek"_s);
    w.BZmienNazwe->click();
    w.BUsun->click();
    QCOMPARE(sys->errors.size(), 3);
    QVERIFY2(
        sys->errors[1].contains(u"Zmiana nazwy"_s) && sys->errors[1].contains(u"nie udała się"_s),
        qPrintable(sys->errors[1]));
    QVERIFY(sys->questions.size() == 1); // only "remove?": never "delete for good?" here
    for (const QString& e : sys->errors)
        QVERIFY2(e.contains(u"Nic nie zostało zmienione"_s)
                || e.contains(u"nic nie zostało zmienione"_s),
            qPrintable(e));
    QCOMPARE(filesIn(folder), before);
}

void WorkshopTest::folderRemovedMeanwhile()
{
    sys = std::make_unique<RecordingPlatform>();
    WorkshopWindow w(folder);
    QVERIFY(w.addPicture(twoColours(100, 50)));
    w.ESlowo->setText(u"lis"_s);
    QVERIFY(QDir(folder).removeRecursively());
    w.BZapisz->click();
    QCOMPARE(sys->errors.size(), 1);
    QVERIFY2(sys->errors.first().contains(u"już nie istnieje"_s), qPrintable(sys->errors.first()));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(w.LKatalog->text().contains(u"nie istnieje"_s));
}

void WorkshopTest::fileAppearingMeanwhileIsNotOverwritten()
{
    // Catches an overwrite of a picture that another program put in the folder after the
    // word had been checked, and a grid that does not follow the folder by itself.
    sys = std::make_unique<RecordingPlatform>();
    WorkshopWindow w(folder);
    QVERIFY(w.addPicture(twoColours(100, 50)));
    w.ESlowo->setText(u"lis"_s);
    QVERIFY(w.BZapisz->isEnabled());
    fixtures::writeJpeg(folder + u"/Lis.jpg"_s, QSize(33, 33), Qt::green);
    QTRY_VERIFY_WITH_TIMEOUT(w.itemOf("Lis") != nullptr, 10'000);
    QVERIFY(!w.BZapisz->isEnabled());
    QVERIFY(w.LPowod->text().contains(u"już jest"_s));
    QCOMPARE(w.ESlowo->text(), QString(u"lis"_s)); // what the parent typed stays

    // The same race with the click coming before the folder is looked at again.
    w.ESlowo->setText(u"sowa"_s);
    QVERIFY(w.BZapisz->isEnabled());
    fixtures::writeJpeg(folder + u"/sowa.jpg"_s, QSize(44, 44), Qt::green);
    w.BZapisz->click();
    QCOMPARE(sys->errors.size(), 1);
    QCOMPARE(QImage(folder + u"/sowa.jpg"_s).size(), QSize(44, 44));
    QCOMPARE(filesIn(folder), (QStringList {u"Lis.jpg"_s, u"sowa.jpg"_s}));
    QVERIFY(!w.pendingPicture().isNull()); // still there, for another word
}

void WorkshopTest::withoutAMicrophoneTheRestWorks()
{
    // Runs with no sound server at all (see the test's environment).
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s); // not the last: it may be removed
    WorkshopWindow w(folder);
    select(w, "kot");
    w.BNagraj->click();
    QCOMPARE(sys->errors.size(), 1);
    QVERIFY(sys->errors.first().contains(u"mikrofonu"_s));
    QVERIFY(w.LNagranie->text().contains(u"mikrofonu"_s));
    QVERIFY(!w.recorder()->isRecording());
    QCOMPARE(w.BNagraj->text(), QString(u"● Nagraj"_s));
    QVERIFY(w.BUsun->isEnabled() && w.BDodajZPliku->isEnabled() && w.LWObrazki->isEnabled());
    QCOMPARE(filesIn(folder), (QStringList {u"kot.jpg"_s, u"pies.jpg"_s}));

    // A word already recorded is recorded again only when the parent says so.
    fixtures::writeWav(folder + u"/kot.wav"_s, 800, 77);
    sys->yesNoAnswer = false;
    w.BNagraj->click();
    QCOMPARE(sys->questions.size(), 1);
    QCOMPARE(sys->errors.size(), 1); // not even an attempt to open the microphone
    QFile wav(folder + u"/kot.wav"_s);
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QCOMPARE(wav.readAll(), fixtures::wavBytes(800, 77));
}

void WorkshopTest::menuCommandStandsAfterSettings()
{
    ws->addEffects();
    ws->addPictures(folder, {u"kot.jpg"_s});
    Game game(false);
    QStringList texts;
    for (QAction* a : game.window()->form().MainMenu1->actions())
        if (a->isVisible())
            texts << a->text().trimmed();
    // The children's window stands beside the workshop (the report is hidden while no child
    // has a profile).
    QCOMPARE(texts,
        (QStringList {
            u"Ustawienia"_s, u"Warsztat"_s, u"Dzieci"_s, u"Język"_s, u""_s, u"o programie"_s}));
    QVERIFY(!game.window()->form().MenuItem6->isEnabled());
}

void WorkshopTest::gameKeepsItsPuzzleWhenPicturesAreAdded()
{
    ws->addEffects();
    ws->addPictures(folder, {u"dom.jpg"_s, u"kot.jpg"_s, u"pies.jpg"_s}, true);
    Game game;
    TFOperacje* g = game.window();
    g->Random.seed(7);
    const QByteArray shown = FParametry->FileListBox1.currentItem();
    QVERIFY(!shown.isEmpty());
    const QList<QString> tiles = [&] {
        QList<QString> t;
        for (int n = 1; n <= 20; ++n)
            t << g->tileLabel(n)->text();
        return t;
    }();
    bool ran = false;
    bool finished = false;
    onOpenWorkshop(g, finished, [&](WorkshopWindow* w) {
        QCOMPARE(w->folder(), folder);
        // Two new pictures sort before and after the shown one.
        QVERIFY(w->addPicture(twoColours(80, 40)));
        w->ESlowo->setText(u"Ala"_s);
        w->BZapisz->click();
        QVERIFY(w->addPicture(twoColours(80, 40)));
        w->ESlowo->setText(u"żyrafa"_s);
        w->BZapisz->click();
        ran = true;
        w->accept();
    });
    g->form().Warsztat->trigger();
    QVERIFY(finished);
    QVERIFY(ran);
    QVERIFY2(game.sys.errors.isEmpty(), qPrintable(game.sys.errors.join(u'\n')));
    QVERIFY(game.sys.exits.isEmpty());
    QCOMPARE(FParametry->FileListBox1.count(), 5);
    QCOMPARE(FParametry->ListBox1->count(), 5);
    QCOMPARE(FParametry->FileListBox1.currentItem(), shown);
    for (int n = 1; n <= 20; ++n)
        QCOMPARE(g->tileLabel(n)->text(), tiles[n - 1]);
    // The shown picture stays marked as shown under its new place.
    const int at = FParametry->FileListBox1.itemIndex();
    QVERIFY(at >= 0 && at < int(Shared.ShownPictures.size()) && Shared.ShownPictures[at]);
}

void WorkshopTest::gameDealsAnotherPictureWhenItsOwnIsRemoved()
{
    ws->addEffects();
    ws->addPictures(folder, {u"dom.jpg"_s, u"kot.jpg"_s, u"pies.jpg"_s}, true);
    Game game;
    TFOperacje* g = game.window();
    g->Random.seed(7);
    game.sys.yesNoAnswer = true;
    const QByteArray shown = FParametry->FileListBox1.currentItem();
    const QByteArray word = shown.left(shown.size() - 4);
    bool finished = false;
    onOpenWorkshop(g, finished, [&](WorkshopWindow* w) {
        select(*w, word);
        w->BUsun->click();
        w->accept();
    });
    g->form().Warsztat->trigger();
    QVERIFY(finished);
    QVERIFY2(game.sys.errors.isEmpty(), qPrintable(game.sys.errors.join(u'\n')));
    QVERIFY(game.sys.exits.isEmpty());
    QCOMPARE(FParametry->FileListBox1.count(), 2);
    const QByteArray now = FParametry->FileListBox1.currentItem();
    QVERIFY(!now.isEmpty());
    QVERIFY(now != shown);
    QVERIFY(FParametry->FileListBox1.items().contains(now));
    QCOMPARE(g->LetterCount, int(QString::fromUtf8(now.left(now.size() - 4)).size()));
}

void WorkshopTest::everyNameTheGamePlaysIsRenamedAndRemoved_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("renamed");
    QTest::newRow("camera's Kot.JPG") << "Kot.JPG"
                                      << "nowy.JPG";
    QTest::newRow("kot.Jpg") << "kot.Jpg"
                             << "nowy.Jpg";
    QTest::newRow("żaba.jpeg, which the game passes over") << "żaba.jpeg"
                                                           << "nowy.jpg";
    QTest::newRow("decomposed jeż") << QString::fromUtf8("jez\xCC\x87.jpg") << "nowy.jpg";
}

void WorkshopTest::everyNameTheGamePlaysIsRenamedAndRemoved()
{
    // Catches "<word>.jpg" looked for whatever the name on disk: rename said the picture was
    // gone, remove trashed the recording alone and left the picture without a word.
    QFETCH(QString, picture);
    QFETCH(QString, renamed);
    sys = std::make_unique<RecordingPlatform>();
    sys->yesNoAnswer = true;
    const QString word = picture.left(picture.lastIndexOf(u'.'));
    const QByteArray wordBytes = word.toUtf8();
    const auto fill = [&] {
        fixtures::writeJpeg(folder + u"/"_s + picture);
        fixtures::writeWav(folder + u"/"_s + word + u".wav"_s, 800, 9);
        fixtures::writeJpeg(folder + u"/pies.jpg"_s);
    };
    fill();
    {
        WorkshopWindow w(folder);
        select(w, wordBytes);
        w.ESlowo->setText(u"nowy"_s);
        QVERIFY(w.BZmienNazwe->isEnabled());
        w.BZmienNazwe->click();
        QVERIFY2(sys->errors.isEmpty(), qPrintable(sys->errors.join(u'\n')));
        QCOMPARE(filesIn(folder), (QStringList {renamed, u"nowy.wav"_s, u"pies.jpg"_s}));
        QCOMPARE(w.selectedWord(), QByteArray("nowy"));
    }
    QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
    fill();
    WorkshopWindow w(folder);
    select(w, wordBytes);
    QVERIFY(w.BUsun->isEnabled());
    w.BUsun->click();
    QVERIFY2(sys->errors.isEmpty(), qPrintable(sys->errors.join(u'\n')));
    QCOMPARE(filesIn(folder), QStringList {u"pies.jpg"_s});
    QStringList trashed = filesIn(m_dataHome.filePath(u"Trash/files"_s));
    QVERIFY2(trashed.contains(picture) && trashed.contains(word + u".wav"_s),
        qPrintable(trashed.join(u' ')));
    QVERIFY(QDir(m_dataHome.filePath(u"Trash/files"_s)).removeRecursively());
    QVERIFY(QDir(m_dataHome.filePath(u"Trash/info"_s)).removeRecursively());
}

void WorkshopTest::effectSoundsAreNeverAWordsRecording()
{
    // Catches the game's applause replaced by a recording of the word "oklaski", or trashed
    // with its picture; in a folder of the parent's own the same word records as any other.
    sys = std::make_unique<RecordingPlatform>();
    sys->yesNoAnswer = true;
    ws->addEffects(); // Zasoby of the working folder: where the game reads its effects
    const QByteArray applause = [&] {
        QFile f(folder + u"/oklaski.wav"_s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!applause.isEmpty());
    QCOMPARE(datapaths::locate(datapaths::Item::EffectSound, u"oklaski.wav"_s),
        QDir::currentPath() + u"/Zasoby/oklaski.wav"_s);
    fixtures::writeJpeg(folder + u"/oklaski.jpg"_s);
    fixtures::writeJpeg(folder + u"/zle.jpg"_s);
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    {
        WorkshopWindow w(folder);
        select(w, "oklaski");
        QVERIFY(!w.BNagraj->isEnabled());
        QVERIFY(w.LNagranie->text().contains(u"oklaski.wav"_s));
        w.BNagrajClick();
        QCOMPARE(sys->errors.size(), 1);
        QVERIFY(sys->errors.first().contains(u"oklaski.wav"_s));
        QVERIFY(!w.recorder()->isRecording());
        w.BUsun->click();
        QVERIFY(sys->questions.last().contains(u"zostaje"_s));
        QCOMPARE(sys->errors.size(), 1);
        select(w, "zle");
        w.ESlowo->setText(u"źle"_s);
        w.BZmienNazwe->click();
        QCOMPARE(sys->errors.size(), 1);
    }
    QCOMPARE(filesIn(folder),
        (QStringList {
            u"kot.jpg"_s, u"oklaski.wav"_s, u"plusk_curbed.wav"_s, u"zle.wav"_s, u"źle.jpg"_s}));
    QFile f(folder + u"/oklaski.wav"_s);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), applause);
    QVERIFY(!QFileInfo::exists(m_dataHome.filePath(u"Trash/files/oklaski.wav"_s)));

    QTemporaryDir own;
    fixtures::writeJpeg(own.filePath(u"oklaski.jpg"_s));
    fixtures::writeWav(own.filePath(u"oklaski.wav"_s));
    fixtures::writeJpeg(own.filePath(u"kot.jpg"_s));
    WorkshopWindow w(own.path());
    select(w, "oklaski");
    QVERIFY(w.BNagraj->isEnabled());
}

void WorkshopTest::trashIsMadeWhereTheAccountHasNone()
{
    // Catches a picture "trashed" into "<working folder>/files" with an "info/" beside it,
    // on an account with no ~/.local/share.
    sys = std::make_unique<RecordingPlatform>();
    sys->yesNoAnswer = true;
    QTemporaryDir home;
    EnvGuard env;
    env.set("HOME", home.path());
    env.unset("XDG_DATA_HOME");
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeWav(folder + u"/kot.wav"_s);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s);
    const QStringList workingBefore = filesIn(ws->root());
    WorkshopWindow w(folder);
    select(w, "kot");
    w.BUsun->click();
    QVERIFY2(sys->errors.isEmpty(), qPrintable(sys->errors.join(u'\n')));
    QCOMPARE(filesIn(folder), QStringList {u"pies.jpg"_s});
    QCOMPARE(filesUnder(home.path()),
        (QStringList {u".local/share/Trash/files/kot.jpg"_s, u".local/share/Trash/files/kot.wav"_s,
            u".local/share/Trash/info/kot.jpg.trashinfo"_s,
            u".local/share/Trash/info/kot.wav.trashinfo"_s}));
    QCOMPARE(filesIn(ws->root()), workingBefore);
    QVERIFY(!QFileInfo::exists(ws->path(u"files"_s)) && !QFileInfo::exists(ws->path(u"info"_s)));
}

void WorkshopTest::withoutATrashTheParentDecides()
{
    // A home folder nobody may write in: no trash can be made. Catches a file written into
    // the working folder instead, and one deleted without asking.
    sys = std::make_unique<RecordingPlatform>();
    QTemporaryDir home;
    EnvGuard env;
    env.set("HOME", home.path());
    env.unset("XDG_DATA_HOME");
    ReadOnlyFolder readOnly(home.path());
    if (!readOnly.ok())
        QSKIP("this file system cannot make a folder read-only for this user");
    fixtures::writeJpeg(folder + u"/Kot.JPG"_s);
    fixtures::writeJpeg(folder + u"/pies.jpg"_s);
    // "Nie": the picture stays, and the parent's own answer needs no message.
    QStringList asked;
    const QString kept = workshop::removeWord(folder, "Kot.JPG", {}, [&](const QString& q) {
        asked << q;
        return false;
    });
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(u"na zawsze"_s), qPrintable(asked.first()));
    QVERIFY2(kept.isEmpty(), qPrintable(kept));
    QCOMPARE(filesIn(folder), (QStringList {u"Kot.JPG"_s, u"pies.jpg"_s}));
    // "Tak" to both questions in the window: deleted for good.
    sys->yesNoAnswer = true;
    WorkshopWindow w(folder);
    select(w, "Kot");
    w.BUsun->click();
    QCOMPARE(sys->questions.size(), 2);
    QVERIFY(sys->questions.last().contains(u"na zawsze"_s));
    QVERIFY2(sys->errors.isEmpty(), qPrintable(sys->errors.join(u'\n')));
    QCOMPARE(filesIn(folder), QStringList {u"pies.jpg"_s});
    QCOMPARE(filesUnder(ws->root()), QStringList {u"Zasoby/pies.jpg"_s});
    QVERIFY(filesUnder(home.path()).isEmpty());
}

void WorkshopTest::lastPictureIsNotRemoved()
{
    // Catches the last picture removed: the game would be left with a removed photo on the
    // screen and nothing to deal.
    sys = std::make_unique<RecordingPlatform>();
    sys->yesNoAnswer = true;
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeJpeg(folder + u"/żaba.jpeg"_s);
    WorkshopWindow w(folder);
    select(w, "kot");
    QVERIFY(!w.BUsun->isEnabled());
    QVERIFY(!w.BUsun->toolTip().isEmpty());
    w.BUsunClick();
    QCOMPARE(sys->errors.size(), 1);
    QVERIFY(sys->errors.first().contains(u"ostatnim"_s));
    QVERIFY(sys->questions.isEmpty());
    // A picture the game never plays may go; first it is renamed to its own word, which
    // gives it the game's extension, then removed once the game plays two.
    fixtures::writeWav(folder + u"/żaba.wav"_s);
    select(w, "żaba");
    QVERIFY(w.BZmienNazwe->isEnabled());
    w.BZmienNazwe->click();
    QCOMPARE(sys->errors.size(), 1);
    QCOMPARE(filesIn(folder), (QStringList {u"kot.jpg"_s, u"żaba.jpg"_s, u"żaba.wav"_s}));
    select(w, "żaba");
    QVERIFY(w.BUsun->isEnabled());
    w.BUsun->click();
    QCOMPARE(sys->errors.size(), 1);
    QCOMPARE(filesIn(folder), QStringList {u"kot.jpg"_s});
}

void WorkshopTest::readOnlyFolderOffersAnOwnFolder()
{
    // The installed pictures cannot be changed: catches a workshop that only says "no", with
    // no way to a folder the parent can change.
    sys = std::make_unique<RecordingPlatform>();
    QTemporaryDir home;
    EnvGuard env;
    env.set("HOME", home.path());
    env.set("XDG_CONFIG_HOME", home.filePath(u".config"_s));
    QVERIFY(QDir().mkpath(home.filePath(u".config"_s)));
    QFile dirs(home.filePath(u".config/user-dirs.dirs"_s));
    QVERIFY(
        dirs.open(QIODevice::WriteOnly) && dirs.write("XDG_PICTURES_DIR=\"$HOME/Obrazy\"\n") > 0);
    dirs.close();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    fixtures::writeWav(folder + u"/kot.wav"_s, 800, 5);
    fixtures::writeJpeg(folder + u"/Pies.JPG"_s);
    QFile splits(folder + u"/podzialy.txt"_s);
    QVERIFY(splits.open(QIODevice::WriteOnly) && splits.write("od|zież\n") > 0);
    splits.close();
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.ok())
        QSKIP("this file system cannot make a folder read-only for this user");

    WorkshopWindow w(folder);
    QVERIFY(w.BMojKatalog->isVisibleTo(&w));
    QCOMPARE(w.BMojKatalog->text(), QString(u"Utwórz mój katalog obrazków"_s));
    QVERIFY(w.LKatalog->text().contains(u"utwórz swój katalog"_s));
    // What a change there says points the way.
    QVERIFY(w.addPicture(twoColours(100, 50)));
    w.ESlowo->setText(u"lis"_s);
    w.BZapisz->click();
    QCOMPARE(sys->errors.size(), 1);
    QVERIFY2(sys->errors.first().contains(u"Utwórz mój katalog obrazków"_s),
        qPrintable(sys->errors.first()));

    QSignalSpy switched(&w, &WorkshopWindow::folderSwitched);
    w.BMojKatalog->click();
    const QString own = home.filePath(u"Obrazy/Klockomania"_s);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().first().toString(), own);
    QCOMPARE(w.folder(), own);
    QCOMPARE(
        filesIn(own), (QStringList {u"Pies.JPG"_s, u"kot.jpg"_s, u"kot.wav"_s, u"podzialy.txt"_s}));
    QCOMPARE(sys->messages.size(), 1);
    QVERIFY(sys->messages.first().text.contains(QDir::toNativeSeparators(own)));
    QVERIFY(!w.BMojKatalog->isVisibleTo(&w));
    QCOMPARE(w.words(), (QList<QByteArray> {"kot", "Pies"}));
    // The new folder takes changes: the picture put aside is saved now.
    QVERIFY(w.addPicture(twoColours(100, 50)));
    w.ESlowo->setText(u"lis"_s);
    w.BZapisz->click();
    QCOMPARE(sys->errors.size(), 1);
    QVERIFY(QFileInfo(own + u"/lis.jpg"_s).isFile());
    // At the next start the same button takes that folder again, with what was added.
    WorkshopWindow next(folder);
    next.BMojKatalog->click();
    QCOMPARE(next.folder(), own);
    QVERIFY(next.words().contains("lis"));
    QCOMPARE(QDir(home.filePath(u"Obrazy"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList {u"Klockomania"_s});
    QCOMPARE(sys->messages.size(), 2);
    QVERIFY(sys->messages.last().text.contains(u"wcześniej"_s));
}

void WorkshopTest::ownFolderIsPlayedFromNow()
{
    // Catches an own folder the game goes on ignoring: the workshop's changes would never
    // be seen in play.
    QTemporaryDir home;
    EnvGuard env;
    env.set("HOME", home.path());
    env.set("XDG_CONFIG_HOME", home.filePath(u".config"_s));
    ws->addEffects();
    ws->addPictures(folder, {u"dom.jpg"_s, u"kot.jpg"_s, u"pies.jpg"_s}, true);
    Game game;
    TFOperacje* g = game.window();
    g->Random.seed(7);
    const QByteArray shown = FParametry->FileListBox1.currentItem();
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.ok())
        QSKIP("this file system cannot make a folder read-only for this user");
    const QString own = home.filePath(u"Pictures/Klockomania"_s);
    QTimer::singleShot(0, g, [&] {
        auto* w = qobject_cast<WorkshopWindow*>(QApplication::activeModalWidget());
        QVERIFY(w);
        w->BMojKatalog->click();
        QCOMPARE(w->folder(), own);
        QVERIFY(w->addPicture(twoColours(80, 40)));
        w->ESlowo->setText(u"Ala"_s);
        w->BZapisz->click();
        w->accept();
    });
    g->form().Warsztat->trigger();
    QVERIFY2(game.sys.errors.isEmpty(), qPrintable(game.sys.errors.join(u'\n')));
    QVERIFY(game.sys.exits.isEmpty());
    QCOMPARE(FParametry->FileListBox1.directory(), own);
    QCOMPARE(FParametry->DEKatalog->text(), own);
    QCOMPARE(Shared.PicturesDir, own + u"/"_s);
    QCOMPARE(FParametry->FileListBox1.count(), 4);
    QCOMPARE(FParametry->FileListBox1.currentItem(), shown); // the puzzle stays
}

void WorkshopTest::workshopFitsSmallScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080 at 200%") << QSize(960, 540);
}

void WorkshopTest::workshopFitsSmallScreens()
{
    // Catches a workshop of its design size on a netbook: "Zamknij warsztat" below the
    // screen, buttons beyond its right edge.
    QFETCH(QSize, screen);
    ws->addEffects();
    ws->addPictures(folder, {u"dom.jpg"_s, u"kot.jpg"_s});
    Game game(false);
    TFOperacje* g = game.window();
    g->setScreenSizeForFitting(screen);
    g->show();
    QRect window;
    QStringList outside;
    QTimer::singleShot(0, g, [&] {
        // Gathered here and checked after: a failed check must not leave the window open.
        if (auto* w = qobject_cast<WorkshopWindow*>(QApplication::activeModalWidget())) {
            window = w->geometry();
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible()
                    && (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c))
                    && !w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())))
                    outside << c->objectName();
            w->accept();
        }
    });
    g->form().Warsztat->trigger();
    QVERIFY(window.isValid());
    QVERIFY2(window.x() >= 0 && window.y() >= 0 && window.x() + window.width() <= screen.width()
            && window.y() + 30 + window.height() <= screen.height(),
        qPrintable(QString(u"%1,%2 %3x%4"_s)
                       .arg(window.x())
                       .arg(window.y())
                       .arg(window.width())
                       .arg(window.height())));
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u' ')));
}

void WorkshopTest::verdictAndRecordingReachTheScreenReader()
{
    // Catches labels a screen reader reads by a fixed name ("Ocena słowa") whatever they say.
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    WorkshopWindow w(folder);
    w.show();
    const auto spoken = [](QWidget* label) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        return a ? a->text(QAccessible::Name) : QString();
    };
    select(w, "kot");
    QVERIFY2(spoken(w.LNagranie).contains(w.LNagranie->text()) && !w.LNagranie->text().isEmpty(),
        qPrintable(spoken(w.LNagranie)));
    QVERIFY(spoken(w.LNagranie).contains(u"nie jest jeszcze nagrane"_s));
    w.ESlowo->setText(u"kot 2"_s);
    QVERIFY2(spoken(w.LPowod).contains(u"spacji"_s), qPrintable(spoken(w.LPowod)));
    w.ESlowo->setText(u"kotek"_s);
    QVERIFY2(spoken(w.LPowod).contains(u"dobre"_s), qPrintable(spoken(w.LPowod)));
}

void WorkshopTest::setBuilderFiltersTicksAndSaves()
{
    // Catches: a filter that shows the wrong words, a ticked word lost when the filter
    // changes, a set saved elsewhere than beside the pictures or not readable back.
    sys = std::make_unique<RecordingPlatform>();
    for (const char* w : {"szafa", "szczur", "kosz", "kasza", "mama", "kot"})
        fixtures::writeJpeg(folder + u"/"_s + QString::fromUtf8(w) + u".jpg"_s);
    WorkshopWindow w(folder);
    bool checked = false;
    QTimer::singleShot(0, &w, [&checked] {
        auto* b = qobject_cast<SetBuilderWindow*>(QApplication::activeModalWidget());
        if (!b)
            return;
        auto finish = qScopeGuard([b] { b->close(); });
        QCOMPARE(b->wordList()->count(), 6);
        for (QWidget* c : b->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c)
                || qobject_cast<QListWidget*>(c) || qobject_cast<QLineEdit*>(c))
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        b->filterBox()->setCurrentText(u"sz na początku"_s);
        QCOMPARE(b->shownWords(), (QList<QByteArray> {"szafa", "szczur"}));
        b->setTicked("szafa", true);
        b->setTicked("szczur", true);
        b->filterBox()->setCurrentText(u"Tylko otwarte sylaby"_s);
        // The ticked words stay in sight with the open-syllable ones.
        QCOMPARE(b->shownWords(), (QList<QByteArray> {"kasza", "mama", "szafa", "szczur"}));
        b->setTicked("mama", true);
        b->saveButton()->click(); // no name yet: told, nothing written
        QVERIFY(b->statusLine()->text().contains(u"nazwę"_s));
        b->nameEdit()->setText(u"Głoska sz"_s);
        b->saveButton()->click();
        QVERIFY(b->statusLine()->text().contains(u"Zapisano"_s));
        QCOMPARE(b->setBox()->currentText(), QString(u"Głoska sz.zestaw"_s));
        checked = true;
    });
    w.BZestawy->click();
    QVERIFY(checked);
    QCOMPARE(sys->errors.size(), 1); // the missing name
    const sets::ParsedSet saved = sets::readWordSetFile(folder + u"/Głoska sz.zestaw"_s);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    QCOMPARE(saved.set.name, QString(u"Głoska sz"_s));
    QCOMPARE(saved.set.words, (QList<QByteArray> {"mama", "szafa", "szczur"}));
}

void WorkshopTest::sharedSetIsTakenInWithOneClick()
{
    // Catches: the import button not reaching the chosen file, the grid not showing what
    // came in, the outcome not told.
    sys = std::make_unique<RecordingPlatform>();
    fixtures::writeJpeg(folder + u"/kot.jpg"_s);
    QTemporaryDir other;
    fixtures::writeJpeg(other.filePath(u"szafa.jpg"_s), QSize(80, 60), Qt::green);
    fixtures::writeWav(other.filePath(u"szafa.wav"_s));
    QVERIFY(sets::writeWordSetFile(other.filePath(u"sz.zestaw"_s), {u"Głoska sz"_s, {"szafa"}})
                .isEmpty());
    const QString package = other.filePath(u"sz.klockozestaw"_s);
    QVERIFY(sets::exportSet(other.path(), other.filePath(u"sz.zestaw"_s), package).error.isEmpty());
    sys->fileAnswer = package;

    WorkshopWindow w(folder);
    w.BPrzyjmijZestaw->click();
    QCOMPARE(sys->fileFilters.size(), 1);
    QVERIFY(sys->fileFilters.first().contains(u"*.klockozestaw"_s));
    QCOMPARE(w.words(), (QList<QByteArray> {"kot", "szafa"}));
    QVERIFY(QFileInfo(folder + u"/szafa.wav"_s).isFile());
    QVERIFY(QFileInfo(folder + u"/Głoska sz.zestaw"_s).isFile());
    QCOMPARE(sys->messages.size(), 1);
    QVERIFY(sys->messages.first().text.contains(u"przyjęto"_s));
}

QTEST_MAIN(WorkshopTest)
#include "test_workshop.moc"
