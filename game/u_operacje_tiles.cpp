// The game window's tiles: dealing and spreading them, dragging, the band test, sending a
// tile to the band or home (a tap's glide), and the tile commands.

#include "game/game_access.h"
#include "game/hint_placement.h"
#include "game/hyphenation.h"
#include "game/picture_choice.h"
#include "game/settings_seam.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "game/window_fit.h"
#include "game/word_rules.h"
#include "platform/platform.h"
#include "platform/sound_probe.h"
#include "sound/sound_rules.h"
#include "sound/syllable_sounds.h"
#include "sound/u_pudlo.h"
#include "widgets/builtin_images.h"
#include "widgets/form_fonts.h"
#include "widgets/window_scale.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <chrono>

QLabel* TFOperacje::UchwytDoEtyk(const QString& name) const
{
    const QString upper = name.toUpper();
    if (!upper.startsWith(QStringLiteral("LABEL")))
        return nullptr;
    bool ok = false;
    const int n = QStringView(upper).mid(5).toInt(&ok);
    // "Label07" is no tile's name.
    return ok && upper == QStringLiteral("LABEL") + QString::number(n) ? tileLabel(n) : nullptr;
}

QLabel* TFOperacje::tileLabel(int n) const
{
    return m_tiles->tile(n);
}

void TFOperacje::fitTile(QLabel* label)
{
    fitToText(label);
}

void TFOperacje::setTextColor(QLabel* label, const QColor& color)
{
    setTextColour(label, color);
}

bool TFOperacje::label1Attached() const
{
    return m_tiles->isAttached(ui->Label1);
}

void TFOperacje::ResetTiles()
{
    // A solved-word display still pending belongs to the puzzle being left.
    TimerOrderOk->stop();
    for (int n = 1; n <= 20; ++n) {
        QLabel* tile = tileLabel(n);
        m_tiles->stopGlide(tile);
        tile->setText(QString());
        tile->setVisible(false);
        tile->setCursor(Qt::PointingHandCursor);
    }
    for (int n = 1; n <= 20; ++n) {
        QLabel* tile = tileLabel(n);
        tile->move(Shared.HomeLeft[n], Shared.HomeTop[n]);
    }
    setWindowTitle(QString());
    ui->LPodp->setText(QString());
    m_tiles->setAttached(ui->Label1, true);
    m_tilesSaid = 0;
    m_wrongWait->stop();
    m_tiles->forgetTyping();
    // The word solved in the puzzle being left is not this puzzle's, even if it reads the same.
    Shared.ArrangedWord.clear();
}

int TFOperacje::ChooseTile(int maxTile, rules::TileSet used)
{
    return rules::chooseTile(maxTile, used, tileCount(), Random);
}

void TFOperacje::DealTiles(const QByteArray& fileName)
{
    const QList<QByteArray> letters = tileUnitsOf(fileName);
    rules::TileSet used = 0;
    int i = 0;
    for (const QByteArray& letter : letters) {
        if (i >= 20)
            break;
        ++i;
        const int t = ChooseTile(20, used);
        used |= rules::tileBit(t);
        Shared.TileOfLetter[i] = static_cast<quint8>(t);
        QLabel* tile = tileLabel(t);
        tile->setVisible(true);
        m_tiles->setCaption(tile, QLatin1Char(' ') + QString::fromUtf8(letter) + QLatin1Char(' '));
        fitTile(tile);
    }
    describeTiles();
    emit tilesDealt();
}

rules::TileSet TFOperacje::VisibleTiles() const
{
    return m_tiles->visibleTo(this);
}

void TFOperacje::SpreadTiles()
{
    const rules::TileSet shown = VisibleTiles();
    std::array<bool, 21> visible {};
    for (int n = 1; n <= 20; ++n)
        visible[n] = rules::hasTile(shown, n);
    // Measured on the fitted window: a shrunken window moves its tiles alike, only less.
    const int designWidth = m_scale < 1.0 ? m_designWidth : width();
    const std::array<int, 21> shift = rules::fieldShifts(designWidth, tileCount(), visible);
    for (int n = 1; n <= 20; ++n)
        if (shift[n] != 0) {
            QLabel* t = tileLabel(n);
            t->move(t->x() + scaledLength(shift[n], m_scale), t->y());
        }
    keepTilesInWindow();
}

