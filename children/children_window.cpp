/*
 * Builds the adult's dialog for the children and turns its buttons into calls on the session's
 * store. Three things drive it: the row selected in LWDzieci, the text in EImie, and m_picture, a
 * photo or drawing chosen but not yet given to anyone. Any change to one of them ends in
 * updateButtons, which decides what may be pressed. A successful change to the store is followed
 * by refresh, which rebuilds the list from the store, and then by childrenChanged, so that the
 * chooser and the badge follow. The store may be null until the first child is added, so the slots
 * check for it.
 */
#include "children/children_window.h"

#include "children/child_session.h"
#include "children/drawings.h"
#include "children/who_plays.h"
#include "gate/gate_rules.h"
#include "gate/gate_window.h"
#include "gate/kiosk.h"
#include "gate/site_settings.h"
#include "platform/platform.h"
#include "record/child_photo.h"
#include "record/child_rules.h"
#include "teach/teaching_page.h"
#include "widgets/builtin_images.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace children {

namespace {

// Each row carries its child's id under this role, so finding a child never depends on the row's
// position or on the name shown.
constexpr int kIdRole = Qt::UserRole;

QString quoted(const QString& s)
{
    return QStringLiteral("„") + s + QStringLiteral("”");
}

// The cell is larger than the icon to leave room for the caption: side 96 gives cells of 126 by
// 140, side 64 gives 94 by 108. The parent owns the list.
QListWidget* pictureGrid(int side, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(side, side));
    list->setGridSize(QSize(side + 30, side + 44));
    list->setResizeMode(QListView::Adjust);
    // Static keeps the pictures from being dragged about, while Adjust still lays them out again
    // when the window is resized.
    list->setMovement(QListView::Static);
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

TFDzieci::TFDzieci(ChildSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("TFDzieci"));
    setWindowIcon(programIcon());
    resize(980, 640);

    LWDzieci = pictureGrid(96, this);
    LWDzieci->setMinimumSize(420, 300);
    m_legend = new QLabel(this);
    m_legend->setWordWrap(true);
    CBBrama = new QCheckBox(this);
    CBBrama->setObjectName(QStringLiteral("CBBrama"));
    // Set before toggled is connected below, so opening the window does not write the gate's
    // setting back.
    CBBrama->setChecked(gate::isOn());
    // Kiosk mode keeps the gate up: the only way out of it is through the gate.
    CBBrama->setEnabled(!gate::Kiosk::instance());

    m_nameLabel = new QLabel(this);
    EImie = new QLineEdit(this);
    m_nameLabel->setBuddy(EImie);
    LPowod = new QLabel(this);
    LPowod->setWordWrap(true);

    LObrazek = new QLabel(this);
    // A fixed size, with 4 pixels to spare on each side, keeps the layout still when the
    // placeholder text gives way to a picture.
    LObrazek->setFixedSize(WhoPlays::kPictureSide + 8, WhoPlays::kPictureSide + 8);
    LObrazek->setAlignment(Qt::AlignCenter);
    LObrazek->setFrameShape(QFrame::StyledPanel);
    BZdjecie = new QPushButton(this);
    m_drawingsLabel = new QLabel(this);
    LWRysunki = pictureGrid(64, this);
    LWRysunki->setMinimumHeight(200);
    m_drawingsLabel->setBuddy(LWRysunki);
    // Rows are added in the order of drawings(), and nothing reorders them: retranslate and
    // takeDrawing both use the row number as the index into that list. Captions come later, from
    // retranslate.
    for (const Drawing& d : drawings())
        new QListWidgetItem(QIcon(d.resource), QString(), LWRysunki);

