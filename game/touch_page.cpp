/*
 * Builds a settings page for board mode and switch access and passes its choices on to the two
 * objects it creates for them. The board check box drives BoardMode directly. The other controls
 * all lead to apply, which reads the whole page through switchOptions and hands the result to
 * SwitchAccess only when it differs from the options in force. The controls themselves hold the
 * state, so setting one from code works like a click. The radio lists run parallel to the constant
 * tables, and both are read by the same index.
 */
#include "game/touch_page.h"

#include "game/board_mode.h"
#include "game/u_operacje.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// RBKrok is built from this table in order, so RBKrok[i] stands for kStepSeconds[i]; the captions
// and switchOptions rely on it.
constexpr int kStepSeconds[] = {1, 2, 3, 4, 5};
constexpr int kHoldMs[] = {0, 300, 600, 1000};
// An index into kStepSeconds, not a number of seconds: kStepSeconds[1] is 2.
constexpr int kDefaultStep = 1; // 2 s
// No control sets this one; switchOptions puts it into the options every time.
constexpr int kDebounceMs = 250;

// Portable text is the same in every interface language, so KeyChoiceEdit::key can read back what
// is written here.
QString keyName(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

} // namespace

KeyChoiceEdit::KeyChoiceEdit(QWidget* parent)
    : QLineEdit(parent)
{ }

// Text that gives no single key, such as an empty edit (count 0) or a sequence of two, yields the
// fallback. Modifiers are dropped: "Ctrl+A" gives the key A.
int KeyChoiceEdit::key(int fallback) const
{
    const QKeySequence seq = QKeySequence::fromString(text(), QKeySequence::PortableText);
    if (seq.count() != 1)
        return fallback;
    const int key = seq[0].key();
    return key == Qt::Key_unknown || key == 0 ? fallback : key;
}

// Nothing is passed on to QLineEdit, so a key replaces the whole text with its name instead of
// being typed. Backspace, too, becomes the choice rather than deleting a letter.
void KeyChoiceEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape
        || event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore(); // moving on or closing, not a switch
        return;
    }
    // A modifier pressed alone or an unknown key is swallowed, and the key chosen before stays.
    if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Shift || key == Qt::Key_Control
        || key == Qt::Key_Alt || key == Qt::Key_Meta)
        return;
    // The text's change signal is what brings the new key to TouchPage::apply; pressing the same
    // key again changes no text and sends nothing.
    setText(keyName(key));
}

