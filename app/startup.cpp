#include "app/startup.h"

#include "about/u_oprogramie.h"
#include "app/accessible_tree.h"
#include "children/child_session.h"
#include "children/game_teaching.h"
#include "game/board_mode.h"
#include "game/language_menu.h"
#include "game/touch_page.h"
#include "game/u_operacje.h"
#include "gate/gate_window.h"
#include "gate/kiosk.h"
#include "language/translations.h"
#include "pictures/picture_decode.h"
#include "pictures/picture_worker.h"
#include "record/record_store.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "teach/teaching_page.h"
#include "widgets/accessibility.h"
#include "widgets/builtin_images.h"
#include "workshop/workshop_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

#include <fontconfig/fontconfig.h>

namespace {

// A standard icon read only when it is first drawn. The style reads its icons by file
// name, which makes Qt offer each file to every image plugin installed on the machine
// (loading them all with their libraries) before its own PNG reader takes it; the menu bar
// asks for its overflow arrow while it is built, an arrow that hardly ever shows.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* source, QStyle::StandardPixmap which, const QWidget* widget)
        : m_source(source)
        , m_which(which)
        , m_widget(widget)
    { }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return real().availableSizes(mode, state);
    }
    bool isNull() override { return real().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override
    {
        return new DeferredStandardIcon(m_source, m_which, m_widget);
    }

private:
    QIcon& real()
    {
        if (!m_loaded) {
            m_loaded = true;
            if (m_source)
                m_real = m_source->standardIcon(m_which, nullptr, m_widget);
        }
        return m_real;
    }
    QPointer<QStyle> m_source;
    QStyle::StandardPixmap m_which;
    QPointer<const QWidget> m_widget; // asked for by this widget; null once it is gone
    bool m_loaded = false;
    QIcon m_real;
};

// The style of every window of the program: hints appear almost at once, and standard
// icons are read when drawn rather than when asked for.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    // The focus is marked always, not only after a key was pressed, by a frame thick and
    // dark (or light) enough to be seen against the window.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            a11y::drawFocusMark(painter, option->rect, option->palette);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameLineEdit && (option->state & State_HasFocus))
            a11y::drawFocusMark(painter, option->rect, option->palette);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // A menu entry under the mouse or chosen with Alt and the arrows is highlighted as
        // an open one is: the menu's entries open no submenu, so they are never "open".
        if (element == CE_MenuBarItem && (option->state & State_Selected)
            && (option->state & State_Enabled)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem lit = *item;
                lit.state |= State_Sunken;
                QProxyStyle::drawControl(element, &lit, painter, widget);
                return;
            }
        }
        // A button wears the mark round its whole face: the style's own focus frame sits
        // inside its margins, which leave no room on the small "+" and "-".
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton plain = *button;
                plain.state &= ~State_HasFocus;
                QProxyStyle::drawControl(element, &plain, painter, widget);
                a11y::drawFocusMark(painter, option->rect, option->palette);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton && (option->state & State_HasFocus))
            a11y::drawFocusMark(painter, option->rect, option->palette);
    }
    QIcon standardIcon(
        StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // A request with an option is answered at once: the option is gone by the time
        // the icon is drawn.
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredStandardIcon(baseStyle(), which, widget));
    }
};

} // namespace

namespace startup {

namespace {
FontConfigWarmUp* currentWarmUp = nullptr; // the interface thread's own
} // namespace

FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] { FcInit(); })
{
    currentWarmUp = this;
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    finish();
    currentWarmUp = nullptr;
}

void FontConfigWarmUp::finish()
{
    // Fontconfig would not wait for it: a first text meanwhile reads the whole
    // configuration again.
    if (currentWarmUp && currentWarmUp->m_thread.joinable())
        currentWarmUp->m_thread.join();
}

