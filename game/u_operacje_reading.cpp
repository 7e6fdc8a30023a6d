// The game window's reading helps: tiles of letters, digraphs or syllables, and the sound
// a tile says when it is taken up (the wrong-answer sound waits for it to end).

#include "game/game_access.h"
#include "game/hint_placement.h"
#include "game/hyphenation.h"
#include "game/picture_choice.h"
#include "game/settings_seam.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "game/window_fit.h"
#include "game/word_rules.h"
#include "platform/data_paths.h"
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
#include <QPropertyAnimation>
#include <QScreen>
#include <QShortcut>
#include <chrono>

void TFOperacje::playWrongSound()
{
    const int wait = m_letterSoundMs > 0
        ? rules::wrongSoundWaitMs(m_letterSoundStartedMs, m_letterSoundMs, m_clock())
        : 0;
    if (wait > 0)
        m_wrongWait->start(wait);
    else
        PlayWav(WrongSound, false);
}

QList<QByteArray> TFOperacje::tileUnitsOf(const QByteArray& fileName)
{
    m_dealtCase = gameSettings().letterCase();
    m_dealtUnits = gameSettings().tileUnits();
    const QByteArray word = rules::inCase(rules::composedWord(NazwaUcieta(fileName)), m_dealtCase);
    if (m_dealtUnits == rules::TileUnits::Letters) {
        m_unitCount = -1;
        return rules::splitLetters(word);
    }
    // Syllables read the patterns at the first such deal, not at start.
    const QList<QByteArray> units
        = rules::splitUnits(word, m_dealtUnits, gameSettings().catalogue().splitExceptions(),
            [](const QByteArray& lower) { return Hyphenator::polish().breaks(lower); });
    m_unitCount = static_cast<int>(units.size());
    return units;
}

void TFOperacje::redealIfTilesChanged()
{
    if (gameSettings().letterCase() == m_dealtCase && gameSettings().tileUnits() == m_dealtUnits)
        return;
    BMieszajClick();
}

QString TFOperacje::tileUnit(const QLabel* tile)
{
    return QString::fromUtf8(
        rules::lowerCase(rules::composedWord(tile->text().trimmed().toUtf8())));
}

QString TFOperacje::tileSound(const QLabel* tile) const
{
    const QString unit = tileUnit(tile);
    if (unit.isEmpty())
        return {};
    const QString name = QStringLiteral("gloski/") + unit + QStringLiteral(".wav");
    for (const QString& file :
        {Shared.PicturesDir + name, datapaths::locate(datapaths::Item::EffectSound, name)})
        if (QFileInfo(file).isFile())
            return file;
    // A syllable has no recording of its own: espeak-ng's, once made.
    if (m_dealtUnits == rules::TileUnits::Syllables)
        return SyllableSounds::recording(unit);
    return {};
}

void TFOperacje::sayTileSound(QLabel* tile, const QString& sound)
{
    PlayWav(sound, false);
    m_tilesSaid |= rules::tileBit(m_tiles->numberOf(tile));
    m_letterSoundStartedMs = m_clock();
    m_letterSoundMs = int(probeSound(sound).seconds() * 1000);
}

void TFOperacje::syllableMade(const QString& syllable, const QString& path)
{
    // Said only while it is still the latest sound asked for, by the tile still in hand.
    if (!m_awaitedTile || syllable != m_awaitedSyllable || !gameSettings().letterSounds())
        return;
    QLabel* tile = m_awaitedTile;
    m_awaitedTile = nullptr;
    sayTileSound(tile, path);
}

void TFOperacje::pickUp(QLabel* tile)
{
    if (!gameSettings().letterSounds())
        return;
    // A new sound cuts the one before: the child hears the tile in hand at once.
    const QString sound = tileSound(tile);
    if (!sound.isEmpty()) {
        sayTileSound(tile, sound);
    } else if (m_dealtUnits == rules::TileUnits::Syllables) {
        // Made now and said when ready, unless another sound or the tile's landing comes
        // first (the answer may come at once).
        m_awaitedTile = tile;
        m_awaitedSyllable = tileUnit(tile);
        m_syllables->request(m_awaitedSyllable);
    }
}
