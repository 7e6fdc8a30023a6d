/*
 * Covers the game window with a grid of picture buttons and emits chosen with the clicked child's
 * id, or 0 for the guest. The buttons are rebuilt by setChildren, laid out by arrange, and brought
 * to the front by present, while an event filter on the window keeps the screen fitted to it. The
 * column count ties these together: arrange skips its work while the count is unchanged, so code
 * that needs a fresh layout sets it to 0 first, and the arrow keys use it as the step between
 * rows. A choice doesn't hide the screen here; that is left to the receiver of the signal.
 */
#include "children/who_plays.h"

#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace children {

namespace {

// A picture of 128 leaves 190 - 128 = 62 pixels of height for the name and margins. The width also
// decides how many columns fit.
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 190;

QImage guestPicture(int side)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the corners outside the rounded square must be
    // cleared.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(224, 224, 224));
    p.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
    // A head and shoulders: someone without a picture of their own.
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(side * 0.35, side * 0.18, side * 0.3, side * 0.3));
    // Angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the ellipse:
    // shoulders with a flat lower edge.
    p.drawChord(QRectF(side * 0.2, side * 0.52, side * 0.6, side * 0.6), 0, 180 * 16);
    return img;
}

} // namespace

// A null photo gives a fully transparent square, so the button keeps the same layout as the
// others.
QIcon childIcon(const QImage& photo, int side)
{
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    if (!photo.isNull()) {
        QPainter p(&square);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The proportions are kept and the rest stays transparent: a 200 x 100 photo on a side of
        // 128 becomes 128 x 64 and is drawn 32 pixels down.
        const QImage fitted
            = photo.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);
    }
    return QIcon(square);
}

WhoPlays::WhoPlays(QWidget* window)
    : QWidget(window)
    , m_title(new QLabel(this))
    , m_scroll(new QScrollArea(this))
    , m_grid(new QWidget)
    , m_layout(new QGridLayout(m_grid))
    , m_guest(new QToolButton(m_grid))
{
    setObjectName(QStringLiteral("WhoPlays"));
    setAutoFillBackground(true);
    QFont big = m_title->font();
    big.setPixelSize(40);
    big.setBold(true);
    m_title->setFont(big);
    m_title->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_grid);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_layout->setSpacing(16);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_title);
    column->addWidget(m_scroll, 1);

    m_guest->setIcon(QIcon(QPixmap::fromImage(guestPicture(kPictureSide))));
    for (QToolButton* b : {m_guest}) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(kPictureSide, kPictureSide));
        b->setFixedSize(kButtonWidth, kButtonHeight);
        b->setAutoRaise(true);
    }
    connect(m_guest, &QToolButton::clicked, this, [this] { emit chosen(0); });
    retranslate();
    window->installEventFilter(this);
    // An explicit hide keeps this child widget from appearing along with its window; only present
    // shows it.
    hide();
}

void WhoPlays::retranslate()
{
    m_title->setText(tr("Kto gra?"));
    setAccessibleName(tr("Kto gra? Wybór dziecka"));
    m_title->setAccessibleName(tr("Kto gra?"));
    m_scroll->setAccessibleName(tr("Dzieci"));
    m_guest->setText(tr("Gość"));
    m_guest->setAccessibleName(tr("Gra gość"));
    m_guest->setAccessibleDescription(tr("Gra bez profilu: nic nie jest zapisywane."));
    // A child's button reads its name, which stays as it was written.
    for (QToolButton* b : std::as_const(m_children))
        b->setAccessibleName(tr("Gra %1").arg(b->text()));
}

void WhoPlays::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WhoPlays::setChildren(const QList<record::Child>& children)
{
    // Deleting a button also takes it out of the grid layout. The guest's button isn't in this
    // list and lives on.
    qDeleteAll(m_children);
    m_children.clear();
    for (const record::Child& c : children) {
        auto* b = new QToolButton(m_grid);
        b->setText(c.name);
        b->setIcon(childIcon(c.photo, kPictureSide));
        b->setIconSize(QSize(kPictureSide, kPictureSide));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFixedSize(kButtonWidth, kButtonHeight);
        b->setAutoRaise(true);
        QFont f = b->font();
        f.setPixelSize(20);
        b->setFont(f);
        b->setAccessibleName(tr("Gra %1").arg(c.name));
        // The id is copied for the lambda, because the loop's reference is gone by the time of a
        // click.
        const qint64 id = c.id;
        connect(b, &QToolButton::clicked, this, [this, id] { emit chosen(id); });
        m_children.append(b);
    }
    QFont f = m_guest->font();
    f.setPixelSize(20);
    m_guest->setFont(f);
    // The new buttons may need as many columns as the old ones did, and arrange would then return
    // without placing them.
    m_columns = 0;
    arrange();
    // Tab goes through the pictures in the order they are shown.
    QWidget* before = nullptr;
    for (QToolButton* b : buttons()) {
        if (before)
            setTabOrder(before, b);
        before = b;
    }
}

