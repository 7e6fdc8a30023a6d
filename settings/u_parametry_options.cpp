// The settings window's options as the game asks for them, and the defaults put on its
// controls: each choice's buttons listed once, for both.

#include "game/game_seam.h"
#include "gate/site_settings.h"
#include "settings/default_options.h"
#include "settings/levels_page.h"
#include "settings/more_settings.h"
#include "settings/settings_window_ref.h"
#include "settings/u_parametry.h"
#include "widgets/form_fonts.h"

namespace {

// Turns on the button paired with the value. It switches no button off itself, so the others go
// off only by the group's own exclusiveness, and a value that no pair holds leaves the group as it
// was.
template <typename Value>
void check(const QList<std::pair<QRadioButton*, Value>>& buttons, Value value)
{
    for (const auto& [button, stands] : buttons)
        if (stands == value)
            button->setChecked(true);
}

// The reverse of check(), over the same lists: the value of the first button found on, in list
// order, or nothing when none is on.
template <typename Value>
std::optional<Value> checked(const QList<std::pair<QRadioButton*, Value>>& buttons)
{
    for (const auto& [button, stands] : buttons)
        if (button->isChecked())
            return stands;
    return std::nullopt;
}

} // namespace

// SetDefaults() and dragColour() both go through this list, so a colour left out of it could be
// neither set as a default nor reported to the game.
QList<std::pair<QRadioButton*, rules::DragColour>> TFParametry::colourButtons() const
{
    using rules::DragColour;
    return {{RBBlack, DragColour::Black}, {RBGreen, DragColour::Green}, {RBBlue, DragColour::Blue},
        {RBMaroon, DragColour::Maroon}, {RBRed, DragColour::Red}};
}

QList<std::pair<QRadioButton*, rules::LetterSize>> TFParametry::sizeButtons() const
{
    using rules::LetterSize;
    return {{RBSmall, LetterSize::Small}, {RBMedium, LetterSize::Medium}, {RBBig, LetterSize::Big}};
}

QList<std::pair<QRadioButton*, rules::LetterCase>> TFParametry::caseButtons() const
{
    using rules::LetterCase;
    return {{RBJakWNazwie, LetterCase::AsWritten}, {RBMale, LetterCase::Small},
        {RBWielkie, LetterCase::Capitals}};
}

QList<std::pair<QRadioButton*, rules::TileUnits>> TFParametry::unitButtons() const
{
    using rules::TileUnits;
    return {{RBLitera, TileUnits::Letters}, {RBDwuznaki, TileUnits::Digraphs},
        {RBSylaby, TileUnits::Syllables}};
}

std::optional<rules::DragColour> TFParametry::dragColour() const
{
    return checked(colourButtons());
}

std::optional<rules::LetterSize> TFParametry::letterSize() const
{
    return checked(sizeButtons());
}

// The reading helps' groups always hold a choice; as written and one letter otherwise.
rules::LetterCase TFParametry::letterCase() const
{
    return checked(caseButtons()).value_or(rules::LetterCase::AsWritten);
}

rules::TileUnits TFParametry::tileUnits() const
{
    return checked(unitButtons()).value_or(rules::TileUnits::Letters);
}

// Puts the default options on the controls, from which the getters answer the game. The levels
// page must exist by now, as it is used without a check, while the window of further options may
// still be missing.
void TFParametry::SetDefaults()
{
    const DefaultOptions& d = defaultOptions();
    DEKatalog->setText(site::defaultPictureFolder());
    // The box means the opposite of the option: a default of true leaves it clear, and
    // sayWordOnEntry() negates it back to true.
    CBNoGlos->setChecked(!d.sayWordOnEntry);
    CBNoObraz->setChecked(d.pictureHidden);
    CBPodpGlos->setChecked(d.spokenHint);
    CBPodpPismo->setChecked(d.writtenHint);
    CBPomin->setChecked(d.skipAllowed);
    // The level is held as text and poziom() turns it back into a number, so a level of 3 is put
    // here as "3".
    EPoziom->setText(QString::number(d.skipLevel));
    check(sizeButtons(), d.letterSize);
    (d.tileFamily == QStringLiteral("Times New Roman") ? RBTimesNewRoman : RBArial)
        ->setChecked(true);
    CBGrid->setChecked(d.snapToBand);
    CBBeep->setChecked(d.snapSound);
    check(colourButtons(), d.dragColour);
    // The sample letter's font is what tileFont() hands to the game, so this sets the tiles' size
    // too. Changing a copy of the present font keeps its other attributes.
    QFont litera = LLitera->font();
    litera.setPointSize(d.tilePointSize);
    LLitera->setFont(litera);
    fitToText(LLitera);
    CBNoRepeat->setChecked(d.noRepeat);
    CBGloski->setChecked(d.letterSounds);
    CBKlik->setChecked(d.tapToPlace);
    check(caseButtons(), d.letterCase);
    check(unitButtons(), d.tileUnits);
    // An empty choice means there is no triumph sound to play, and RBOklaski is then turned on in
    // place of RBOkrzyk. A silent default comes before both.
    const bool cheer = !FParametry.rewardChoice().isEmpty();
    (d.rewardSilent ? RBNoAward : cheer ? RBOkrzyk : RBOklaski)->setChecked(true);
    gameWindow()->setRewardSound(FParametry.rewardSound());
    giveEffectSounds();
    BOK->setEnabled(true);
    m_levels->setDefaults();
    // The pages beyond the form too (the start-up path adds the game's own pages).
    if (m_more)
        m_more->setDefaults();
}

void TFParametry::giveEffectSounds()
{
    gameWindow()->setEffectSounds(zasobyFile("zle.wav"), zasobyFile("plusk_curbed.wav"));
}
