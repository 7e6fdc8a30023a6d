/*
 * Gives each word of a folder a reading level, picks the words a child of some level plays with,
 * and decides when that child moves up. A parent's level goes before the computed one. The level
 * hash is built once by levelsOf and then read by both the choice of words and nextLevel, which
 * look words up exactly as the folder list spells them.
 */
#include "teach/levels.h"

#include "game/hyphenation.h"
#include "game/word_description.h"

#include <QString>

namespace teach {

namespace {

bool inRange(int level)
{
    return level >= 1 && level <= rules::kLevelCount;
}

} // namespace

int wordLevel(const QByteArray& word, const QHash<QByteArray, int>& overrides,
    const rules::SplitExceptions& exceptions, const rules::Hyphenate& hyphenate)
{
    const QByteArray lower = rules::lowerCase(
        QString::fromUtf8(word).normalized(QString::NormalizationForm_C).toUtf8());
    // The overrides must be keyed by composed, lower-case words. A missing word gives 0, which is
    // out of range and so leads to the computed level.
    const int own = overrides.value(lower, 0);
    if (inRange(own))
        return own;
    return rules::readingLevel(rules::describeWord(lower, exceptions, hyphenate));
}

QHash<QByteArray, int> levelsOf(const QList<QByteArray>& folderWords,
    const QHash<QByteArray, int>& overrides, const rules::SplitExceptions& exceptions,
    const rules::Hyphenate& hyphenate)
{
    QHash<QByteArray, int> levels;
    for (const QByteArray& word : folderWords)
        levels.insert(word, wordLevel(word, overrides, exceptions, hyphenate));
    return levels;
}

QList<QByteArray> wordsInPlay(
    const QList<QByteArray>& folderWords, const QHash<QByteArray, int>& levels, int childLevel)
{
    if (!inRange(childLevel))
        return folderWords;
    QList<QByteArray> inPlay;
    // Widens the choice one level at a time until it holds enough words: a child at level 2 with
    // too few words gets those up to 3, then 4. A word without a level counts as the hardest.
    for (int top = childLevel; top <= rules::kLevelCount; ++top) {
        inPlay.clear();
        for (const QByteArray& word : folderWords)
            if (levels.value(word, rules::kLevelCount) <= top)
                inPlay.append(word);
        if (inPlay.size() >= kFewestInPlay)
            return inPlay;
    }
    // Even the widest choice was too small, so the whole folder is played.
    return folderWords;
}

QList<QByteArray> wordsInPlay(const QList<QByteArray>& folderWords, int childLevel,
    const QHash<QByteArray, int>& overrides, const rules::SplitExceptions& exceptions)
{
    if (!inRange(childLevel))
        return folderWords;
    const rules::Hyphenate hyphenate
        = [](const QByteArray& word) { return Hyphenator::polish().breaks(word); };
    return wordsInPlay(
        folderWords, levelsOf(folderWords, overrides, exceptions, hyphenate), childLevel);
}

int nextLevel(int childLevel, const QList<QByteArray>& folderWords,
    const QHash<QByteArray, int>& levels, const QList<Try>& history)
{
    if (!inRange(childLevel) || childLevel == rules::kLevelCount)
        return childLevel;
    int atLevel = 0;
    int learned = 0;
    for (const QByteArray& word : folderWords) {
        // Only words exactly at the child's level are weighed; easier ones, learned or not, change
        // nothing.
        if (levels.value(word, rules::kLevelCount) != childLevel)
            continue;
        ++atLevel;
        learned += isLearned(history, word) ? 1 : 0;
    }
    // A folder with no word at this level cannot hold the child back. The rise is one level a
    // call.
    if (atLevel == 0 || learned >= kShareToMoveUp * atLevel)
        return childLevel + 1;
    return childLevel;
}

} // namespace teach
