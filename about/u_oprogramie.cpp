/*
 * Keeps one about window for the program and opens the help page from it. aboutWindow builds the
 * dialog on demand, and the destructor clears the shared pointer so that a later call can build
 * another. Clicks on the logo or link, and keys on the link, pass through an event filter to
 * Image1Click, which takes the address from makerAddress and starts the browser with it. Texts set
 * in code go through retranslate, run at the end of construction and after a language change,
 * which also refits the link and rewrites the memo's first paragraph.
 */
#include "about/u_oprogramie.h"

#include "about/browser_command.h"
#include "language/translations.h"
#include "platform/data_paths.h"
#include "platform/platform.h"
#include "widgets/accessibility.h"
#include "widgets/builtin_images.h"
#include "widgets/form_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

TFOprogramie* FOprogramie = nullptr;

TFOprogramie* aboutWindow(QWidget* parent)
{
    // The parent counts only for the call that builds the window; later calls return it under its
    // first parent.
    if (!FOprogramie)
        FOprogramie = new TFOprogramie(parent);
    return FOprogramie;
}

TFOprogramie::~TFOprogramie()
{
    if (FOprogramie == this)
        FOprogramie = nullptr;
}

TFOprogramie::TFOprogramie(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setWindowIcon(programIcon());
    setPixelFont(Memo1, 13, false, QStringLiteral("Tahoma"));
    QFont linkFont = LWebLink->font();
    linkFont.setPixelSize(19);
    linkFont.setUnderline(true);
    LWebLink->setFont(linkFont);
    // Kept before retranslate first runs fitLink: each fit starts from this place, so the width of
    // a long caption does not carry over to the next language.
    m_linkPlace = LWebLink->geometry();
    setPixelFont(Button1, 11, true);

    const QPixmap logo = builtinPixmap(QStringLiteral(":/logo.png"));
    Image1->setPixmap(logo.scaled(
        Image1->size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->installEventFilter(this);
    LWebLink->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TFOprogramie::Button1Click);
    // The link is reached with Tab and followed with Return or Space, like a link on a page.
    LWebLink->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Memo1, LWebLink);
    retranslate();
}

void TFOprogramie::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts come first, because retranslate reads the link's new caption for
        // its accessible name and its width.
        retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

void TFOprogramie::retranslate()
{
    LWebLink->setAccessibleName(LWebLink->text());
    LWebLink->setAccessibleDescription(tr("Otwiera stronę pomocy w przeglądarce"));
    Image1->setAccessibleName(tr("Logo programu"));
    Memo1->setAccessibleName(tr("O programie"));
    Button1->setAccessibleName(tr("OK"));
    Button1->setAccessibleDescription(tr("Zamyka okno"));
    fitLink();
    FormCreate();
}

void TFOprogramie::fitLink()
{
    // The link keeps the form's centre but grows to its caption in any language.
    const int width = std::max(m_linkPlace.width(), LWebLink->sizeHint().width());
    // For a place at x 100 and 101 wide the centre is 150; a caption 141 wide then starts at 150 -
    // 70 = 80 and ends at 220. A shorter caption keeps the form's width.
    LWebLink->setGeometry(
        m_linkPlace.center().x() - width / 2, m_linkPlace.y(), width, m_linkPlace.height());
}

QString TFOprogramie::makerAddress()
{
    const QString configured = QStringLiteral(KLOCKO_HELP_URL);
    if (!configured.isEmpty())
        return configured;
    // The page in the adults' language where it was translated.
    const QString page = language::helpPage(datapaths::locate(datapaths::Item::HelpPage),
        translations::current(), [](const QString& path) { return QFileInfo(path).isFile(); });
    return QUrl::fromLocalFile(page).toString();
}

void TFOprogramie::FormCreate()
{
    QTextCursor cursor(Memo1->document()->firstBlock());
    // Selecting the whole first block makes the insertion replace it, so running this again after
    // a language change still leaves one version line.
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.insertText(tr("Klockomania %1 — układanie wyrazów z rozsypanych liter")
                          .arg(QStringLiteral(KLOCKO_VERSION)));
}

void TFOprogramie::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // skipping it leaves the window where the user moved it.
    if (!event->spontaneous()) {
        FormShow();
        // The link stays blue where it can; on a dark desktop a lighter blue.
        LWebLink->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(a11y::readableOn(QColor(Qt::blue), palette().color(QPalette::Window)).name()));
    }
}

void TFOprogramie::FormShow()
{
    if (const QWidget* game = parentWidget())
        move(game->x() + 8, game->y() + 37);
}

bool TFOprogramie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 || watched == LWebLink) {
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Enter:
            w->setCursor(Qt::PointingHandCursor);
            break;
        case QEvent::Leave:
            w->setCursor(Qt::ArrowCursor);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Image1Click();
            // The release of any other button ends here too, without opening the page.
            return true;
        default:
            break;
        }
    }
    if (watched == LWebLink) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Image1Click();
                // Consumed here, or the key would go on to the dialog, where Return can press the
                // default button.
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            LWebLink->update();
            break;
        case QEvent::Paint:
            // The focus frame, under the caption the label paints next.
            if (LWebLink->hasFocus()) {
                QPainter p(LWebLink);
                p.setPen(QPen(palette().color(QPalette::Highlight), 2));
                // A pen 2 wide is centred on its line, so the inset of 1 keeps the whole stroke
                // inside the label: on the left it covers 0 to 2.
                p.drawRect(QRectF(LWebLink->rect()).adjusted(1, 1, -1, -1));
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFOprogramie::Button1Click()
{
    accept();
}

void TFOprogramie::Image1Click()
{
    platform::Platform& sys = platform::current();
    const platform::BrowserCommand browser = sys.defaultBrowser();
    sys.diagnostic(
        QStringLiteral("Path=") + browser.program + QStringLiteral(" Params=") + browser.params);
    const QString url = makerAddress();
    // F1 reaches here with this window hidden: the message then stands over the game.
    const QPointer<TFOprogramie> self(this);
    // The callback may run after this window is destroyed; the guarded pointer is null then and no
    // message is shown.
    sys.startProcess(browser.program, rules::browserArguments(browser.params, url), [self] {
        if (self)
            platform::current().errorDialog(
                self->isVisible() ? self.data() : self->parentWidget(), self->noBrowserText());
    });
}

QString TFOprogramie::noBrowserText()
{
    const QString configured = QStringLiteral(KLOCKO_HELP_URL);
    if (!configured.isEmpty())
        return tr("Nie udało się otworzyć przeglądarki internetowej.\n\n"
                  "Strona pomocy jest pod adresem:\n%1")
            .arg(configured);
    // The file is named by its path in the system's own notation, not as the URL given to the
    // browser.
    return tr("Nie udało się otworzyć przeglądarki internetowej.\n\n"
              "Stronę pomocy można otworzyć w dowolnej przeglądarce; to plik:\n%1")
        .arg(QDir::toNativeSeparators(datapaths::locate(datapaths::Item::HelpPage)));
}