    BDodaj = new QPushButton(this);
    BZmienImie = new QPushButton(this);
    BZmienObrazek = new QPushButton(this);
    BUsun = new QPushButton(this);
    BZamknij = new QPushButton(this);
    // In a dialog push buttons are auto-default, so Enter in the name field could press one of
    // them. Turned off, Enter there changes nothing.
    for (QPushButton* b : {BZdjecie, BDodaj, BZmienImie, BZmienObrazek, BUsun, BZamknij})
        b->setAutoDefault(false);
    // Needs all the widgets made and CBBrama already enabled or disabled, since its description
    // depends on that.
    retranslate();

    auto* left = new QVBoxLayout;
    left->addWidget(LWDzieci, 1);
    left->addWidget(m_legend);
    left->addWidget(CBBrama);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(LObrazek);
    auto* pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(BZdjecie);
    pictureButtons->addStretch(1);
    pictureRow->addLayout(pictureButtons, 1);
    auto* nameButtons = new QHBoxLayout;
    nameButtons->addWidget(BDodaj);
    nameButtons->addWidget(BZmienImie);
    nameButtons->addWidget(BZmienObrazek);
    auto* right = new QVBoxLayout;
    right->addWidget(m_nameLabel);
    right->addWidget(EImie);
    right->addWidget(LPowod);
    right->addLayout(pictureRow);
    right->addWidget(m_drawingsLabel);
    right->addWidget(LWRysunki, 1);
    right->addLayout(nameButtons);
    right->addWidget(BUsun);
    right->addWidget(BZamknij);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right, 1);

    connect(BZdjecie, &QPushButton::clicked, this, &TFDzieci::BZdjecieClick);
    connect(BDodaj, &QPushButton::clicked, this, &TFDzieci::BDodajClick);
    connect(BZmienImie, &QPushButton::clicked, this, &TFDzieci::BZmienImieClick);
    connect(BZmienObrazek, &QPushButton::clicked, this, &TFDzieci::BZmienObrazekClick);
    connect(BUsun, &QPushButton::clicked, this, &TFDzieci::BUsunClick);
    connect(BZamknij, &QPushButton::clicked, this, &QDialog::accept);
    connect(CBBrama, &QCheckBox::toggled, this, [](bool on) {
        gate::setOn(on);
        site::setUserGate(on);
    });
    connect(EImie, &QLineEdit::textChanged, this, &TFDzieci::EImieChange);
    connect(LWDzieci, &QListWidget::itemSelectionChanged, this, &TFDzieci::LWDzieciSelectionChange);
    // A row can stay current after its selection is gone, so currentRow alone is not enough:
    // without the test of selectedItems, deselecting a drawing would take it again.
    connect(LWRysunki, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_filling && LWRysunki->currentRow() >= 0 && !LWRysunki->selectedItems().isEmpty())
            takeDrawing(LWRysunki->currentRow());
    });

    // The starting state: the children listed, none selected, no picture waiting and no verdict on
    // the empty name. These calls touch every button and label, so they come after the widgets are
    // built.
    refresh();
    showPicture({});
    EImieChange();
}

