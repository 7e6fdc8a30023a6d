#include "game/u_operacje.h"

#include "about/u_oprogramie.h"
#include "game/form_fonts.h"
#include "game/hint_placement.h"
#include "game/picture_choice.h"
#include "game/window_fit.h"
#include "game/word_rules.h"
#include "platform/platform.h"
#include "settings/u_parametry.h"
#include "sound/u_pudlo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScreen>

#include <chrono>

TFOperacje* FOperacje = nullptr;
std::array<quint8, 21> TileOfLetter{};
std::vector<bool> ShownPictures;
TMediaPlayerVox* Player = nullptr;
QString PicturesDir;
QByteArray ArrangedWord;
std::array<int, 21> HomeLeft{};
std::array<int, 21> HomeTop{};
int LastPicture = -1;

// The pictures are bundled into the static library; pull them in explicitly (the macro
// must stand outside any namespace).
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

QColor colorFromBgr(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

const QString kPictureCount = QStringLiteral("Liczba obrazkow : ");
const QString kHintIndent = QString(17, QLatin1Char(' '));

} // namespace

TFOperacje::TFOperacje(QWidget* parent)
    : QMainWindow(parent)
{
    initResources();
    setupUi(this);
    FOperacje = this;
    // A fresh window starts from fresh shared state.
    TileOfLetter.fill(0);
    ShownPictures.clear();
    PicturesDir.clear();
    ArrangedWord.clear();
    LastPicture = -1;

    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    setPixelFont(this, 11, true);
    setPixelFont(BMieszaj, 18, true);
    setPixelFont(LPodp, 20, true);
    setTextColor(LPodp, palette().color(QPalette::Disabled, QPalette::WindowText));
    for (int n = 1; n <= 20; ++n) {
        QLabel* tile = tileLabel(n);
        setPixelFont(tile, 24, false, QStringLiteral("Arial Black"));
        setTextColor(tile, Qt::black);
        tile->installEventFilter(this);
    }
    // Keep the spacer between the two menu commands inert.
    MenuItem6->setEnabled(false);

    TimerOpozniacz = new QTimer(this);
    TimerOpozniacz->setInterval(750);
    TimerOrderOk = new QTimer(this);
    TimerOrderOk->setInterval(700);

    connect(Parametry, &QAction::triggered, this, &TFOperacje::ParametryClick);
    connect(OProgramie, &QAction::triggered, this, &TFOperacje::OProgramieClick);
    connect(BitBtnDalej, &QPushButton::clicked, this, &TFOperacje::BitBtnDalejClick);
    connect(BPomin, &QPushButton::clicked, this, &TFOperacje::BPominClick);
    connect(BGraj, &QPushButton::clicked, this, &TFOperacje::BGrajClick);
    connect(BPodpowiedz, &QPushButton::clicked, this, &TFOperacje::BPodpowiedzClick);
    connect(BMieszaj, &QPushButton::clicked, this, &TFOperacje::BMieszajClick);
    connect(BShiftLeft, &QPushButton::clicked, this, &TFOperacje::BShiftLeftClick);
    connect(BRozsun, &QPushButton::clicked, this, &TFOperacje::BRozsunClick);
    connect(Button1, &QPushButton::clicked, this, &TFOperacje::Button1Click);
    connect(TimerOrderOk, &QTimer::timeout, this, &TFOperacje::TimerOrderOkTimer);
    // The picture arrives from its decode after the word is written: the word follows it.
    connect(Image1, &PictureBox::loadFinished, this, &TFOperacje::placeWordUnderPicture);

    FormCreate();
    TimerOpozniacz->start();
}

TFOperacje::~TFOperacje()
{
    if (FOperacje == this)
        FOperacje = nullptr;
    delete Player;
    Player = nullptr;
}

void TFOperacje::FormCreate()
{
    for (int n = 1; n <= 20; ++n)
        HomeLeft[n] = tileLabel(n)->x();
    for (int n = 1; n <= 20; ++n)
        HomeTop[n] = tileLabel(n)->y();
    delete Player;
    Player = new TMediaPlayerVox(TimerOpozniacz);
    connect(TimerOpozniacz, &QTimer::timeout, this, &TFOperacje::TimerOpozniaczTimer,
            Qt::UniqueConnection);
}