void TFOperacje::keepTilesInWindow()
{
    const rules::TileSet shown = VisibleTiles();
    std::array<bool, 21> visible {};
    std::array<int, 21> left {}, tileWidth {}, top {}, inkTop {};
    for (int n = 1; n <= 20; ++n) {
        const QLabel* t = tileLabel(n);
        visible[n] = rules::hasTile(shown, n);
        left[n] = t->x();
        tileWidth[n] = t->width();
        top[n] = t->y();
        inkTop[n] = visible[n] ? m_tiles->inkTop(t) : 0;
    }
    left = rules::keepTilesInside(left, tileWidth, visible, width());
    left = rules::separateTilesInRows(left, tileWidth, visible, width());
    // The fonts' measures put the ink within a pixel or two of where it is drawn.
    top = rules::keepInkOnBoard(top, inkTop, visible, 3);
    for (int n = 1; n <= 20; ++n) {
        QLabel* t = tileLabel(n);
        t->move(left[n], top[n]);
        m_dealtAt[n] = t->pos();
    }
    describeTiles();
}

void TFOperacje::Label1MouseEnter(QLabel* tile)
{
    setTextColor(tile, DragColor);
}

void TFOperacje::Label1MouseLeave(QLabel* tile)
{
    // The window's own text colour: the window keeps its light palette on a dark desktop.
    setTextColor(tile, palette().color(QPalette::WindowText));
}

void TFOperacje::Label1MouseDown(QLabel* tile, const QPoint& cursor)
{
    DragStart = cursor;
    // A tile still gliding from a tap is the child's again.
    m_tiles->stopGlide(tile);
    pickUp(tile);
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
    return {ui->ll->x(), ui->lp->x(), ui->lg->y(), ui->ld->y()};
}

bool TFOperacje::IsInBand(const QLabel* tile) const
{
    return band().contains(tile->x() + TileMidX, tile->y() + TileMidY);
}

bool TFOperacje::AllTilesInBand() const
{
    bool result = true;
    for (int i = 1; i <= tileCount() && i <= 20; ++i) {
        const QLabel* tile = tileLabel(Shared.TileOfLetter[i]);
        if (!tile || !IsInBand(tile))
            result = false;
    }
    return result;
}

void TFOperacje::Label1MouseUp(QLabel* tile)
{
    // A tile that said its sound as it was taken up lands without the click, which would cut
    // the sound short; the verdict on a full band is heard whatever came before.
    const rules::TileSet bit = rules::tileBit(m_tiles->numberOf(tile));
    const bool said = (m_tilesSaid & bit) != 0;
    m_tilesSaid &= ~bit;
    if (m_awaitedTile == tile)
        m_awaitedTile = nullptr;
    if (gameSettings().snapToBand() && IsInBand(tile)) {
        tile->move(tile->x(), band().middle() - TileMidY);
        if (!AllTilesInBand() && gameSettings().snapSound() && !said)
            PlayWav(SnapSound, false);
    }
    wordCheck();
    describeTiles();
    emit tileLetGo();
}

QList<rules::TileBox> TFOperacje::boxesOf(rules::TileSet set) const
{
    return m_tiles->boxes(set);
}

rules::TileSet TFOperacje::bandTiles() const
{
    return m_tiles->onBand();
}

int TFOperacje::LeftmostTile(rules::TileSet set) const
{
    return rules::leftmostTile(boxesOf(set));
}

void TFOperacje::BMieszajClick()
{
    // A right band waiting for its reward is not dealt again: the reward comes first.
    if (TimerOrderOk->isActive())
        return;
    ResetTiles();
    const QByteArray fileName = gameSettings().catalogue().currentItem();
    if (!fileName.isEmpty())
        DealTiles(fileName);
    SpreadTiles();
    if (gameSettings().permanentHint())
        PokazNazwePodObrazkiem(QString::fromUtf8(currentWord()));
}