// The layout, the tab order and the arrow keys all index this same order. It is never empty, as
// the guest is always in it.
QList<QToolButton*> WhoPlays::buttons() const
{
    QList<QToolButton*> all = m_children;
    all.append(m_guest);
    return all;
}

void WhoPlays::arrange()
{
    // A viewport 1000 wide gives (1000 - 20) / (180 + 16) = 5 columns. One too narrow for a single
    // button still gets 1, which also keeps the divisions below valid.
    const int columns
        = std::max(1, (m_scroll->viewport()->width() - 20) / (kButtonWidth + m_layout->spacing()));
    if (columns == m_columns)
        return;
    m_columns = columns;
    const QList<QToolButton*> all = buttons();
    for (QToolButton* b : all)
        m_layout->removeWidget(b);
    // Cells fill row by row: with 5 columns, index 7 lands in row 1, column 2.
    for (int i = 0; i < all.size(); ++i)
        m_layout->addWidget(all[i], i / columns, i % columns, Qt::AlignCenter);
    m_layout->setRowStretch(m_layout->rowCount(), 1);
}

void WhoPlays::fitToWindow()
{
    auto* window = parentWidget();
    int top = 0;
    // The menu bar stays uncovered. A QRect's bottom is its last row inside, hence the + 1: a bar
    // 25 high at the top ends at 24 and the screen starts at 25.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuBar())
        top = main->menuBar()->geometry().bottom() + 1;
    setGeometry(0, top, window->width(), window->height() - top);
    arrange();
}

void WhoPlays::present()
{
    fitToWindow();
    show();
    raise();
    // The viewport's width may change once the screen is shown, so the grid is laid out again,
    // even if the count comes out the same.
    m_columns = 0;
    arrange();
    const QList<QToolButton*> all = buttons();
    all.first()->setFocus(Qt::OtherFocusReason);
}

bool WhoPlays::eventFilter(QObject* watched, QEvent* event)
{
    // Being hidden is tested rather than being visible, since this screen isn't visible yet while
    // its window is still being shown.
    if (watched == parentWidget() && !isHidden()) {
        if (event->type() == QEvent::Resize)
            fitToWindow();
        // The game takes the focus as it is first shown; the chooser over it keeps it.
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                // The call runs only after the window's show event has been handled, and the
                // screen may have been hidden in the meantime.
                if (!isHidden())
                    present();
            });
    }
    return QWidget::eventFilter(watched, event);
}

void WhoPlays::keyPressEvent(QKeyEvent* event)
{
    // The game beneath must not take letters typed here; the arrows move among pictures.
    const QList<QToolButton*> all = buttons();
    // This is -1 when the focus is on something other than one of the buttons, and then no arrow
    // moves it.
    const int at = int(all.indexOf(qobject_cast<QToolButton*>(focusWidget())));
    int to = -1;
    if (at >= 0 && m_columns > 0) {
        switch (event->key()) {
        case Qt::Key_Left:
            to = at - 1;
            break;
        case Qt::Key_Right:
            to = at + 1;
            break;
        case Qt::Key_Up:
            to = at - m_columns;
            break;
        case Qt::Key_Down:
            to = at + m_columns;
            break;
        default:
            break;
        }
    }
    // A step past either end is ignored. With 7 buttons in 5 columns, Down takes index 1 to 6, but
    // from 3 it would give 8, so the focus stays.
    if (to >= 0 && to < all.size()) {
        all[to]->setFocus(Qt::TabFocusReason);
        m_scroll->ensureWidgetVisible(all[to]);
    }
    // Accepting every key, used or not, stops it from travelling on to the parent window.
    event->accept();
}

} // namespace children