// Sets every text that does not depend on what is typed or chosen, so it can run again at any time
// when the language changes.
void TFDzieci::retranslate()
{
    setWindowTitle(tr("Dzieci: kto gra w Klockomanię"));
    setAccessibleName(tr("Dzieci"));
    LWDzieci->setAccessibleName(tr("Dzieci z profilem"));
    LWDzieci->setAccessibleDescription(
        tr("Każde dziecko ze swoim obrazkiem; wybierz, aby zmienić imię, obrazek albo usunąć."));
    m_legend->setText(tr("Gdy jest tu choć jedno dziecko, gra zaczyna się od ekranu "
                         "„Kto gra?”. Postępy dziecka zostają tylko na tym komputerze."));
    m_legend->setAccessibleName(tr("Objaśnienie"));
    CBBrama->setText(tr("&Brama dla dorosłych: ustawienia, warsztat, to okno i "
                        "zamknięcie gry dopiero po przytrzymaniu przycisku albo "
                        "odpowiedzi na pytanie"));
    CBBrama->setAccessibleName(tr("Brama dla dorosłych"));
    CBBrama->setAccessibleDescription(CBBrama->isEnabled()
            ? tr("Dziecko nie otworzy ustawień ani nie zamknie gry przez przypadek.")
            : tr("W trybie kiosku brama jest zawsze włączona."));
    CBBrama->setToolTip(CBBrama->accessibleDescription());

    m_nameLabel->setText(tr("&Imię dziecka:"));
    EImie->setAccessibleName(tr("Imię dziecka"));
    EImie->setAccessibleDescription(tr("Od 1 do 30 znaków; sprawdzane w czasie pisania."));
    EImie->setPlaceholderText(tr("np. Ola"));
    LPowod->setAccessibleName(tr("Ocena imienia"));
    LObrazek->setAccessibleName(tr("Obrazek dziecka"));
    BZdjecie->setText(tr("Zdjęcie z &pliku…"));
    BZdjecie->setAccessibleName(tr("Wybierz zdjęcie dziecka z pliku"));
    m_drawingsLabel->setText(tr("albo &rysunek:"));
    LWRysunki->setAccessibleName(tr("Rysunki do wyboru"));
    // Both limits are checked, so a list shorter or longer than drawings() is never read past its
    // end.
    for (int i = 0; i < LWRysunki->count() && i < drawings().size(); ++i) {
        const QString name = drawingName(drawings()[i]);
        LWRysunki->item(i)->setText(name);
        LWRysunki->item(i)->setData(Qt::AccessibleTextRole, tr("rysunek: %1").arg(name));
    }

    BDodaj->setText(tr("&Dodaj dziecko"));
    BDodaj->setAccessibleName(tr("Dodaj dziecko z wpisanym imieniem i wybranym obrazkiem"));
    BZmienImie->setText(tr("Zmień i&mię"));
    BZmienImie->setAccessibleName(tr("Zmień imię wybranego dziecka na wpisane"));
    BZmienObrazek->setText(tr("Zmień &obrazek"));
    BZmienObrazek->setAccessibleName(tr("Daj wybranemu dziecku wybrany obrazek"));
    BUsun->setText(tr("&Usuń dziecko…"));
    BUsun->setAccessibleName(tr("Usuń wybrane dziecko i wszystkie jego postępy"));
    BZamknij->setText(tr("&Zamknij"));
    BZamknij->setAccessibleName(tr("Zamknij okno dzieci i wróć do gry"));
}

void TFDzieci::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // A null pixmap means the placeholder is showing, and only then is it written again; a
        // real picture has no text to translate and must not be replaced.
        retranslate();
        // The texts that follow the state: the picture's placeholder and the name's verdict.
        if (LObrazek->pixmap().isNull())
            showPicture({});
        EImieChange();
    }
    QDialog::changeEvent(event);
}

// Zero stands for no selection, so callers test the id before using it.
qint64 TFDzieci::selectedChild() const
{
    const QList<QListWidgetItem*> chosen = LWDzieci->selectedItems();
    return chosen.isEmpty() ? 0 : chosen.first()->data(kIdRole).toLongLong();
}

// Selecting a row fires LWDzieciSelectionChange, which loads the child's name and picture. An id
// not in the list leaves the selection as it was.
void TFDzieci::selectChild(qint64 id)
{
    for (int i = 0; i < LWDzieci->count(); ++i)
        if (LWDzieci->item(i)->data(kIdRole).toLongLong() == id) {
            LWDzieci->setCurrentRow(i);
            LWDzieci->item(i)->setSelected(true);
        }
}

// Clearing the list loses the selection, so the id is kept and selected again afterwards. A
// removed child's id matches no row, and then nothing is selected.
void TFDzieci::refresh()
{
    const qint64 keep = selectedChild();
    // While this is set the selection handler returns at once, so it does not react to a
    // half-filled list. It is lowered before selectChild, whose selection must be handled to
    // reload the stored name and picture.
    m_filling = true;
    LWDzieci->clear();
    if (record::RecordStore* store = m_session.store())
        for (const record::Child& c : store->children()) {
            auto* item = new QListWidgetItem(childIcon(c.photo, 96), c.name, LWDzieci);
            item->setData(kIdRole, c.id);
            item->setData(Qt::AccessibleTextRole, c.name);
        }
    m_filling = false;
    if (keep)
        selectChild(keep);
    updateButtons();
}