QPoint TFOperacje::bandPlaceFor(const QLabel* tile)
{
    const int gap = scaledLength(4, m_scale);
    const int self = m_tiles->numberOf(tile);
    rules::TileSet others = bandTiles() & VisibleTiles() & ~rules::tileBit(self);
    QList<rules::TileBox> taken;
    // A tile on its way to the band holds its place there already.
    for (int n = 1; n <= 20; ++n) {
        const QLabel* t = tileLabel(n);
        const std::optional<QPoint> to = m_tiles->glideTarget(t);
        if (n != self && to) {
            others &= ~rules::tileBit(n);
            if (band().contains(to->x() + TileMidX, to->y() + TileMidY))
                taken.append({n, to->x(), t->width()});
        }
    }
    taken += boxesOf(others);
    const QList<rules::TileBox> laid = rules::layOnBand(
        taken, {self, 0, tile->width()}, ui->ll->x(), ui->lp->x(), gap, TileMidX);
    // Where the word would leave the band, the tiles on it close up to make room.
    for (const rules::TileBox& b : laid) {
        QLabel* t = tileLabel(b.number);
        if (b.number == self || !t)
            continue;
        if (const std::optional<QPoint> to = m_tiles->glideTarget(t)) {
            if (to->x() != b.left)
                m_tiles->glide(t, QPoint(b.left, to->y()));
        } else if (t->x() != b.left) {
            t->move(b.left, t->y());
        }
    }
    return {laid.last().left, band().middle() - TileMidY};
}

void TFOperacje::placeOnBand(QLabel* tile)
{
    tile->move(bandPlaceFor(tile));
    Label1MouseUp(tile);
}

void TFOperacje::sendHome(QLabel* tile)
{
    tile->move(homeOf(tile));
    Label1MouseUp(tile);
}

QPoint TFOperacje::homeOf(const QLabel* tile) const
{
    const int n = m_tiles->numberOf(tile);
    return n > 0 ? m_dealtAt[n] : tile->pos();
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
    if (Shared.ArrangedWord != currentWord()) {
        const QLabel* t = LeftmostBandTile();
        if (!t)
            return;
        const rules::ShiftLeft step = rules::shiftLeftAction({0, t->x(), t->width()}, ui->ll->x());
        if (step.closeGap) {
            CloseWidestGap();
        } else {
            for (int n = 1; n <= 20; ++n) {
                QLabel* tile = tileLabel(n);
                if (IsInBand(tile))
                    tile->move(tile->x() - step.by, tile->y());
            }
        }
    } else {
        ui->Label1->move(rules::solvedWordLeft(ui->Label1->x(), ui->ll->x()), ui->Label1->y());
    }
    describeTiles();
}

void TFOperacje::BRozsunClick()
{
    SpreadTiles();
}

void TFOperacje::tileDropped(QLabel* tile)
{
    keepDroppedTileInView(tile);
    Label1MouseUp(tile);
}

void TFOperacje::tileTapped(QLabel* tile)
{
    if (!gameSettings().tapToPlace()) {
        tileDropped(tile);
        return;
    }
    m_tiles->glide(tile, IsInBand(tile) ? homeOf(tile) : bandPlaceFor(tile));
}

void TFOperacje::keepDroppedTileInView(QLabel* tile)
{
    // A tile let go off the window could not be taken again: it comes back in.
    tile->move(rules::dropInside(tile->geometry(), centralWidget()->rect()));
    // The buttons come after the tiles in the window, so a tile let go on them would lie
    // under them, unseen.
    for (const QPushButton* b : centralWidget()->findChildren<QPushButton*>())
        if (b->isVisible() && b->geometry().intersects(tile->geometry())) {
            tile->raise();
            break;
        }
}

void TFOperacje::glideToBand(QLabel* tile)
{
    m_tiles->glide(tile, bandPlaceFor(tile));
}

void TFOperacje::glideHome(QLabel* tile)
{
    m_tiles->glide(tile, homeOf(tile));
}