// ---------------------------------------------------------------- window and settings

void TFOperacje::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFOperacje::closeEvent(QCloseEvent* event)
{
    if (FParametry)
        FParametry->hide();
    event->accept();
    QApplication::quit();
}

QSize TFOperacje::screenSize() const
{
    if (m_screenOverride.isValid())
        return m_screenOverride;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1024, 768);
}

void TFOperacje::FitWindowToScreen()
{
    const QSize screen = screenSize();
    const QRect r = rules::fitWindowToScreen(screen.width(), screen.height());
    move(r.topLeft());
    resize(r.size());
}

void TFOperacje::PlaceBand()
{
    // The band grows from its design place once; a second run would move it again.
    if (m_bandPlaced)
        return;
    m_bandPlaced = true;
    const rules::BandLines placed = rules::placeBand(
        {lg->geometry(), ld->geometry(), ll->geometry(), lp->geometry()}, width(),
        screenSize().height());
    lg->setGeometry(placed.top);
    ld->setGeometry(placed.bottom);
    ll->setGeometry(placed.left);
    lp->setGeometry(placed.right);
}

void TFOperacje::PlaceButtonRow()
{
    const rules::ButtonRow placed = rules::placeButtonRow(
        {BitBtnDalej->geometry(), BMieszaj->geometry(), BGraj->geometry(),
         BPodpowiedz->geometry(), BPomin->geometry(), BShiftLeft->geometry()},
        width(), height(), ld->y(), ll->x(), screenSize().height());
    BitBtnDalej->setGeometry(placed.dalej);
    BMieszaj->setGeometry(placed.mieszaj);
    BGraj->setGeometry(placed.graj);
    BPodpowiedz->setGeometry(placed.podpowiedz);
    BPomin->setGeometry(placed.pomin);
    BShiftLeft->setGeometry(placed.shiftLeft);
}

QColor TFOperacje::selectedDragColor() const
{
    if (FParametry->RBBlack->isChecked())
        return colorFromBgr(0x000000);
    if (FParametry->RBGreen->isChecked())
        return colorFromBgr(0x008000);
    if (FParametry->RBBlue->isChecked())
        return colorFromBgr(0xFF0000);
    if (FParametry->RBMaroon->isChecked())
        return colorFromBgr(0x000080);
    if (FParametry->RBRed->isChecked())
        return colorFromBgr(0x0000FF);
    return DragColor;
}

void TFOperacje::ApplySettings()
{
    DragColor = selectedDragColor();
    Image1->setVisible(!FParametry->CBNoObraz->isChecked());
    BPodpowiedz->setVisible(FParametry->CBPodpPismo->isChecked());
    BGraj->setVisible(FParametry->CBPodpGlos->isChecked());
    BPomin->setVisible(FParametry->CBPomin->isChecked() && LetterCount >= FParametry->poziom());
    const QFont litera = FParametry->LLitera->font();
    const QColor literaColor = FParametry->LLitera->palette().color(QPalette::WindowText);
    for (int n = 1; n <= 20; ++n) {
        QLabel* tile = tileLabel(n);
        tile->setFont(litera);
        setTextColor(tile, literaColor);
        fitTile(tile);
    }
    if (FParametry->RBSmall->isChecked()) {
        TileMidY = 40;
        TileMidX = 40;
    } else if (FParametry->RBMedium->isChecked()) {
        TileMidY = 40;
        TileMidX = 40;
    } else if (FParametry->RBBig->isChecked()) {
        TileMidY = 45;
        TileMidX = 40;
    }
}

void TFOperacje::ParametryClick()
{
    FParametry->move(x() + 8, y() + 20);
    FParametry->exec();
}

void TFOperacje::OProgramieClick()
{
    FOprogramie->exec();
}

// ---------------------------------------------------------------- words and sounds

QByteArray TFOperacje::NazwaUcieta(const QByteArray& name) const
{
    return rules::wordOfFileName(name);
}

qint16 TFOperacje::CountLetters(const QByteArray& word) const
{
    return rules::countLetters(word);
}

