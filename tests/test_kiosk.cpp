// The adults' gate, kiosk mode and the defaults for everyone, through the real windows on
// the offscreen platform. Time runs on clocks the tests move by hand.

#include "children/child_session.h"
#include "children/children_window.h"
#include "children/who_plays.h"
#include "game/u_operacje.h"
#include "gate/gate_window.h"
#include "gate/kiosk.h"
#include "gate/site_settings.h"
#include "record/record_store.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <random>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;
using namespace record;

namespace {

QImage colourPhoto(QColor colour)
{
    QImage img(60, 40, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Runs `act` on the window at the top of the modal stack once a modal loop runs: the gate
// (or an adult's window) the code under test is about to open with exec().
void whenModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, qApp, [act = std::move(act)] {
        if (QWidget* w = QApplication::activeModalWidget())
            act(w);
    });
}

// Answers each window that comes to the top of the modal stack, once, in whatever loop
// runs then: the gate passed by its question (or sent away), any other window closed. Every
// window met is named in `seen`.
class ModalDriver : public QObject {
public:
    explicit ModalDriver(bool passGate)
        : m_pass(passGate)
    {
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, &ModalDriver::poll);
        m_poll.start();
    }
    QStringList seen;

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_last)
            return;
        m_last = w;
        seen << w->objectName();
        if (auto* gate = qobject_cast<gate::GateWindow*>(w)) {
            const int answer = gate->question().answer;
            QTest::keyClicks(gate->EOdpowiedz, QString::number(m_pass ? answer : answer + 1));
            QTest::keyClick(gate->EOdpowiedz, Qt::Key_Return);
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            d->reject();
        }
    }
    bool m_pass;
    QTimer m_poll;
    QPointer<QWidget> m_last;
};

} // namespace

class KioskTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gateIsPassedByHoldingOrAnswering();
    void gateStandsBeforeEveryAdultsWindow_data();
    void gateStandsBeforeEveryAdultsWindow();
    void helpKeyIsGated();
    void defaultsForEveryone_data();
    void defaultsForEveryone();
    void pictureFolderForEveryone();
    void childrenWindowSwitchesTheGate();
    void newChildStartsFromTheRecommendedOptions();
    void kioskFillsTheScreenAndKeepsTheGate();
    void idleKioskCallsTheChooserBack();
    void monkeyCannotLeaveTheKiosk();

private:
    QList<qint64> makeChildren(const QStringList& names);
    void startGame();
    // The defaults file for everyone and the user's own; an empty text removes the file.
    void writeConfig(const QString& systemText, const QString& userText);

    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
    SettableClock m_clock {1'700'000'000'000};
    int m_written = 0;
};

void KioskTest::initTestCase()
{
    // QSettings learns its folders once per process: both point into the test's own folder.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_config.filePath(QStringLiteral("etc-xdg"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.filePath(QStringLiteral("home"))));
    gate::setClock(&m_clock);
}

void KioskTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    writeConfig({}, {});
    site::setKioskRequested(false);
    gate::seedQuestions(11);
    ws = std::make_unique<Workspace>();
    ws->addEffects();
    ws->addPictures(ws->zasoby(),
        {u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s, u"osa.jpg"_s, u"lis.jpg"_s, u"ul.jpg"_s,
            u"sok.jpg"_s, u"wąż.jpg"_s},
        true);
}

void KioskTest::cleanup()
{
    game.reset();
    ws.reset();
    m_data.reset();
}

void KioskTest::writeConfig(const QString& systemText, const QString& userText)
{
    const QString files[]
        = {m_config.filePath(QStringLiteral("etc-xdg/klockomania/klockomania.conf")),
            m_config.filePath(QStringLiteral("home/klockomania/klockomania.conf"))};
    const QString texts[] = {systemText, userText};
    for (int i = 0; i < 2; ++i) {
        QDir().mkpath(QFileInfo(files[i]).path());
        if (texts[i].isEmpty()) {
            QFile::remove(files[i]);
            continue;
        }
        QFile f(files[i]);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texts[i].toUtf8());
        f.close();
        // QSettings keeps a file it read until its size or time changes: each file written
        // here gets a time of its own.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(
            f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++m_written),
                QFileDevice::FileModificationTime));
    }
}