void setProcessSwitches()
{
    // libjpeg's memory cap is read from the environment at its first use: set it before
    // any picture is decoded (the picture worker sets it too, for programs without windows).
    setDecodeMemoryLimits();
    // The adults' side, and Qt's own dialogs and buttons, in the chosen language (Polish
    // unless the user or the system asks for one of the translations).
    translations::useChosen();
    a11y::installAccessibleTree();
    if (!dynamic_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

namespace {

// Runs its work once, after the first frame of the window it watches is painted.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            // A zero timer runs once the whole frame is painted and handed over.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work)
{
    new AfterFirstFrame(window, std::move(work));
}

void whenIdleAfterFirstFrame(QWidget* window, std::function<void()> work)
{
    afterFirstFrame(window, [window, work = std::move(work)] {
        auto* waiting = new QObject(window);
        QObject::connect(QAbstractEventDispatcher::instance(),
            &QAbstractEventDispatcher::aboutToBlock, waiting, [waiting, work] {
                // Once, and not inside the dispatcher's own step.
                QObject::disconnect(
                    QAbstractEventDispatcher::instance(), nullptr, waiting, nullptr);
                QTimer::singleShot(0, waiting, [waiting, work] {
                    work();
                    waiting->deleteLater();
                });
            });
    });
}

void endProcess(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

void connectWindowRequests(TFOperacje* game)
{
    QObject::connect(game, &TFOperacje::settingsRequested, game, [] { FParametry->exec(); });
    QObject::connect(game, &TFOperacje::workshopRequested, game, [game] {
        WorkshopWindow workshop(FParametry->FileListBox1.directory(), game);
        workshop.fitToArea(game->availableArea());
        // A folder of the parent's own, started from the installed one, is played from now.
        QObject::connect(&workshop, &WorkshopWindow::folderSwitched, &*FParametry,
            &TFParametry::usePictureFolder);
        workshop.exec();
    });
    // The about window is built when first opened.
    QObject::connect(
        game, &TFOperacje::aboutRequested, game, [game] { aboutWindow(game)->exec(); });
    QObject::connect(
        game, &TFOperacje::helpRequested, game, [game] { aboutWindow(game)->Image1Click(); });
}

namespace {

// The settings window with "Więcej ustawień" and its pages, the game's own among them.
TFParametry* buildSettingsWindow(TFOperacje* game)
{
    auto* settings = new TFParametry(game);
    // Touch and switches act on the game window: their page is the game's, shown among the
    // settings' other pages.
    auto* touch = new TouchPage(game);
    settings->moreSettings()->addPage(touch, [] { return TouchPage::title(); });
    QObject::connect(settings->moreSettings(), &MoreSettingsWindow::defaultsRequested, touch,
        &TouchPage::setDefaults);
    // On a classroom board the adults' windows open only through the gate.
    QObject::connect(touch->boardMode(), &BoardMode::changed, touch,
        [](bool on) { gate::setRequiredByBoard(on); });
    return settings;
}

} // namespace

TFOperacje* createWindows()
{
    setProcessSwitches();
    // The list of image plugins, which the game window's arrow and first picture wait for,
    // is read beside the building of the windows.
    PictureWorker::instance().listImagePluginsAside();
    FontConfigWarmUp::finish();
    // The game window first: the settings window writes into it when it is built.
    auto* game = new TFOperacje;
    // The settings window waits for its first use: the game plays from the defaults and
    // the picture folder read here until then. A guest's game may never need it.
    FParametry.prepare([game] { return buildSettingsWindow(game); });
    // The reward's sound is weighed once the program first has nothing to do after the
    // first frame (or at the first reward, if that comes sooner).
    whenIdleAfterFirstFrame(game, [] {
        FParametry.chooseReward();
        // What choosing the reward freed (its decoded sounds) goes back to the system.
        malloc_trim(0);
    });
    // The windows wear the program's icon, and the image plugins are loaded for the windows
    // opened later; both wait until the game is on the screen.
    afterFirstFrame(game, [] {
        QApplication::setWindowIcon(programIcon());
        PictureWorker::instance().loadImagePluginsAside();
        // What start-up freed (the folder's sort keys, the fonts' configuration) goes back
        // to the system rather than idling in the heap.
        malloc_trim(0);
    });
    FParametry.takeDefaults();
    connectWindowRequests(game);
    // The first picture decodes on the worker while the rest is built.
    game->prepareFirstPicture();
    // Who plays: with no child's profile on this computer nothing is opened or read.
    auto* session = new children::ChildSession(
        game, record::RecordStore::defaultPath(), record::SystemClock::instance());
    session->start();
    new LanguageMenu(game);
    // The gate and kiosk mode, as the computer's defaults and the adult's choices say.
    gate::applySiteSettings(game);
    if (gate::Kiosk* kiosk = gate::Kiosk::instance())
        QObject::connect(kiosk, &gate::Kiosk::idle, session, &children::ChildSession::kioskIdle);
    new teach::GameTeaching(game, session);
    return game;
}

} // namespace startup
