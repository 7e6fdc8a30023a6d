/*
 * Folds a check box and a row of radio buttons into one number: 0 while the box is off, otherwise
 * the checked button's place counted from 1. Both kinds of control report their toggles to
 * announce(), which works the number out afresh and emits it only when it differs from the last
 * one sent. Setters just move the controls and let the signal follow.
 */
#include "settings/levels_page.h"

#include "game/word_description.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

LevelsPage::LevelsPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StronaPoziomy"));
    auto* layout = new QVBoxLayout(this);
    m_on = new QCheckBox(this);
    m_on->setObjectName(QStringLiteral("CBPoziomy"));
    layout->addWidget(m_on);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < rules::kLevelCount; ++i) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("RBPoziom%1").arg(i + 1));
        group->addButton(radio, i + 1);
        layout->addWidget(radio);
        m_levels.append(radio);
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            // Switching levels toggles two buttons, the old one off and the new one on; only the
            // new one speaks.
            if (on)
                announce();
        });
    }
    layout->addStretch();
    connect(m_on, &QCheckBox::toggled, this, [this](bool on) {
        // The chosen button stays checked while greyed out, so switching back on restores the same
        // level.
        for (QRadioButton* radio : std::as_const(m_levels))
            radio->setEnabled(on);
        announce();
    });
    retranslate();
    setDefaults();
}

void LevelsPage::retranslate()
{
    m_on->setText(tr("Czytanie po poziomach (wybrane dziecko)"));
    m_on->setAccessibleName(tr("Czytanie po poziomach"));
    m_note->setText(tr("Gra pokazuje obrazki z poziomu dziecka i wcześniejszych. "
                       "Gdy dziecko nauczy się większości słów swojego poziomu, "
                       "przechodzi na następny. Poziom słowa można zmienić w pliku "
                       "poziomy.txt w katalogu z obrazkami (wiersz „słowo poziom”)."));
    const QString captions[rules::kLevelCount] = {
        tr("1 – otwarte sylaby (ry-ba, ko-za)"),
        tr("2 – dłuższe słowa z otwartych sylab (pa-pu-ga)"),
        tr("3 – sylaby zamknięte (kot, ba-lon)"),
        tr("4 – zbitki spółgłosek (kro-wa, gwiaz-da)"),
        tr("5 – dwuznaki i litery ze znakami (kacz-ka, koń)"),
        tr("6 – pułapki ortograficzne: ó, rz, h (żółw, drze-wo)"),
    };
    for (int i = 0; i < m_levels.size(); ++i) {
        m_levels[i]->setText(captions[i]);
        m_levels[i]->setAccessibleName(tr("Poziom %1").arg(i + 1));
    }
}

void LevelsPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

int LevelsPage::childLevel() const
{
    if (!m_on->isChecked())
        return 0;
    for (int i = 0; i < m_levels.size(); ++i)
        if (m_levels[i]->isChecked())
            return i + 1;
    return 0;
}

void LevelsPage::setChildLevel(int level)
{
    // Zero is turned away here too, so this cannot switch levels off.
    if (level < 1 || level > m_levels.size())
        return;
    // The button goes first: from the defaults, 3 is picked silently while the box is off, then
    // the box announces 3. The other order would announce 1 before 3.
    m_levels[level - 1]->setChecked(true);
    m_on->setChecked(true);
}

void LevelsPage::setDefaults()
{
    // Off first: the first level is not announced on the way.
    m_on->setChecked(false);
    m_levels.first()->setChecked(true);
    // Done by hand, since a box that was already off emits no toggle to grey them.
    for (QRadioButton* radio : std::as_const(m_levels))
        radio->setEnabled(false);
}

void LevelsPage::announce()
{
    const int level = childLevel();
    if (level == m_announced)
        return;
    // Stored before the emit, so a listener that changes the level again is compared with this
    // one.
    m_announced = level;
    emit childLevelChanged(level);
}