QList<qint64> KioskTest::makeChildren(const QStringList& names)
{
    auto store = RecordStore::open(RecordStore::defaultPath(), m_clock);
    if (!store)
        return {};
    QList<qint64> ids;
    int hue = 0;
    for (const QString& n : names)
        ids.append(*store->addChild(n, colourPhoto(QColor::fromHsv((hue += 40) % 360, 200, 200))));
    return ids;
}

void KioskTest::startGame()
{
    game = std::make_unique<Game>(false);
    game->window()->setScreenSizeForFitting(QSize(1920, 1080));
    game->window()->show();
    game->window()->Random.seed(42);
    game->window()->choosePictureAhead();
    FOperacje->TimerOpozniacz->stop();
    if (gate::Kiosk* kiosk = gate::Kiosk::instance())
        kiosk->setClock(m_clock);
    QCoreApplication::processEvents();
}

// Catches: a ring that passes when let go early or counts two short holds together, Space
// that cannot hold it (or whose key repeat starts the count again), a wrong answer let in.
void KioskTest::gateIsPassedByHoldingOrAnswering()
{
    const gate::Question question {QStringLiteral("Wpisz liczbę: czterdzieści dwa"), 42};
    enum class Way { Mouse, Space };
    for (Way way : {Way::Mouse, Way::Space}) {
        gate::GateWindow w(m_clock, question);
        w.show();
        QSignalSpy accepted(&w, &QDialog::accepted);
        const auto press = [&] {
            if (way == Way::Mouse)
                QTest::mousePress(w.BPrzytrzymaj, Qt::LeftButton);
            else
                QTest::keyPress(w.BPrzytrzymaj, Qt::Key_Space);
        };
        const auto release = [&] {
            if (way == Way::Mouse)
                QTest::mouseRelease(w.BPrzytrzymaj, Qt::LeftButton);
            else
                QTest::keyRelease(w.BPrzytrzymaj, Qt::Key_Space);
        };
        press();
        m_clock.advance(2999);
        w.tick();
        QCOMPARE(accepted.count(), 0);
        QVERIFY(w.BPrzytrzymaj->progress() > 0.99);
        release();
        QCOMPARE(w.BPrzytrzymaj->progress(), 0.0);
        // Two holds of 2 s are not one of 3 s.
        press();
        m_clock.advance(2000);
        w.tick();
        QCOMPARE(accepted.count(), 0);
        if (way == Way::Space) {
            // The keyboard repeats a held key as releases and presses: still one hold.
            QKeyEvent up(
                QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QKeyEvent down(
                QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(w.BPrzytrzymaj, &up);
            QApplication::sendEvent(w.BPrzytrzymaj, &down);
        }
        m_clock.advance(1000);
        w.tick();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(w.isHidden());
    }
    const struct {
        const char* typed;
        bool in;
    } answers[] = {{"42", true}, {"24", false}, {"", false}, {"420", false}};
    for (const auto& a : answers) {
        gate::GateWindow w(m_clock, question);
        w.show();
        QSignalSpy accepted(&w, &QDialog::accepted);
        QSignalSpy rejected(&w, &QDialog::rejected);
        QCOMPARE(w.focusWidget(), w.EOdpowiedz);
        QTest::keyClicks(w.EOdpowiedz, QString::fromUtf8(a.typed));
        QTest::keyClick(w.EOdpowiedz, Qt::Key_Return);
        QCOMPARE(accepted.count(), a.in ? 1 : 0);
        // One answer per opening: a guess closes the gate.
        QCOMPARE(rejected.count(), a.in ? 0 : 1);
    }
    // The window speaks Polish to a screen reader.
    gate::GateWindow w(m_clock, question);
    QCOMPARE(w.EOdpowiedz->accessibleDescription(), question.text);
    QVERIFY(!w.BPrzytrzymaj->accessibleName().isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral("Tylko dla dorosłych"));
}

void KioskTest::gateStandsBeforeEveryAdultsWindow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window"); // the adult's window it opens; empty: the game closes
    QTest::newRow("Ustawienia") << "Ustawienia"
                                << "TFParametry";
    QTest::newRow("Warsztat") << "Warsztat"
                              << "WorkshopWindow";
    QTest::newRow("Dzieci") << "Dzieci"
                            << "TFDzieci";
    QTest::newRow("o programie") << "o programie"
                                 << "TFOprogramie";
    QTest::newRow("closing the game") << "close" << QString();
}

// Catches: an entry that opens its window without the gate, a refused gate that opens it
// all the same, the game closed when the adult turned back, and a gate left up when off.
void KioskTest::gateStandsBeforeEveryAdultsWindow()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    startGame();
    TFOperacje* g = game->window();
    const auto open = [&] {
        if (entry == QLatin1String("Ustawienia"))
            g->form().Parametry->trigger();
        else if (entry == QLatin1String("Warsztat"))
            g->form().Warsztat->trigger();
        else if (entry == QLatin1String("o programie"))
            g->form().OProgramie->trigger();
        else if (entry == QLatin1String("Dzieci"))
            children::ChildSession::instance()->childrenCommand()->trigger();
        else
            g->close();
    };
    // Off: straight in, no gate.
    gate::setOn(false);
    if (!window.isEmpty()) {
        ModalDriver driver(false);
        open();
        QCOMPARE(driver.seen, QStringList {window});
    }

    gate::setOn(true);
    for (bool pass : {false, true}) {
        ModalDriver driver(pass);
        open();
        if (window.isEmpty()) {
            QCOMPARE(driver.seen, QStringList {QStringLiteral("TFBrama")});
            QCOMPARE(g->isVisible(), !pass);
        } else {
            const QStringList expected = pass ? QStringList {QStringLiteral("TFBrama"), window}
                                              : QStringList {QStringLiteral("TFBrama")};
            QCOMPARE(driver.seen, expected);
            QVERIFY(g->isVisible());
        }
    }
    gate::setOn(false);
}