QByteArray TFOperacje::currentWord() const
{
    return rules::composedWord(NazwaUcieta(FParametry->FileListBox1.currentItem()));
}

QString TFOperacje::wordRecording() const
{
    // Named like the picture on disk, whatever its composition.
    return PicturesDir + QString::fromUtf8(NazwaUcieta(FParametry->FileListBox1.currentItem())) +
           QStringLiteral(".wav");
}

void TFOperacje::PlayWav(const QString& fileName, bool delayed)
{
    // Only ordinary files: a FIFO or a folder under a sound's name would block or fail.
    if (!QFileInfo(fileName).isFile())
        return;
    Player->FileName = fileName;
    Player->Delayed = delayed;
    Player->Play();
}

void TFOperacje::TimerOpozniaczTimer()
{
    Player->PlayNow();
}

// ---------------------------------------------------------------- tiles

QLabel* TFOperacje::UchwytDoEtyk(const QString& name) const
{
    const QString upper = name.toUpper();
    for (int n = 1; n <= 20; ++n)
        if (upper == QStringLiteral("LABEL") + QString::number(n))
            return findChild<QLabel*>(QStringLiteral("Label") + QString::number(n));
    return nullptr;
}

QLabel* TFOperacje::tileLabel(int n) const
{
    return UchwytDoEtyk(QStringLiteral("Label") + QString::number(n));
}

void TFOperacje::fitTile(QLabel* label)
{
    label->resize(label->sizeHint());
}

