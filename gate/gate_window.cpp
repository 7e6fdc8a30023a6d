/*
 * Puts up the adults' gate as a modal window and reports whether the adult got through. A request
 * is granted at once when neither switch is on; otherwise one window runs until it is accepted or
 * rejected. In it, pressing the big button notes the time and starts a timer, whose ticks turn the
 * time held into the ring's share and accept when it is full. A typed answer ends the window
 * either way. The switches, the clock and the question generator are shared by the whole process,
 * so they are set before a gate is asked for.
 */
#include "gate/gate_window.h"

#include "gate/gate_rules.h"
#include "record/clock.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>

#include <random>

namespace gate {

namespace {

// The adult's choice and the board's demand are kept apart: either one puts the gate up, and
// withdrawing one leaves the other as it was.
bool gateOn = false;
bool boardOn = false; // board mode on
bool gateOpen = false;
// Not owned; null means the system clock. A clock set here must outlive any window opened with it.
const record::Clock* gateClock = nullptr;

std::mt19937& questionRandom()
{
    // Seeded once, on first use, from the low 32 bits of the time in milliseconds. seedQuestions
    // replaces that seed, after which the questions follow a repeatable sequence.
    static std::mt19937 rng(static_cast<std::mt19937::result_type>(
        record::SystemClock::instance().nowMs() & 0xffffffff));
    return rng;
}

} // namespace

// ---------------------------------------------------------------- the button to hold

HoldButton::HoldButton(QWidget* parent)
    : QPushButton(parent)
{
    // An auto-default button in a dialog can be clicked by Enter pressed in another widget; this
    // one should react to being held.
    setAutoDefault(false);
    setMinimumSize(sizeHint());
}

QSize HoldButton::sizeHint() const
{
    return {180, 180};
}

void HoldButton::setProgress(double share)
{
    // The same share again needs no repaint.
    if (share == m_progress)
        return;
    m_progress = share;
    update();
}

void HoldButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the bare button; the text is drawn last, wrapped to fit inside the ring.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 12 pixels on each side of the shorter dimension. The thick pen reaches 6 pixels
    // beyond the ring's line, so it stays inside the widget.
    const int side = std::min(width(), height()) - 24;
    const QRectF ring((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // The empty ring thin and grey, the filled part thick and black: it reads without colour.
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.drawEllipse(ring);
    if (m_progress > 0.0) {
        p.setPen(QPen(Qt::black, 12, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arcs in sixteenths of a degree: the start at 90 degrees is the top, and a
        // negative span runs clockwise. A share of 0.5 gives -2880, half the ring.
        p.drawArc(ring, 90 * 16, -int(m_progress * 360 * 16));
    }
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(ring.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, text());
}

// ---------------------------------------------------------------- the window

GateWindow::GateWindow(const record::Clock& clock, const Question& question, QWidget* parent)
    : QDialog(parent)
    , m_clock(clock)
    , m_question(question)
{
    setObjectName(QStringLiteral("TFBrama"));
    m_intro = new QLabel(this);
    BPrzytrzymaj = new HoldButton(this);
    BPrzytrzymaj->setObjectName(QStringLiteral("BPrzytrzymaj"));

    LPytanie = new QLabel(this);
    LPytanie->setObjectName(QStringLiteral("LPytanie"));
    EOdpowiedz = new QLineEdit(this);
    EOdpowiedz->setObjectName(QStringLiteral("EOdpowiedz"));
    // Digits only, and few: keys mashed at random do not add up to an answer.
    EOdpowiedz->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}")), EOdpowiedz));
    EOdpowiedz->setMaxLength(3);
    LPytanie->setBuddy(EOdpowiedz);
    BSprawdz = new QPushButton(this);
    BAnuluj = new QPushButton(this);
    // Enter in the answer field is already connected to the check. Left auto-default, a button
    // could be clicked by the same key press.
    for (QPushButton* b : {BSprawdz, BAnuluj})
        b->setAutoDefault(false);
    m_or = new QLabel(this);
    // Sets texts on the widgets made above, so it has to come after the last of them.
    retranslate();

    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(EOdpowiedz, 1);
    answerRow->addWidget(BSprawdz);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addWidget(BPrzytrzymaj, 0, Qt::AlignHCenter);
    layout->addWidget(m_or, 0, Qt::AlignHCenter);
    layout->addWidget(LPytanie);
    layout->addLayout(answerRow);
    layout->addWidget(BAnuluj, 0, Qt::AlignRight);

    m_ticker = new QTimer(this);
    // The interval sets how smoothly the ring moves, not how long the hold lasts: the time comes
    // from the clock, so late or skipped ticks do not lengthen it.
    m_ticker->setInterval(40);
    connect(m_ticker, &QTimer::timeout, this, &GateWindow::tick);
    connect(BPrzytrzymaj, &QPushButton::pressed, this, &GateWindow::holdStarted);
    connect(BPrzytrzymaj, &QPushButton::released, this, &GateWindow::holdEnded);
    connect(EOdpowiedz, &QLineEdit::returnPressed, this, &GateWindow::BSprawdzClick);
    connect(BSprawdz, &QPushButton::clicked, this, &GateWindow::BSprawdzClick);
    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    // The answer takes the focus: a screen reader reads the question with it, and a child
    // holding Space there types nothing.
    EOdpowiedz->setFocus();
}

void GateWindow::retranslate()
{
    setWindowTitle(tr("Tylko dla dorosłych"));
    setAccessibleName(tr("Tylko dla dorosłych"));
    setAccessibleDescription(
        tr("Przytrzymaj przycisk przez 3 sekundy albo wpisz cyframi liczbę z pytania."));
    m_intro->setText(tr("Ta część gry jest dla dorosłych."));
    m_intro->setAccessibleName(m_intro->text());
    BPrzytrzymaj->setText(tr("Przytrzymaj 3 sekundy"));
    BPrzytrzymaj->setAccessibleName(tr("Przytrzymaj przez 3 sekundy"));
    BPrzytrzymaj->setAccessibleDescription(
        tr("Przytrzymaj przycisk myszy albo spację, aż pierścień się zapełni."));
    LPytanie->setText(m_question.text);
    EOdpowiedz->setAccessibleName(tr("Odpowiedź cyframi"));
    EOdpowiedz->setAccessibleDescription(m_question.text);
    BSprawdz->setText(tr("Sprawdź"));
    BSprawdz->setAccessibleName(tr("Sprawdź odpowiedź"));
    BAnuluj->setText(tr("Wróć do gry"));
    BAnuluj->setAccessibleName(tr("Wróć do gry"));
    m_or->setText(tr("albo"));
}

void GateWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The same number, its words in the language now in force.
        m_question.text = questionText(m_question.answer);
        // The question's text must be rewritten first, because this copies it into the label and
        // the field's description. The number is unchanged, so digits already typed still count.
        retranslate();
    }
    QDialog::changeEvent(event);
}

void GateWindow::holdStarted()
{
    m_heldSince = m_clock.nowMs();
    m_ticker->start();
}

void GateWindow::holdEnded()
{
    // Let go early, the ring empties: the three seconds are held in one go.
    m_heldSince = -1;
    m_ticker->stop();
    // Stopping the timer alone would leave the ring as the last tick drew it.
    BPrzytrzymaj->setProgress(0.0);
}

void GateWindow::tick()
{
    // A call with no hold under way does nothing; without this test, -1 would be taken as a start
    // time and give a huge time held.
    if (m_heldSince < 0 || !BPrzytrzymaj->isDown())
        return;
    const double share = holdProgress(m_clock.nowMs() - m_heldSince);
    BPrzytrzymaj->setProgress(share);
    if (share >= 1.0) {
        // Stopped before accepting, so no further tick can accept a second time.
        m_ticker->stop();
        accept();
    }
}

// Reached from the button and from Enter. An empty field does not read as a number, so it counts
// as a wrong answer.
void GateWindow::BSprawdzClick()
{
    // One answer per opening: a wrong one closes the gate.
    if (isRightAnswer(m_question, EOdpowiedz->text()))
        accept();
    else
        reject();
}

// ---------------------------------------------------------------- the gate

bool isOn()
{
    return gateOn;
}

void setOn(bool on)
{
    gateOn = on;
}

void setRequiredByBoard(bool required)
{
    boardOn = required;
}

bool requiredByBoard()
{
    return boardOn;
}

void setClock(const record::Clock* clock)
{
    gateClock = clock;
}

void seedQuestions(unsigned seed)
{
    questionRandom().seed(seed);
}

bool passed(QWidget* parent)
{
    if (!gateOn && !boardOn)
        return true;
    // exec runs its own event loop, so another request can arrive while the window is up. It gets
    // false at once and opens nothing.
    if (gateOpen)
        return false;
    gateOpen = true;
    // Chosen when the gate opens; the window keeps the reference, so a later setClock affects the
    // next gate, not this one.
    const record::Clock& clock = gateClock ? *gateClock : record::SystemClock::instance();
    GateWindow window(clock, adultQuestion(questionRandom()), parent);
    const bool in = window.exec() == QDialog::Accepted;
    gateOpen = false;
    return in;
}

} // namespace gate