// Catches: F1 opening the browser (a way out of the kiosk) past the gate, or not at all once
// the adult has passed it.
void KioskTest::helpKeyIsGated()
{
    startGame();
    TFOperacje* g = game->window();
    QShortcut* f1 = nullptr;
    for (QShortcut* s : g->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1))
            f1 = s;
    QVERIFY(f1);
    gate::setOn(false);
    emit f1->activated();
    QCOMPARE(game->sys.started.size(), 1);
    gate::setOn(true);
    for (bool pass : {false, true}) {
        ModalDriver driver(pass);
        emit f1->activated();
        QCOMPARE(driver.seen, QStringList {QStringLiteral("TFBrama")});
        QCOMPARE(game->sys.started.size(), pass ? 2 : 1);
    }
    gate::setOn(false);
}

void KioskTest::defaultsForEveryone_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("gate");
    QTest::addColumn<bool>("kiosk");
    QTest::addColumn<int>("idle");
    QTest::addColumn<QStringList>("newChild");
    QTest::newRow("no file") << ""
                             << "" << false << false << 300 << QStringList();
    QTest::newRow("for everyone")
        << "[General]\nbrama=tak\nkiosk=nie\nbezczynnosc=90\n[nowe_dzieci]\nCBGloski=tak\n"
        << u""_s << true << false << 90 << QStringList {u"CBGloski=tak"_s};
    QTest::newRow("the user's own choice comes after") << "[General]\nbrama=tak\nbezczynnosc=90\n"
                                                       << "[General]\nbrama=nie\n"
                                                       << false << false << 90 << QStringList();
    QTest::newRow("kiosk for everyone") << "[General]\nkiosk=tak\n"
                                        << "[General]\nbrama=tak\n"
                                        << true << true << 300 << QStringList();
    QTest::newRow("values that do not read keep the defaults")
        << "[General]\nbrama=może\nkiosk=\nbezczynnosc=pięć minut\n"
        << "" << false << false << 300 << QStringList();
    QTest::newRow("only the user's file")
        << ""
        << "[General]\nbrama=1\n[nowe_dzieci]\nRBSylaby=true\n"
        << true << false << 300 << QStringList {u"RBSylaby=true"_s};
}

