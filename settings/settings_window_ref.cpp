/*
 * Answers the game's settings questions from the defaults until the settings window exists, then
 * from the window itself. prepare() stores how to build it and starts a fresh catalogue,
 * takeDefaults() fills that catalogue, and window() builds on first demand and runs the work
 * queued by whenBuilt(). The same catalogue object serves before and after the build, so the
 * window takes over the folder already read.
 */
#include "settings/settings_window_ref.h"

#include "game/game_seam.h"
#include "game/game_state.h"
#include "gate/site_settings.h"
#include "settings/default_options.h"
#include "settings/u_parametry.h"

SettingsWindowRef FParametry;

namespace {

// The game's questions before the settings window is built: the defaults, and the
// catalogue the window will refer to. What needs the window builds it.
class SettingsBeforeWindow final : public GameSettings {
public:
    bool sayWordOnEntry() const override { return d().sayWordOnEntry; }
    bool pictureHidden() const override { return d().pictureHidden; }
    bool spokenHint() const override { return d().spokenHint; }
    bool writtenHint() const override { return d().writtenHint; }
    bool permanentHint() const override { return d().permanentHint; }
    bool maySkip(int letterCount) const override
    {
        return d().skipAllowed && rules::skipAllowed(letterCount, d().skipLevel);
    }
    bool snapToBand() const override { return d().snapToBand; }
    bool snapSound() const override { return d().snapSound; }
    bool noRepeat() const override { return d().noRepeat; }
    // Asked as a reward is given: its sound is chosen by then.
    bool rewardSilent() const override
    {
        FParametry.chooseReward();
        return d().rewardSilent;
    }
    std::optional<rules::DragColour> dragColour() const override { return d().dragColour; }
    std::optional<rules::LetterSize> letterSize() const override { return d().letterSize; }
    QFont tileFont() const override { return d().tileFont(); }
    QColor tileTextColour() const override { return d().tileTextColour(); }
    bool letterSounds() const override { return d().letterSounds; }
    bool tapToPlace() const override { return d().tapToPlace; }
    rules::LetterCase letterCase() const override { return d().letterCase; }
    rules::TileUnits tileUnits() const override { return d().tileUnits; }

    PictureCatalogue& catalogue() override { return *FParametry.catalogue(); }
    // The arrow operator builds the window here if it is not there yet.
    bool rereadCatalogue() override { return FParametry->rereadCatalogue(); }
    void whenNoRepeatChanges(QObject* receiver, std::function<void()> changed) override
    {
        // Waits for the window's check box to exist; the queue skips a receiver that has died by
        // then.
        FParametry.whenBuilt(receiver, [receiver, changed](TFParametry& window) {
            window.whenNoRepeatChanges(receiver, changed);
        });
    }
    void closeWithGame() override { }

private:
    static const DefaultOptions& d() { return defaultOptions(); }
};

SettingsBeforeWindow beforeWindow;

} // namespace

GameSettings& gameSettings()
{
    // Ask anew each time: a reference kept from before the build goes on answering from the
    // defaults.
    if (TFParametry* window = FParametry.built())
        return *window;
    return beforeWindow;
}

GameSettings* gameSettingsWindow()
{
    return FParametry.built();
}

void SettingsWindowRef::prepare(std::function<TFParametry*()> build)
{
    m_build = std::move(build);
    m_window = nullptr;
    m_folder = DefaultFolder::NotRead;
    m_triumph.reset();
    m_catalogue = std::make_shared<PictureCatalogue>();
    m_waiting.clear();
}

void SettingsWindowRef::takeDefaults()
{
    TFParametry::giveEffectSounds();
    // As the window's folder edit takes the default folder, less what shows it.
    PictureCatalogue& list = *m_catalogue;
    const QString folder = site::defaultPictureFolder();
    // Compared with the old folder, so it comes before setDirectory() replaces it.
    FolderChanged = list.directory() != folder;
    list.setDirectory(folder);
    if (!TFParametry::adoptListedFolder(list) || !TFParametry::nameRefusal(list).isEmpty()) {
        // Set before window(): the window's constructor reads this state, and on Refused takes the
        // folder itself so as to refuse it.
        m_folder = DefaultFolder::Refused;
        window();
        return;
    }
    m_folder = DefaultFolder::Taken;
}

void SettingsWindowRef::chooseReward()
{
    if (!m_window)
        gameWindow()->setRewardSound(rewardSound());
}

QString SettingsWindowRef::rewardChoice()
{
    // An empty string is an answer too (no such sound), so the optional tells "not weighed yet"
    // from "none".
    if (!m_triumph)
        m_triumph = TFParametry::triumphFile();
    return *m_triumph;
}

QString SettingsWindowRef::rewardSound()
{
    const QString tada = rewardChoice();
    return tada.isEmpty() ? TFParametry::clappingFile() : tada;
}

TFParametry* SettingsWindowRef::built() const
{
    return m_window;
}

TFParametry& SettingsWindowRef::window()
{
    if (m_window)
        return *m_window;
    // m_window is set only after m_build() returns, so a call from inside the build would start a
    // second one; m_building stops that. During the build, built() still gives null.
    if (m_building || !m_build)
        qFatal("The settings window is asked for while it is built, or without a game");
    m_building = true;
    TFParametry* window = m_build();
    m_building = false;
    m_window = window;
    // The list is emptied first. Work that calls whenBuilt() again finds m_window set and runs at
    // once, leaving this loop's list alone.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& [receiver, work] : waiting)
        if (receiver)
            work(*window);
    return *window;
}

SettingsWindowRef& SettingsWindowRef::operator=(std::nullptr_t)
{
    // Forgets the window without deleting it; m_catalogue stays until the next prepare(). Asking
    // for the window before then is fatal, as m_build is empty.
    m_build = nullptr;
    m_window = nullptr;
    m_folder = DefaultFolder::NotRead;
    m_triumph.reset();
    m_waiting.clear();
    return *this;
}

void SettingsWindowRef::whenBuilt(QObject* receiver, std::function<void(TFParametry&)> work)
{
    if (m_window)
        work(*m_window);
    else
        m_waiting.append({receiver, std::move(work)});
}