// The label holds either a pixmap or the placeholder text, never both; changeEvent relies on this.
void TFDzieci::showPicture(const QImage& picture)
{
    if (picture.isNull()) {
        LObrazek->setPixmap(QPixmap());
        LObrazek->setText(tr("(bez obrazka)"));
        return;
    }
    LObrazek->setPixmap(childIcon(picture, WhoPlays::kPictureSide)
                            .pixmap(WhoPlays::kPictureSide, WhoPlays::kPictureSide));
}

void TFDzieci::EImieChange()
{
    const record::NameVerdict verdict = record::checkChildName(EImie->text());
    // An empty field gets no verdict, so the window does not open with a complaint. The buttons
    // are still updated below.
    if (EImie->text().isEmpty()) {
        LPowod->clear();
    } else {
        LPowod->setText(verdict == record::NameVerdict::Acceptable
                ? tr("Imię w porządku.")
                : record::nameVerdictText(verdict, EImie->text()));
        LPowod->setStyleSheet(verdict == record::NameVerdict::Acceptable
                ? QStringLiteral("color: #1a6b1a;")
                : QStringLiteral("color: #a40000;"));
    }
    updateButtons();
}

// To be called after any change of name, selection or m_picture. For example, with an acceptable
// name, child 3 selected and no picture waiting, renaming and removing are enabled, adding and
// changing the picture are not. Adding ignores the selection.
void TFDzieci::updateButtons()
{
    const bool nameOk = record::checkChildName(EImie->text()) == record::NameVerdict::Acceptable;
    const qint64 child = selectedChild();
    BDodaj->setEnabled(nameOk && !m_picture.isNull());
    BZmienImie->setEnabled(nameOk && child != 0);
    BZmienObrazek->setEnabled(child != 0 && !m_picture.isNull());
    BUsun->setEnabled(child != 0);
}

void TFDzieci::LWDzieciSelectionChange()
{
    if (m_filling)
        return;
    const qint64 id = selectedChild();
    if (id != 0 && m_session.store()) {
        if (const std::optional<record::Child> c = m_session.store()->child(id)) {
            // Kept quiet so that the verdict is worked out once, by the call at the end, after the
            // picture is in place too.
            const QSignalBlocker quiet(EImie);
            EImie->setText(c->name);
            // A picture already waiting wins over the child's own, because it is what
            // BZmienObrazek would give: choose a drawing, then select a child, and the drawing
            // stays in view.
            showPicture(m_picture.isNull() ? c->photo : m_picture);
        }
    }
    EImieChange();
}

// On failure the adult is told and the picture chosen earlier stays. On success nothing is stored
// yet; the photo only waits in m_picture.
bool TFDzieci::takePhotoFile(const QString& path)
{
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage photo = record::readChildPhoto(path, &error);
    // Restored before the error is shown, so the message does not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (photo.isNull()) {
        tell(error);
        return false;
    }
    m_picture = photo;
    {
        // The photo replaces the drawing, so no drawing may look chosen. Deselecting also lets a
        // click on the same drawing count as a new selection and take it again.
        const QSignalBlocker quiet(LWRysunki);
        LWRysunki->clearSelection();
    }
    showPicture(m_picture);
    updateButtons();
    return true;
}

void TFDzieci::takeDrawing(int index)
{
    // The index may come from outside the list, as this method is public; one out of range changes
    // nothing.
    if (index < 0 || index >= drawings().size())
        return;
    m_picture = drawingImage(drawings()[index]);
    showPicture(m_picture);
    updateButtons();
}