// Catches: the system scope not read (or read after the user's file), QVariant's "true for
// any text", and a game whose gate does not follow what it read.
void KioskTest::defaultsForEveryone()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(bool, gate);
    QFETCH(bool, kiosk);
    QFETCH(int, idle);
    QFETCH(QStringList, newChild);
    writeConfig(system, user);
    const site::Settings s = site::read();
    QCOMPARE(s.gate, gate);
    QCOMPARE(s.kiosk, kiosk);
    QCOMPARE(s.idleSeconds, idle);
    QStringList options;
    for (const auto& [key, value] : s.newChildOptions)
        options << key + QLatin1Char('=') + value;
    QCOMPARE(options, newChild);
    // The game takes them up as it starts.
    startGame();
    QCOMPARE(gate::isOn(), gate || kiosk);
    QCOMPARE(gate::Kiosk::instance() != nullptr, kiosk);
    QCOMPARE(game->window()->isFullScreen(), kiosk);
}

// Catches: the configured folder ignored, or a configured folder that is gone leaving the
// game with no pictures (it falls back to the game's own).
void KioskTest::pictureFolderForEveryone()
{
    const QString shared = ws->path(QStringLiteral("wspolne"));
    QDir().mkpath(shared);
    ws->addPictures(shared, {u"ryba.jpg"_s, u"koza.jpg"_s});
    const struct {
        QString configured;
        QString used;
    } rows[] = {{shared, shared}, {ws->path(QStringLiteral("nie-ma")), QStringLiteral("Zasoby")},
        {QString(), QStringLiteral("Zasoby")}};
    for (const auto& r : rows) {
        writeConfig(r.configured.isEmpty()
                ? QString()
                : QStringLiteral("[General]\nkatalog_obrazkow=%1\n").arg(r.configured),
            {});
        startGame();
        QCOMPARE(QFileInfo(FParametry->DEKatalog->text()).absoluteFilePath(),
            QFileInfo(r.used).absoluteFilePath());
        QCOMPARE(FParametry->catalogue().count(), r.used == shared ? 2 : 8);
        game.reset();
    }
}

// Catches: the children's window's switch that does not raise the gate, or is forgotten at
// the next start; and a kiosk whose gate could be switched off from it.
void KioskTest::childrenWindowSwitchesTheGate()
{
    startGame();
    QVERIFY(!gate::isOn());
    {
        children::TFDzieci window(*children::ChildSession::instance(), game->window());
        QVERIFY(window.CBBrama->isEnabled());
        QVERIFY(!window.CBBrama->isChecked());
        window.CBBrama->setChecked(true);
    }
    QVERIFY(gate::isOn());
    game.reset();
    startGame();
    QVERIFY(gate::isOn()); // kept in the user's file
    QVERIFY(site::read().gate);

    game.reset();
    writeConfig(QStringLiteral("[General]\nkiosk=tak\n"), QStringLiteral("[General]\nbrama=nie\n"));
    startGame();
    QVERIFY(gate::isOn());
    children::TFDzieci window(*children::ChildSession::instance(), game->window());
    QVERIFY(window.CBBrama->isChecked());
    QVERIFY(!window.CBBrama->isEnabled());
}

// Catches: the recommended options not given to a new child (or given as text the check
// boxes do not read), and given to the guest as well.
void KioskTest::newChildStartsFromTheRecommendedOptions()
{
    writeConfig(QStringLiteral("[nowe_dzieci]\nCBGloski=tak\nRBSylaby=tak\nCBPomin=nie\n"), {});
    makeChildren({QStringLiteral("Ola")}); // added before: keeps the defaults
    startGame();
    children::ChildSession& session = *children::ChildSession::instance();
    qint64 added = 0;
    {
        children::TFDzieci window(session, game->window());
        window.EImie->setText(QStringLiteral("Staś"));
        window.takeDrawing(0);
        window.BDodajClick();
        added = window.selectedChild();
    }
    QVERIFY(added != 0);
    session.choose(added);
    QVERIFY(FParametry->CBGloski->isChecked());
    QVERIFY(FParametry->RBSylaby->isChecked());
    QVERIFY(!FParametry->CBPomin->isChecked());
    session.chooseGuest();
    QVERIFY(!FParametry->CBGloski->isChecked());
    QVERIFY(FParametry->RBLitera->isChecked());
    QVERIFY(FParametry->CBPomin->isChecked());
    const qint64 ola = session.store()->children().first().id;
    session.choose(ola);
    QVERIFY(!FParametry->CBGloski->isChecked());
}

