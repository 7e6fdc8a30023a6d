/*
 * Builds a page of four check boxes and a spin box for seconds, reports their values, and writes
 * the recommended settings as JSON. The constants below name the controls and are also the keys of
 * that JSON, so a changed name would part the two. The constructor creates the controls first and
 * then calls retranslate(), which puts in their texts through describe() and runs again when the
 * language changes. The getters read the controls directly, so no second copy of a setting can go
 * stale.
 */
#include "teach/teaching_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kWrong = QStringLiteral("CBNaukaZlaLitera");
const QString kLadder = QStringLiteral("CBNaukaPodpowiedzi");
const QString kWait = QStringLiteral("SENaukaCzekaj");
const QString kSchedule = QStringLiteral("CBNaukaPowtorki");
const QString kPraise = QStringLiteral("CBNaukaPochwala");
// Serves as the spin box's first value, its guest value and the recommended one, so the three
// agree.
constexpr int kDefaultWait = 15;

// The box starts unchecked, matching its guest value of false, and has no text until describe()
// gives it one.
QCheckBox* option(QWidget* parent, const QString& name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setProperty(TeachingPage::kGuestValue, false);
    return box;
}

void describe(QCheckBox* box, const QString& caption, const QString& description)
{
    box->setText(caption);
    box->setAccessibleName(caption);
    box->setAccessibleDescription(description);
    box->setToolTip(description);
}

} // namespace

TeachingPage::TeachingPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StronaNauka"));
    m_wrong = option(this, kWrong);
    m_ladder = option(this, kLadder);
    m_wait = new QSpinBox(this);
    m_wait->setObjectName(kWait);
    // Values set from outside are held to this range: 3 becomes 5 and 90 becomes 60.
    m_wait->setRange(5, 60);
    m_wait->setValue(kDefaultWait);
    m_wait->setProperty(kGuestValue, kDefaultWait);
    m_waitLabel = new QLabel(this);
    m_waitLabel->setBuddy(m_wait);
    m_schedule = option(this, kSchedule);
    m_praise = option(this, kPraise);
    // Needs all the controls above to exist, since it uses them without a null check.
    retranslate();

    auto* wait = new QHBoxLayout;
    wait->addSpacing(24);
    wait->addWidget(m_waitLabel);
    wait->addWidget(m_wait);
    wait->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_wrong);
    layout->addWidget(m_ladder);
    layout->addLayout(wait);
    layout->addWidget(m_schedule);
    layout->addWidget(m_praise);
    layout->addStretch();
}

void TeachingPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TeachingPage::retranslate()
{
    describe(m_wrong, tr("Pokaż, która litera jest zła"),
        tr("Gdy cały wyraz leży na taśmie i jest zły, klocki na złym miejscu zmieniają kolor "
           "i drgną."));
    describe(m_ladder, tr("Podpowiedzi przychodzą same"),
        tr("Po dwóch złych wyrazach albo gdy dziecko długo nie kładzie dobrego klocka: "
           "najpierw słowo, potem pierwsza głoska, zarys następnej litery, a na końcu gra "
           "kładzie jeden klocek. Przy następnych spotkaniach ze słowem pomocy jest mniej."));
    // The suffix is display only: the box shows "15 s" while value() stays 15.
    m_wait->setSuffix(tr(" s"));
    m_wait->setAccessibleName(tr("Czas oczekiwania na podpowiedź w sekundach"));
    m_waitLabel->setText(tr("Podpowiedź po:"));
    describe(m_schedule, tr("Słowa wracają, aż zostaną opanowane"),
        tr("Słowo pomylone wraca po kilku obrazkach i w następne dni; opanowane wraca coraz "
           "rzadziej."));
    describe(m_praise, tr("Pochwała: słowo przeczytane przed nagrodą"),
        tr("Po ułożeniu słowa gra czyta je całe, potem daje nagrodę (krótszą, gdy była "
           "podpowiedź)."));
}

bool TeachingPage::markWrongTiles() const
{
    return m_wrong->isChecked();
}

bool TeachingPage::promptLadder() const
{
    return m_ladder->isChecked();
}

// Independent of the ladder's check box: the number is returned even while promptLadder() is
// false.
int TeachingPage::promptWaitSeconds() const
{
    return m_wait->value();
}

bool TeachingPage::scheduleWords() const
{
    return m_schedule->isChecked();
}

bool TeachingPage::praise() const
{
    return m_praise->isChecked();
}

// Static, so a profile can be made without a page. The check boxes are stored as true and the wait
// as the number 15.
QByteArray TeachingPage::recommendedState()
{
    QJsonObject state;
    for (const QString& name : {kWrong, kLadder, kSchedule, kPraise})
        state.insert(name, true);
    state.insert(kWait, kDefaultWait);
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}