void TFOperacje::setTextColor(QLabel* label, const QColor& color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

void TFOperacje::ResetTiles()
{
    // A solved-word display still pending belongs to the puzzle being left.
    TimerOrderOk->stop();
    for (int n = 1; n <= 20; ++n) {
        QLabel* tile = tileLabel(n);
        tile->setText(QString());
        tile->setVisible(false);
        tile->setCursor(Qt::PointingHandCursor);
    }
    for (int n = 1; n <= 20; ++n) {
        QLabel* tile = tileLabel(n);
        tile->move(HomeLeft[n], HomeTop[n]);
    }
    setWindowTitle(QString());
    LPodp->setText(QString());
    m_label1Attached = true;
}

int TFOperacje::ChooseTile(int maxTile, rules::TileSet used)
{
    return rules::chooseTile(maxTile, used, LetterCount, Random);
}

void TFOperacje::DealTiles(const QByteArray& fileName)
{
    const QList<QByteArray> letters = rules::splitLetters(rules::composedWord(NazwaUcieta(fileName)));
    rules::TileSet used = 0;
    int i = 0;
    for (const QByteArray& letter : letters) {
        if (i >= 20)
            break;
        ++i;
        const int t = ChooseTile(20, used);
        used |= rules::tileBit(t);
        TileOfLetter[i] = static_cast<quint8>(t);
        QLabel* tile = tileLabel(t);
        tile->setVisible(true);
        tile->setText(QLatin1Char(' ') + QString::fromUtf8(letter) + QLatin1Char(' '));
        fitTile(tile);
    }
}

rules::TileSet TFOperacje::VisibleTiles() const
{
    rules::TileSet s = 0;
    for (int n = 1; n <= 20; ++n)
        if (tileLabel(n)->isVisibleTo(this))
            s |= rules::tileBit(n);
    return s;
}

void TFOperacje::SpreadTiles()
{
    const rules::TileSet shown = VisibleTiles();
    std::array<bool, 21> visible{};
    for (int n = 1; n <= 20; ++n)
        visible[n] = rules::hasTile(shown, n);
    const std::array<int, 21> shift = rules::spreadShifts(width(), LetterCount, visible);
    for (int n = 1; n <= 20; ++n)
        if (shift[n] != 0) {
            QLabel* t = tileLabel(n);
            t->move(t->x() + shift[n], t->y());
        }
}

// ---------------------------------------------------------------- picture and puzzle

void TFOperacje::ChooseNextPicture()
{
    PictureCatalogue& list = FParametry->FileListBox1;
    const int n = list.count();
    const bool noRepeat = FParametry->CBNoRepeat->isChecked();
    // Drawn when the puzzle before was dealt, unless the folder or the mode changed since.
    const int i = m_pictureAhead.take(list.directory(), n, noRepeat, ShownPictures, LastPicture, Random);
    if (noRepeat && i < 0) {
        platform::current().messageBox(
            this, QStringLiteral("Klockomania"),
            QStringLiteral("Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\r\n"
                           "Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\r\n"
                           "opcję  'Nie powtarzaj obrazków'  w Ustawieniach."),
            platform::MessageIcon::Information);
        platform::current().exitProcess(0);
        return;
    }
    list.setItemIndex(i);
    // An empty folder in repeat mode: no picture and no tiles, the game waits for a folder.
    const QByteArray fileName = list.currentItem();
    LetterCount = CountLetters(rules::composedWord(NazwaUcieta(fileName)));
    if (fileName.isEmpty())
        return;
    Image1->load(PicturesDir + QString::fromUtf8(fileName));
    DealTiles(fileName);
    ChoosePictureAhead();
}

void TFOperacje::ChoosePictureAhead()
{
    const PictureCatalogue& list = FParametry->FileListBox1;
    m_pictureAhead.draw(list.directory(), list.count(), FParametry->CBNoRepeat->isChecked(),
                        ShownPictures, LastPicture, Random);
    if (m_pictureAhead.index >= 0)
        Image1->prepare(PicturesDir + QString::fromUtf8(list.item(m_pictureAhead.index)));
}

void TFOperacje::PrepareFirstPicture()
{
    ShownPictures.clear();
    Random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    ChoosePictureAhead();
}

void TFOperacje::FormShow()
{
    FitWindowToScreen();
    PlaceBand();
    PlaceButtonRow();
    ShownPictures.clear();
    Random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    // A change of folder or of the no-repeat option draws the next picture again.
    connect(FParametry->CBNoRepeat, &QCheckBox::toggled, this, &TFOperacje::ChoosePictureAhead,
            Qt::UniqueConnection);
    connect(FParametry->DEKatalog, &QLineEdit::textChanged, this, &TFOperacje::ChoosePictureAhead,
            Qt::UniqueConnection);
    setWindowTitle(kPictureCount + QString::number(FParametry->FileListBox1.count()));
    LPodp->setText(QString());
    ChooseNextPicture();
    SpreadTiles();
    BitBtnDalej->setEnabled(false);
    if (!FParametry->CBNoGlos->isChecked())
        PlayWav(wordRecording(), true);
    ApplySettings();
    if (FParametry->CBPodpStale->isChecked())
        PokazNazwePodObrazkiem(QString::fromUtf8(currentWord()));
    BShiftLeft->setFocus();
}

void TFOperacje::BitBtnDalejClick()
{
    ResetTiles();
    ChooseNextPicture();
    SpreadTiles();
    BitBtnDalej->setEnabled(false);
    BShiftLeft->setFocus();
    if (!FParametry->CBNoGlos->isChecked()) {
        PlayWav(wordRecording(), true);
        BGraj->setVisible(FParametry->CBPodpGlos->isChecked());
    }
    if (FParametry->CBPomin->isChecked() && LetterCount >= FParametry->poziom())
        BPomin->setVisible(true);
    if (FParametry->CBPodpStale->isChecked())
        PokazNazwePodObrazkiem(QString::fromUtf8(currentWord()));
}

void TFOperacje::BPominClick()
{
    BPomin->setVisible(false);
    BitBtnDalejClick();
}

void TFOperacje::BGrajClick()
{
    if (!FParametry->CBNoGlos->isChecked())
        PlayWav(wordRecording(), false);
    BGraj->setVisible(false);
    BShiftLeft->setFocus();
}

void TFOperacje::BPodpowiedzClick()
{
    const QString title = windowTitle();
    if (title.isEmpty() || title.contains(QStringLiteral("Liczba obrazk"))) {
        const QString word = QString::fromUtf8(currentWord());
        setWindowTitle(kHintIndent + word);
        PokazNazwePodObrazkiem(word);
    } else {
        setWindowTitle(QString());
        LPodp->setText(QString());
    }
}

void TFOperacje::PokazNazwePodObrazkiem(const QString& text)
{
    LPodp->setText(text);
    QFont f = Label1->font();
    if (f.pointSize() > 0)
        f.setPointSize(std::max(1, Label1->font().pointSize() / 2));
    else
        f.setPixelSize(std::max(1, Label1->font().pixelSize() / 2));
    LPodp->setFont(f);
    setTextColor(LPodp, palette().color(QPalette::Disabled, QPalette::WindowText));
    fitTile(LPodp);
    placeWordUnderPicture();
}

void TFOperacje::placeWordUnderPicture()
{
    LPodp->move(rules::wordUnderPicture(Image1->geometry(), Image1->pictureSize(), LPodp->size()));
}

// ---------------------------------------------------------------- dragging

bool TFOperacje::eventFilter(QObject* watched, QEvent* event)
{
    auto* tile = qobject_cast<QLabel*>(watched);
    if (!tile || tile->parentWidget() != centralwidget)
        return QMainWindow::eventFilter(watched, event);
    // Label1 showing the solved word answers only the leave event.
    const bool attached = tile != Label1 || m_label1Attached;
    switch (event->type()) {
    case QEvent::Enter:
        if (attached)
            Label1MouseEnter(tile);
        return false;
    case QEvent::Leave:
        Label1MouseLeave(tile);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:   // a child's double click is a press like any other
        if (attached)
            Label1MouseDown(tile, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseMove:
        if (attached) {
            auto* me = static_cast<QMouseEvent*>(event);
            Label1MouseMove(tile, me->buttons(), me->globalPosition().toPoint());
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (attached)
            Label1MouseUp(tile);
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TFOperacje::Label1MouseEnter(QLabel* tile)
{
    setTextColor(tile, DragColor);
}

void TFOperacje::Label1MouseLeave(QLabel* tile)
{
    setTextColor(tile, QApplication::palette().color(QPalette::WindowText));
}

void TFOperacje::Label1MouseDown(QLabel*, const QPoint& cursor)
{
    DragStart = cursor;
}

void TFOperacje::Label1MouseMove(QLabel* tile, Qt::MouseButtons buttons, const QPoint& cursor)
{
    if (!(buttons & Qt::LeftButton))
        return;
    DragNow = cursor;
    tile->move(tile->x() + (DragNow.x() - DragStart.x()), tile->y());
    tile->move(tile->x(), tile->y() + (DragNow.y() - DragStart.y()));
    DragStart = cursor;
}

rules::Band TFOperacje::band() const
{
    return {ll->x(), lp->x(), lg->y(), ld->y()};
}

bool TFOperacje::IsInBand(const QLabel* tile) const
{
    return band().contains(tile->x() + TileMidX, tile->y() + TileMidY);
}

bool TFOperacje::AllTilesInBand() const
{
    bool result = true;
    for (int i = 1; i <= LetterCount && i <= 20; ++i) {
        const QLabel* tile = tileLabel(TileOfLetter[i]);
        if (!tile || !IsInBand(tile))
            result = false;
    }
    return result;
}

void TFOperacje::Label1MouseUp(QLabel* tile)
{
    if (FParametry->CBGrid->isChecked() && IsInBand(tile)) {
        tile->move(tile->x(), band().middle() - TileMidY);
        if (!AllTilesInBand() && FParametry->CBBeep->isChecked())
            PlayWav(SnapSound, false);
    }
    wordCheck();
}

// ---------------------------------------------------------------- word check

QList<rules::TileBox> TFOperacje::boxesOf(rules::TileSet set) const
{
    QList<rules::TileBox> boxes;
    for (int n = 1; n <= 20; ++n)
        if (rules::hasTile(set, n)) {
            const QLabel* t = tileLabel(n);
            boxes.append({n, t->x(), t->width()});
        }
    return boxes;
}

rules::TileSet TFOperacje::bandTiles() const
{
    rules::TileSet s = 0;
    for (int n = 1; n <= 20; ++n)
        if (IsInBand(tileLabel(n)))
            s |= rules::tileBit(n);
    return s;
}

int TFOperacje::LeftmostTile(rules::TileSet set) const
{
    return rules::leftmostTile(boxesOf(set));
}

void TFOperacje::wordCheck()
{
    if (!AllTilesInBand()) {
        BitBtnDalej->setEnabled(false);
        return;
    }
    rules::TileSet s = VisibleTiles();
    ArrangedWord.clear();
    while (s != 0) {
        const int k = LeftmostTile(s);
        const QByteArray caption =
            tileLabel(k)->text().toUtf8();
        for (const char c : caption)
            if (c != ' ')
                ArrangedWord.append(c);
        s &= ~rules::tileBit(k);
    }
    if (ArrangedWord == currentWord()) {
        if (FParametry->CBBeep->isChecked()) {
            PlayWav(SnapSound, false);
            platform::current().beep();
        }
        if (!TimerOrderOk->isActive())
            TimerOrderOk->start();
        BitBtnDalej->setEnabled(true);
        BitBtnDalej->setFocus();
        BPomin->setVisible(false);
        BGraj->setVisible(true);
    } else {
        PlayWav(WrongSound, false);
        BitBtnDalej->setEnabled(false);
    }
}

void TFOperacje::TimerOrderOkTimer()
{
    ZobrazujRownoUlozoneSlowo(ArrangedWord);
    TimerOrderOk->stop();
}

void TFOperacje::ZobrazujRownoUlozoneSlowo(const QByteArray& text)
{
    const int k = LeftmostTile(VisibleTiles());
    if (k > 0)
        Label1->move(tileLabel(k)->x(), Label1->y());
    Label1->move(Label1->x(), band().middle() - TileMidY);
    Label1->setText(QString::fromUtf8(text));
    fitTile(Label1);
    for (int i = 1; i <= LetterCount && i <= 20; ++i)
        if (QLabel* tile = tileLabel(TileOfLetter[i]))
            tile->setVisible(false);
    if (ll->x() + TileMidX > Label1->x())
        Label1->move(Label1->x() + 2 * TileMidX, Label1->y());
    Label1->setVisible(true);
    m_label1Attached = false;
    Label1->setCursor(Qt::ArrowCursor);
    // Whatever happened during the wait, the solved puzzle always lets the child go on.
    BitBtnDalej->setEnabled(true);
    if (!FParametry->RBNoAward->isChecked())
        PlayWav(RewardSound, false);
}

// ---------------------------------------------------------------- tile commands

void TFOperacje::BMieszajClick()
{
    ResetTiles();
    ArrangedWord.clear();
    const QByteArray fileName = FParametry->FileListBox1.currentItem();
    if (!fileName.isEmpty())
        DealTiles(fileName);
    SpreadTiles();
    if (FParametry->CBPodpStale->isChecked())
        PokazNazwePodObrazkiem(QString::fromUtf8(currentWord()));
}

QLabel* TFOperacje::LeftmostBandTile() const
{
    const int best = LeftmostTile(bandTiles());
    return best > 0 ? tileLabel(best) : nullptr;
}

void TFOperacje::CloseWidestGap()
{
    const rules::GapMove move = rules::closeWidestGap(boxesOf(bandTiles()));
    for (const int n : move.tiles) {
        QLabel* t = tileLabel(n);
        t->move(t->x() - move.by, t->y());
    }
}

void TFOperacje::BShiftLeftClick()
{
    if (ArrangedWord != currentWord()) {
        const QLabel* t = LeftmostBandTile();
        if (!t)
            return;
        const int s = rules::shiftLeftStep({0, t->x(), t->width()}, ll->x());
        if (s > 5) {
            for (int n = 1; n <= 20; ++n) {
                QLabel* tile = tileLabel(n);
                if (IsInBand(tile))
                    tile->move(tile->x() - s, tile->y());
            }
        } else {
            CloseWidestGap();
        }
    } else {
        Label1->move(Label1->x() - (Label1->x() - ll->x()) / 2, Label1->y());
    }
}

void TFOperacje::BRozsunClick()
{
    SpreadTiles();
}

void TFOperacje::Button1Click()
{
    Button1->setText(QString::number(width()) + QLatin1Char('x') + QString::number(height()));
}