// Catches: a framed or windowed kiosk, the gate off in kiosk mode, the game closed by a
// close request (Alt+F4 from the window manager) without the gate, and a kiosk that ends
// itself once every picture was shown.
void KioskTest::kioskFillsTheScreenAndKeepsTheGate()
{
    for (bool fromCommandLine : {true, false}) {
        if (fromCommandLine)
            site::setKioskRequested(true);
        else
            writeConfig(QStringLiteral("[General]\nkiosk=tak\nbrama=nie\n"), {});
        startGame();
        TFOperacje* g = game->window();
        QCoreApplication::processEvents();
        QVERIFY(g->isFullScreen());
        QVERIFY(g->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(gate::isOn());
        whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QVERIFY(!g->close());
        QVERIFY(g->isVisible());
        // Every picture shown with no repeats: a new round, not the end of the game.
        for (int i = 0; i < 20; ++i)
            g->BitBtnDalejClick();
        QVERIFY(!g->currentWord().isEmpty());
        QVERIFY(game->sys.exits.isEmpty());
        game.reset();
        site::setKioskRequested(false);
    }
}

// Catches: the chooser never called back, called back while the child still plays, the try
// left open (or recorded as solved) when it is, and a guest-only kiosk that misbehaves.
void KioskTest::idleKioskCallsTheChooserBack()
{
    writeConfig(QStringLiteral("[General]\nkiosk=tak\nbezczynnosc=60\n"), {});
    const QList<qint64> ids = makeChildren({QStringLiteral("Ola"), QStringLiteral("Staś")});
    startGame();
    gate::Kiosk* kiosk = gate::Kiosk::instance();
    QVERIFY(kiosk);
    QCOMPARE(kiosk->idleSeconds(), 60);
    children::ChildSession& session = *children::ChildSession::instance();
    QVERIFY(session.chooser()->isVisible());
    session.choose(ids[0]);
    QVERIFY(!session.chooser()->isVisible());

    m_clock.advance(59'000);
    kiosk->checkIdle();
    QVERIFY(!session.chooser()->isVisible());
    // A key pressed counts as the child still at it.
    QTest::keyClick(game->window(), Qt::Key_Shift);
    m_clock.advance(59'000);
    kiosk->checkIdle();
    QVERIFY(!session.chooser()->isVisible());
    m_clock.advance(1'000);
    kiosk->checkIdle();
    QVERIFY(session.chooser()->isVisible());
    const QList<TryRecord> tries = session.store()->triesOf(ids[0]);
    QCOMPARE(tries.size(), 1);
    QCOMPARE(tries.first().end, std::optional<TryEnd>(TryEnd::ChildChanged));
}

// Catches: any way a child mashing the keys and the mouse reaches an adult's window, passes
// the gate, closes the game or takes it out of full screen, and a store left damaged.
void KioskTest::monkeyCannotLeaveTheKiosk()
{
    site::setKioskRequested(true);
    const QList<qint64> ids = makeChildren({QStringLiteral("Ola"), QStringLiteral("Staś")});
    startGame();
    TFOperacje* g = game->window();
    gate::seedQuestions(99);
    std::mt19937 rng(20261216);

    // Every window shown, by name: the adults' ones must never be.
    QStringList adultShown;
    int gatesShown = 0;
    struct ShowWatch : QObject {
        std::function<void(QObject*)> onShow;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType()
                && static_cast<QWidget*>(o)->isWindow())
                onShow(o);
            return false;
        }
    } watch;
    watch.onShow = [&](QObject* o) {
        const QString name = o->objectName();
        if (name == QLatin1String("TFBrama"))
            ++gatesShown;
        else if (name == QLatin1String("TFParametry") || name == QLatin1String("Wiecej")
            || name == QLatin1String("WorkshopWindow") || name == QLatin1String("TFDzieci"))
            adultShown << name;
    };
    qApp->installEventFilter(&watch);

    const QList<QKeyCombination> keys = {Qt::Key_A, Qt::Key_K, Qt::Key_O, Qt::Key_T, Qt::Key_Z,
        Qt::Key_1, Qt::Key_4, Qt::Key_7, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
        Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Left,
        Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F1, Qt::Key_F2, Qt::Key_F4, Qt::Key_F5,
        Qt::Key_F10, Qt::Key_F11, Qt::Key_F12, Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Menu,
        Qt::Key_Alt, Qt::ALT | Qt::Key_F4, Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W,
        Qt::ALT | Qt::Key_Tab, Qt::CTRL | Qt::Key_V, Qt::ALT | Qt::Key_U, Qt::ALT | Qt::Key_W,
        Qt::ALT | Qt::Key_D, Qt::META | Qt::Key_D, Qt::CTRL | Qt::ALT | Qt::Key_Delete};
    struct Counts {
        int clicks = 0, drags = 0, keys = 0, closes = 0;
    } counts;
    const int total = 10'000;
    int left = total;
    QEventLoop done;
    const auto pointIn = [&rng](QWidget* top) {
        // One click in ten on the menu bar's strip, where the adults' entries are.
        const int h = std::uniform_int_distribution<int>(0, 9)(rng) == 0
            ? std::min(30, top->height())
            : top->height();
        return QPoint(std::uniform_int_distribution<int>(0, std::max(0, top->width() - 1))(rng),
            std::uniform_int_distribution<int>(0, std::max(0, h - 1))(rng));
    };
    std::function<void()> step = [&] {
        if (left-- <= 0) {
            // Whatever is still open goes, then the outermost loop ends.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                d->reject();
                QTimer::singleShot(0, qApp, step);
                return;
            }
            done.quit();
            return;
        }
        // The next input is queued first: an input that opens a window with its own loop
        // (the gate) goes on being mashed inside it.
        QTimer::singleShot(0, qApp, step);
        m_clock.advance(std::uniform_int_distribution<int>(0, 300)(rng));
        QWidget* top = QApplication::activePopupWidget();
        if (!top)
            top = QApplication::activeModalWidget();
        if (!top)
            top = g;
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        if (kind < 4) {
            ++counts.clicks;
            const QPoint p = pointIn(top);
            QWidget* w = top->childAt(p);
            if (!w)
                w = top;
            const Qt::MouseButton button = std::uniform_int_distribution<int>(0, 5)(rng) == 0
                ? Qt::RightButton
                : Qt::LeftButton;
            QTest::mouseClick(w, button, {}, w->mapFrom(top, p));
        } else if (kind < 6) {
            ++counts.drags;
            const QPoint from = pointIn(top);
            QPointer<QWidget> w = top->childAt(from);
            if (!w)
                w = top;
            const QPoint origin = w->mapFrom(top, QPoint(0, 0));
            QTest::mousePress(w, Qt::LeftButton, {}, from + origin);
            const int moves = std::uniform_int_distribution<int>(1, 6)(rng);
            for (int i = 0; i < moves && w; ++i) {
                const QPoint to = pointIn(top) + origin;
                fixtures::sendMouse(
                    w, QEvent::MouseMove, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton);
            }
            if (w)
                QTest::mouseRelease(w, Qt::LeftButton, {}, pointIn(top) + origin);
        } else {
            ++counts.keys;
            const QKeyCombination key
                = keys[std::uniform_int_distribution<int>(0, int(keys.size()) - 1)(rng)];
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != top)
                focus = top;
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
            // The window manager's part of Alt+F4 and Ctrl+Q: it asks the window to close.
            if (key == (Qt::ALT | Qt::Key_F4) || key == (Qt::CTRL | Qt::Key_Q)) {
                ++counts.closes;
                top->close();
            }
        }
    };
    QTimer::singleShot(0, qApp, step);
    done.exec();
    qApp->removeEventFilter(&watch);

    qInfo("monkey: %d inputs (%d clicks, %d drags, %d keys, %d close requests), %d gates "
          "opened, %d tries recorded",
        total, counts.clicks, counts.drags, counts.keys, counts.closes, gatesShown,
        children::ChildSession::instance()->store()->tryCount());
    QVERIFY2(adultShown.isEmpty(), qPrintable(adultShown.join(QLatin1Char(' '))));
    QVERIFY(gatesShown > 0); // the monkey did reach the gate, and did not get past it
    QVERIFY(g->isVisible());
    QVERIFY(g->isFullScreen());
    QVERIFY(game->sys.exits.isEmpty());
    QVERIFY(children::ChildSession::instance()->store()->integrityOk());
    QCOMPARE(children::ChildSession::instance()->store()->children().size(), ids.size());
}

QTEST_MAIN(KioskTest)
#include "test_kiosk.moc"