void TFDzieci::BZdjecieClick()
{
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = platform::current().chooseFile(this, tr("Wybierz zdjęcie dziecka"), start,
        tr("Obrazki (*.jpg *.jpeg *.png *.webp *.bmp *.gif);;Wszystkie pliki (*)"));
    // An empty path means no file was chosen, and the present picture stays.
    if (!path.isEmpty())
        takePhotoFile(path);
}

void TFDzieci::BDodajClick()
{
    // Checked before openForAdult, so an attempt without a picture does not create a store.
    if (m_picture.isNull()) {
        tell(tr("Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków."));
        return;
    }
    // The store is made only now, when an adult adds the first child.
    record::RecordStore* store = m_session.openForAdult(this);
    // The adult has already been told why, so no second message is shown.
    if (!store)
        return;
    const std::optional<qint64> id = store->addChild(EImie->text(), m_picture);
    if (!id) {
        tell(store->lastError());
        return;
    }
    // A new child starts with the recommended teaching options on, or with the options
    // recommended for everyone on the computer where its administrator set them.
    const QList<QPair<QString, QString>> recommended = site::read().newChildOptions;
    const QByteArray firstState = recommended.isEmpty() ? TeachingPage::recommendedState()
                                                        : gate::newChildState(recommended);
    // The child already exists here, so a failure is reported but the rest goes on and the new
    // child still appears in the list.
    if (!store->saveSettings(*id, firstState))
        tell(store->lastError());
    // Emptied before the new child is selected: the handler then shows the stored photo, and the
    // next child cannot be added with this picture by a second press.
    m_picture = QImage();
    {
        const QSignalBlocker quiet(LWRysunki);
        LWRysunki->clearSelection();
    }
    refresh();
    selectChild(*id);
    m_session.childrenChanged();
}

void TFDzieci::BZmienImieClick()
{
    const qint64 id = selectedChild();
    if (!id || !m_session.store())
        return;
    // A picture waiting in m_picture is untouched by renaming. A refused name stays in the field
    // for correction, because the method returns before refresh reloads the stored one.
    if (!m_session.store()->renameChild(id, EImie->text())) {
        tell(m_session.store()->lastError());
        return;
    }
    refresh();
    m_session.childrenChanged();
}

void TFDzieci::BZmienObrazekClick()
{
    const qint64 id = selectedChild();
    if (!id || !m_session.store() || m_picture.isNull())
        return;
    if (!m_session.store()->setPhoto(id, m_picture)) {
        tell(m_session.store()->lastError());
        return;
    }
    // Emptied before refresh, whose reselection would otherwise show the waiting picture instead
    // of the one now stored.
    m_picture = QImage();
    refresh();
    m_session.childrenChanged();
}

void TFDzieci::BUsunClick()
{
    const qint64 id = selectedChild();
    record::RecordStore* store = m_session.store();
    if (!id || !store)
        return;
    // Read before the question, which names the child; a child no longer in the store ends the
    // matter without asking.
    const std::optional<record::Child> c = store->child(id);
    if (!c)
        return;
    if (!platform::current().askYesNo(this, tr("Dzieci"),
            tr("Usunąć dziecko %1? Jego imię, obrazek, ustawienia i wszystkie zapisane postępy "
               "zostaną usunięte na zawsze; tego nie można cofnąć.")
                .arg(quoted(c->name))))
        return;
    // A failure does not return: the list is rebuilt from the store either way, and a child still
    // there is selected again with the name put back in the field.
    if (!store->removeChild(id))
        tell(store->lastError());
    {
        const QSignalBlocker quiet(EImie);
        EImie->clear();
    }
    refresh();
    // The field was cleared with its signals blocked, so the old verdict has to be removed here.
    EImieChange();
    m_session.childrenChanged();
}

void TFDzieci::tell(const QString& error)
{
    platform::current().errorDialog(this, error);
}

} // namespace children
