#pragma once
// The settings window of the process, built at its first use: an adult opening it or the
// workshop, or a child's profile chosen. Until then the game plays from the defaults, the
// picture catalogue kept here (which the window refers to once built) and the reward
// chosen here.

#include "game/picture_catalogue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TFParametry;

class SettingsWindowRef {
public:
    // The window of a new game to come: a fresh catalogue, and how to build the window
    // (not built yet).
    void prepare(std::function<TFParametry*()> build);
    // What the game needs of the defaults before the window: the default picture folder
    // read and checked into the catalogue, as the window's defaults would, and the effect
    // sounds. A folder the window must refuse builds the window at once, which says why as
    // it always did.
    void takeDefaults();
    // The reward's sound as the defaults choose it, given to the game unless the window
    // (whose defaults gave it) is built. Weighing the sounds may decode them, so it waits
    // until the game is on the screen, or for the first reward.
    void chooseReward();
    // The "okrzyk 'tryumfu'" file the defaults choose (empty: none), weighed once per game.
    QString rewardChoice();
    // The sound the defaults reward with: that file, else the clapping.
    QString rewardSound();
    void forgetRewardChoice() { m_triumph.reset(); }

    // The window, built now if it is not yet.
    TFParametry& window();
    TFParametry* operator->() { return &window(); }
    TFParametry& operator*() { return window(); }
    operator TFParametry*() { return &window(); }
    // The game is gone, and its window with it.
    SettingsWindowRef& operator=(std::nullptr_t);

    // The window, or null while it is not built.
    TFParametry* built() const;
    // Runs work on the window once it is built (at once if it is), while receiver lives.
    void whenBuilt(QObject* receiver, std::function<void(TFParametry&)> work);

    std::shared_ptr<PictureCatalogue> catalogue() const { return m_catalogue; }
    // The default folder as read before the window: not read, read and taken, or read and
    // to be refused by the window.
    enum class DefaultFolder { NotRead, Taken, Refused };
    DefaultFolder defaultFolder() const { return m_folder; }

private:
    std::function<TFParametry*()> m_build;
    QPointer<TFParametry> m_window;
    bool m_building = false;
    DefaultFolder m_folder = DefaultFolder::NotRead;
    std::optional<QString> m_triumph;
    std::shared_ptr<PictureCatalogue> m_catalogue = std::make_shared<PictureCatalogue>();
    QList<std::pair<QPointer<QObject>, std::function<void(TFParametry&)>>> m_waiting;
};

extern SettingsWindowRef FParametry;