TouchPage::TouchPage(TFOperacje* game, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StronaDotyk"));
    m_board = new BoardMode(game);
    m_switch = new SwitchAccess(game);

    auto* layout = new QVBoxLayout(this);

    auto* touch = m_touchBox = new QGroupBox(this);
    auto* touchLayout = new QVBoxLayout(touch);
    CBTablica = new QCheckBox(touch);
    CBTablica->setObjectName(QStringLiteral("CBTablica"));
    touchLayout->addWidget(CBTablica);
    layout->addWidget(touch);

    auto* sw = m_switchBox = new QGroupBox(this);
    auto* swLayout = new QVBoxLayout(sw);
    CBPrzelacznik = new QCheckBox(sw);
    CBPrzelacznik->setObjectName(QStringLiteral("CBPrzelacznik"));
    swLayout->addWidget(CBPrzelacznik);

    // Radio buttons exclude each other within one parent widget. The number of switches, the steps
    // and the holds therefore each get a widget of their own; under one parent, choosing a step
    // would clear the chosen hold.
    auto* count = new QWidget(sw);
    auto* countLayout = new QVBoxLayout(count);
    countLayout->setContentsMargins(0, 0, 0, 0);
    RBJedenPrzelacznik = new QRadioButton(count);
    RBJedenPrzelacznik->setObjectName(QStringLiteral("RBJedenPrzelacznik"));
    RBDwaPrzelaczniki = new QRadioButton(count);
    RBDwaPrzelaczniki->setObjectName(QStringLiteral("RBDwaPrzelaczniki"));
    countLayout->addWidget(RBJedenPrzelacznik);
    countLayout->addWidget(RBDwaPrzelaczniki);
    swLayout->addWidget(count);

    auto* keys = new QFormLayout;
    LEKlawiszWyboru = new KeyChoiceEdit(sw);
    LEKlawiszWyboru->setObjectName(QStringLiteral("LEKlawiszWyboru"));
    LEKlawiszKroku = new KeyChoiceEdit(sw);
    LEKlawiszKroku->setObjectName(QStringLiteral("LEKlawiszKroku"));
    m_selectKeyLabel = new QLabel(sw);
    m_stepKeyLabel = new QLabel(sw);
    m_selectKeyLabel->setBuddy(LEKlawiszWyboru);
    m_stepKeyLabel->setBuddy(LEKlawiszKroku);
    keys->addRow(m_selectKeyLabel, LEKlawiszWyboru);
    keys->addRow(m_stepKeyLabel, LEKlawiszKroku);
    swLayout->addLayout(keys);

    auto* steps = new QWidget(sw);
    auto* stepsLayout = new QHBoxLayout(steps);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    m_stepLabel = new QLabel(steps);
    stepsLayout->addWidget(m_stepLabel);
    for (const int s : kStepSeconds) {
        auto* rb = new QRadioButton(steps);
        // The name is made from the value, not from the place in the list: RBKrok1 to RBKrok5, and
        // below RBPrzytrzymanie0, RBPrzytrzymanie300 and so on.
        rb->setObjectName(QStringLiteral("RBKrok%1").arg(s));
        stepsLayout->addWidget(rb);
        RBKrok.append(rb);
    }
    stepsLayout->addStretch();
    swLayout->addWidget(steps);

    auto* holds = new QWidget(sw);
    auto* holdsLayout = new QHBoxLayout(holds);
    holdsLayout->setContentsMargins(0, 0, 0, 0);
    m_holdLabel = new QLabel(holds);
    holdsLayout->addWidget(m_holdLabel);
    for (const int ms : kHoldMs) {
        auto* rb = new QRadioButton(holds);
        rb->setObjectName(QStringLiteral("RBPrzytrzymanie%1").arg(ms));
        holdsLayout->addWidget(rb);
        RBPrzytrzymanie.append(rb);
    }
    holdsLayout->addStretch();
    swLayout->addWidget(holds);
    layout->addWidget(sw);
    layout->addStretch();

    // Texts and defaults come before the connections, so filling in the page does not call apply
    // half-way through.
    retranslate();
    setDefaults();
    connect(CBTablica, &QCheckBox::toggled, m_board, &BoardMode::setOn);
    for (QCheckBox* box : {CBPrzelacznik})
        connect(box, &QCheckBox::toggled, this, &TouchPage::apply);
    QList<QRadioButton*> radios = RBKrok + RBPrzytrzymanie;
    radios << RBJedenPrzelacznik << RBDwaPrzelaczniki;
    for (QRadioButton* rb : radios)
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing another radio button toggles two of them, one off and one on; only the one
            // going on calls apply.
            if (on)
                apply();
        });
    for (KeyChoiceEdit* edit : {LEKlawiszWyboru, LEKlawiszKroku})
        connect(edit, &QLineEdit::textChanged, this, &TouchPage::apply);
}

QString TouchPage::title()
{
    return tr("Dotyk i przełączniki");
}

void TouchPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Also runs from the constructor, so every control must exist by then. The tab is found as the
// parent's parent, because a QTabWidget keeps its pages in an inner stack; a page not in a tab
// widget skips that step.
void TouchPage::retranslate()
{
    m_touchBox->setTitle(tr("Dotyk"));
    CBTablica->setText(
        tr("Tryb tablicy: litery chwytane także obok (1 cm), duże przyciski (co najmniej 2 cm)"));
    CBTablica->setAccessibleName(tr("Tryb tablicy"));
    m_switchBox->setTitle(tr("Przełączniki"));
    CBPrzelacznik->setText(tr("Gra przełącznikiem: litery i przyciski podświetlane po kolei"));
    CBPrzelacznik->setAccessibleName(tr("Gra przełącznikiem"));
    RBJedenPrzelacznik->setText(tr("Jeden przełącznik: podświetlenie przechodzi samo"));
    RBDwaPrzelaczniki->setText(tr("Dwa przełączniki: jeden przesuwa, drugi wybiera"));
    LEKlawiszWyboru->setAccessibleName(tr("Klawisz wyboru: naciśnij go tutaj"));
    LEKlawiszKroku->setAccessibleName(tr("Klawisz przesuwania: naciśnij go tutaj"));
    m_selectKeyLabel->setText(tr("Klawisz wyboru (naciśnij go tutaj):"));
    m_stepKeyLabel->setText(tr("Klawisz przesuwania (drugi przełącznik):"));
    m_stepLabel->setText(tr("Czas podświetlenia:"));
    for (qsizetype i = 0; i < RBKrok.size(); ++i) {
        RBKrok[i]->setText(tr("%1 s").arg(kStepSeconds[i]));
        RBKrok[i]->setAccessibleName(tr("Czas podświetlenia %1 s").arg(kStepSeconds[i]));
    }
    m_holdLabel->setText(tr("Przełącznik trzeba przytrzymać:"));
    for (qsizetype i = 0; i < RBPrzytrzymanie.size(); ++i) {
        const int ms = kHoldMs[i];
        // Written with the Polish decimal comma: 300 ms becomes 0.3 and reads "0,3 s", while 1000
        // ms reads "1 s". The accessible name below is built from the same caption.
        const QString caption
            = ms == 0 ? tr("nie") : tr("%1 s").arg(QLocale(QLocale::Polish).toString(ms / 1000.0));
        RBPrzytrzymanie[i]->setText(caption);
        RBPrzytrzymanie[i]->setAccessibleName(
            ms == 0 ? tr("Bez przytrzymania") : tr("Przytrzymanie %1").arg(caption));
    }
    // The page's tab in "Więcej ustawień" carries its title.
    if (auto* tabs
        = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        tabs->setTabText(tabs->indexOf(this), title());
}

// Once the page is connected, each control that changes here reports itself as if clicked. The
// switch box is cleared before the keys and times, so those change with switch access already off.
void TouchPage::setDefaults()
{
    CBTablica->setChecked(false);
    CBPrzelacznik->setChecked(false);
    RBJedenPrzelacznik->setChecked(true);
    LEKlawiszWyboru->setText(keyName(Qt::Key_Space));
    LEKlawiszKroku->setText(keyName(Qt::Key_Return));
    RBKrok[kDefaultStep]->setChecked(true);
    RBPrzytrzymanie[0]->setChecked(true);
}

// Seconds become milliseconds here: with RBKrok[1] checked, stepMs is 2 * 1000 = 2000. With no
// button of a row checked, the value Options starts with stays. The fallback keys are the ones
// setDefaults writes.
SwitchAccess::Options TouchPage::switchOptions() const
{
    SwitchAccess::Options o;
    o.on = CBPrzelacznik->isChecked();
    o.scan.twoSwitches = RBDwaPrzelaczniki->isChecked();
    for (qsizetype i = 0; i < RBKrok.size(); ++i)
        if (RBKrok[i]->isChecked())
            o.scan.stepMs = kStepSeconds[i] * 1000;
    for (qsizetype i = 0; i < RBPrzytrzymanie.size(); ++i)
        if (RBPrzytrzymanie[i]->isChecked())
            o.scan.acceptMs = kHoldMs[i];
    o.scan.debounceMs = kDebounceMs;
    o.selectKey = LEKlawiszWyboru->key(Qt::Key_Space);
    o.stepKey = LEKlawiszKroku->key(Qt::Key_Return);
    return o;
}

// The fields are compared one by one, so a field added to the options must be added here as well,
// or a change to it alone would not get through. An emptied key edit counts as its fallback: if
// Space is already the select key, clearing that edit changes nothing.
void TouchPage::apply()
{
    const SwitchAccess::Options o = switchOptions();
    const SwitchAccess::Options& in = m_switch->options();
    // Only a real change restarts the scan (the radios' toggles come in pairs).
    if (o.on == in.on && o.scan.stepMs == in.scan.stepMs && o.scan.acceptMs == in.scan.acceptMs
        && o.scan.twoSwitches == in.scan.twoSwitches && o.selectKey == in.selectKey
        && o.stepKey == in.stepKey && o.scan.debounceMs == in.scan.debounceMs)
        return;
    m_switch->setOptions(o);
}
