/*
 * Runs the dialog where the pictures of one folder are grouped into named word sets, saved, packed
 * into a single file, or printed as cards. The constructor reads the folder once into a checkable
 * list, and the tick marks are the working state that saving and card making read back. The path
 * of the open set decides whether saving asks before overwriting and which entry is selected after
 * a refresh. Packing goes through saving first. Messages are kept as functions that build text, so
 * a language change can produce them again.
 */
#include "sets/set_builder.h"

#include "game/hyphenation.h"
#include "game/name_check.h"
#include "game/picture_catalogue.h"
#include "platform/platform.h"
#include "sets/card_print.h"
#include "sets/set_archive.h"
#include "sets/set_choice.h"
#include "sets/word_filter.h"
#include "sets/word_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Each row keeps its word as UTF-8 bytes under this role. Lookups in m_descriptions and
// comparisons use those bytes, not the displayed text.
constexpr int kWordRole = Qt::UserRole;

QPushButton* button(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    // In a QDialog, push buttons are auto-default, so Enter pressed in the name field would click
    // one of them. Turning that off keeps Enter from saving or printing by accident.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Every child widget is created here without visible text; retranslate() supplies the wording. The
// slots are connected last, so filling the boxes below does not run them half way through
// construction.
SetBuilderWindow::SetBuilderWindow(const QString& folder, QWidget* parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_filter(new QComboBox(this))
    , m_sets(new QComboBox(this))
    , m_words(new QListWidget(this))
    , m_name(new QLineEdit(this))
    , m_save(button(QStringLiteral("BZapiszZestaw"), this))
    , m_export(button(QStringLiteral("BWyslijZestaw"), this))
    , m_print(button(QStringLiteral("BDrukuj"), this))
    , m_pdf(button(QStringLiteral("BKartyPdf"), this))
    , m_syllables(new QCheckBox(this))
    , m_six(new QRadioButton(this))
    , m_eight(new QRadioButton(this))
    , m_status(new QLabel(this))
    , m_setsLabel(new QLabel(this))
    , m_filterLabel(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_cardsBox(new QGroupBox(this))
    , m_close(button(QStringLiteral("BZamknijZestawy"), this))
{
    setObjectName(QStringLiteral("TFZestawy"));
    m_filter->setObjectName(QStringLiteral("CBFiltr"));
    m_sets->setObjectName(QStringLiteral("CBZestaw"));
    m_words->setObjectName(QStringLiteral("LWWyrazy"));
    m_name->setObjectName(QStringLiteral("ENazwaZestawu"));
    // The limit applies to names put in by code as well: QLineEdit cuts a longer name read from a
    // set file to 60 characters.
    m_name->setMaxLength(60);
    m_syllables->setObjectName(QStringLiteral("CBKartySylaby"));
    m_six->setObjectName(QStringLiteral("RBKart6"));
    m_eight->setObjectName(QStringLiteral("RBKart8"));
    m_six->setChecked(true);
    m_status->setObjectName(QStringLiteral("LStanZestawu"));
    m_status->setWordWrap(true);
    m_setsLabel->setBuddy(m_sets);
    m_filterLabel->setBuddy(m_filter);
    m_nameLabel->setBuddy(m_name);

    // The folder's words and what each is made of.
    PictureCatalogue catalogue;
    catalogue.setDirectory(folder);
    // The folder's split exceptions are kept in a member because syllablesOf() needs them later,
    // so tooltips and cards divide a word by the same data.
    m_exceptions = catalogue.splitExceptions();
    const rules::Hyphenate hyphenate
        = [](const QByteArray& w) { return Hyphenator::polish().breaks(w); };
    for (const QByteArray& item : catalogue.items()) {
        // Catalogue items end in a four-character extension, so "kot.jpg" becomes "kot". The word
        // serves as the key of m_descriptions, and a second item giving the same word adds no
        // second row. The comparison is by bytes, so "Kot" and "kot" would be two words.
        const QByteArray word = item.chopped(4);
        // A name the game refuses never makes a set's word.
        if (m_descriptions.contains(word) || rules::checkWord(word) != rules::NameProblem::None)
            continue;
        m_allWords.append(word);
        // Described once here and cached, so changing the filter or the language needs no new
        // analysis. Every row added below therefore has an entry in the map.
        m_descriptions.insert(word, rules::describeWord(word, m_exceptions, hyphenate));
        auto* it = new QListWidgetItem(QString::fromUtf8(word), m_words);
        it->setData(kWordRole, word);
        // Rows can be ticked but not selected, because ItemIsSelectable is left out; membership of
        // the set is shown by the tick alone.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The state must be set explicitly: a list item without check state data shows no check
        // box, even when it is flagged as checkable.
        it->setCheckState(Qt::Unchecked);
    }
    for (const sets::WordFilter& f : sets::wordFilters())
        m_filter->addItem(caption(f), f.label);

    auto* form = new QFormLayout;
    form->addRow(m_setsLabel, m_sets);
    form->addRow(m_filterLabel, m_filter);
    form->addRow(m_nameLabel, m_name);
    auto* cardsLayout = new QVBoxLayout(m_cardsBox);
    // Adding the two radio buttons to this box's layout makes the box their parent, and sharing a
    // parent is what makes them exclude each other.
    for (QWidget* w : std::initializer_list<QWidget*> {m_six, m_eight, m_syllables, m_print, m_pdf})
        cardsLayout->addWidget(w);
    auto* side = new QVBoxLayout;
    side->addWidget(m_save);
    side->addWidget(m_export);
    side->addWidget(m_cardsBox);
    side->addStretch();
    side->addWidget(m_close);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_words, 1);
    middle->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(middle, 1);
    layout->addWidget(m_status);
    resize(640, 560);

    // The rows must exist before this call, which writes their tooltips. The set list is still
    // empty, so listSets() adds its own placeholder, and CBFiltrChange() then gives the first
    // status message.
    retranslate();
    listSets();
    CBFiltrChange();
    connect(m_filter, &QComboBox::currentIndexChanged, this, &SetBuilderWindow::CBFiltrChange);
    connect(m_sets, &QComboBox::currentIndexChanged, this, &SetBuilderWindow::CBZestawChange);
    connect(m_save, &QPushButton::clicked, this, &SetBuilderWindow::BZapiszZestawClick);
    connect(m_export, &QPushButton::clicked, this, &SetBuilderWindow::BWyslijZestawClick);
    connect(m_print, &QPushButton::clicked, this, &SetBuilderWindow::BDrukujClick);
    connect(m_pdf, &QPushButton::clicked, this, &SetBuilderWindow::BKartyPdfClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

SetBuilderWindow::~SetBuilderWindow() = default;

// Qt sends LanguageChange when a translator is installed or removed, so the open dialog switches
// language without being rebuilt. Ticks, the typed name and the chosen set are kept.
void SetBuilderWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SetBuilderWindow::retranslate()
{
    setWindowTitle(tr("Zestawy słów"));
    m_save->setText(tr("Zapisz zestaw"));
    m_save->setAccessibleName(tr("Zapisz zaznaczone wyrazy jako zestaw w katalogu obrazków"));
    m_export->setText(tr("Zapisz do jednego pliku…"));
    m_export->setAccessibleName(
        tr("Zapisz zestaw z obrazkami i nagraniami w jednym pliku, by go komuś przekazać"));
    m_print->setText(tr("Drukuj karty…"));
    m_print->setAccessibleName(tr("Wydrukuj karty z obrazkami i wyrazami zestawu"));
    m_pdf->setText(tr("Karty do pliku PDF…"));
    m_pdf->setAccessibleName(tr("Zapisz karty z obrazkami i wyrazami zestawu w pliku PDF"));
    m_syllables->setText(tr("Wyrazy podzielone na sylaby"));
    m_syllables->setAccessibleName(tr("Na kartach wyrazy podzielone na sylaby"));
    m_six->setText(tr("6 kart na stronie"));
    m_six->setAccessibleName(tr("Sześć kart na stronie"));
    m_eight->setText(tr("8 kart na stronie"));
    m_eight->setAccessibleName(tr("Osiem kart na stronie"));
    m_close->setText(tr("Zamknij"));
    m_close->setAccessibleName(tr("Zamknij zestawy i wróć do warsztatu"));
    m_filter->setAccessibleName(tr("Pokaż tylko wyrazy, które…"));
    m_sets->setAccessibleName(tr("Zestaw do zmiany albo nowy zestaw"));
    m_words->setAccessibleName(tr("Wyrazy katalogu; zaznaczone należą do zestawu"));
    m_name->setAccessibleName(tr("Nazwa zestawu"));
    m_setsLabel->setText(tr("&Zestaw:"));
    m_filterLabel->setText(tr("&Pokaż:"));
    m_nameLabel->setText(tr("&Nazwa zestawu:"));
    m_cardsBox->setTitle(tr("Karty do wycięcia (A4)"));
    for (int i = 0; i < m_words->count(); ++i) {
        QListWidgetItem* it = m_words->item(i);
        // The syllables are joined as UTF-8 bytes and decoded afterwards, because the middle dot
        // takes more than one byte. Syllables "ko" and "ty" at level 2 give "ko·ty · poziom 2".
        const rules::WordDescription& d = m_descriptions[it->data(kWordRole).toByteArray()];
        it->setToolTip(tr("%1 · poziom %2")
                           .arg(QString::fromUtf8(d.syllables.join("·")))
                           .arg(rules::readingLevel(d)));
    }
    const QList<sets::WordFilter>& filters = sets::wordFilters();
    // Filter entries were added in the order of wordFilters(), so the index pairs each entry with
    // its filter. Only the text changes, which leaves the selection and the stored labels alone.
    for (int i = 0; i < m_filter->count() && i < filters.size(); ++i)
        m_filter->setItemText(i, caption(filters[i]));
    // Entry 0 is the placeholder for a new set; the others are file names and are not translated.
    // During construction the box is still empty at this point, hence the check.
    if (m_sets->count() > 0)
        m_sets->setItemText(0, tr("(nowy zestaw)"));
    // No message has been set when the constructor first calls this, and calling an empty
    // std::function would throw.
    if (m_statusText)
        m_status->setText(m_statusText());
}

// Takes a function instead of finished text, so retranslate() can call it again for the same
// message in the new language. Whatever the function captures has to outlive the call, which is
// why callers capture strings and counts by value.
void SetBuilderWindow::setStatus(std::function<QString()> text)
{
    m_statusText = std::move(text);
    m_status->setText(m_statusText());
}

QList<QByteArray> SetBuilderWindow::shownWords() const
{
    QList<QByteArray> out;
    for (int i = 0; i < m_words->count(); ++i)
        if (!m_words->item(i)->isHidden())
            out << m_words->item(i)->data(kWordRole).toByteArray();
    return out;
}

// Reads the whole list, hidden rows included, and returns the words in list order. Saving and card
// making both take their words from here.
QList<QByteArray> SetBuilderWindow::tickedWords() const
{
    QList<QByteArray> out;
    for (int i = 0; i < m_words->count(); ++i)
        if (m_words->item(i)->checkState() == Qt::Checked)
            out << m_words->item(i)->data(kWordRole).toByteArray();
    return out;
}

// Matches the exact bytes, including case, and does nothing for a word that has no row. Visibility
// is not recalculated until the filter next runs.
void SetBuilderWindow::setTicked(const QByteArray& word, bool ticked)
{
    for (int i = 0; i < m_words->count(); ++i)
        if (m_words->item(i)->data(kWordRole).toByteArray() == word)
            m_words->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Works out which rows are visible from the chosen filter and the current ticks, so it has to run
// again after ticks are changed in bulk. If no filter is found for the stored label, every row is
// shown.
void SetBuilderWindow::CBFiltrChange()
{
    const sets::WordFilter* filter = sets::filterNamed(m_filter->currentData().toString());
    int shown = 0;
    for (int i = 0; i < m_words->count(); ++i) {
        QListWidgetItem* it = m_words->item(i);
        const QByteArray word = it->data(kWordRole).toByteArray();
        // A ticked word stays in sight: the filter chooses what to add, not what to lose.
        const bool show = !filter || it->checkState() == Qt::Checked
            || filter->matches(rules::lowerCase(word), m_descriptions.value(word));
        it->setHidden(!show);
        shown += show ? 1 : 0;
    }
    setStatus([this, shown] {
        return tr("Widocznych wyrazów: %1 z %2.").arg(shown).arg(m_words->count());
    });
}

void SetBuilderWindow::listSets()
{
    // Without this, clearing and refilling the box would signal an index change and run
    // CBZestawChange() on the placeholder. That would erase m_setPath, the name and all ticks
    // right after a save.
    const QSignalBlocker quiet(m_sets);
    m_sets->clear();
    m_sets->addItem(tr("(nowy zestaw)"));
    for (const QString& file : sets::setFilesIn(m_folder))
        m_sets->addItem(file, file);
    // Files are found by the bare name stored as entry data. findData() gives -1 when the file is
    // not listed, and the max() below turns that into 0, the new set entry.
    const int at = m_setPath.isEmpty() ? 0 : m_sets->findData(QFileInfo(m_setPath).fileName());
    m_sets->setCurrentIndex(std::max(0, at));
}

void SetBuilderWindow::CBZestawChange()
{
    const QString file = m_sets->currentData().toString();
    // The placeholder carries no data, so an empty string means a new set: the path is forgotten,
    // and name and ticks start blank.
    if (file.isEmpty()) {
        m_setPath.clear();
        m_name->clear();
        for (int i = 0; i < m_words->count(); ++i)
            m_words->item(i)->setCheckState(Qt::Unchecked);
        CBFiltrChange();
        return;
    }
    const QString path = QDir(m_folder).filePath(file);
    const sets::ParsedSet parsed = sets::readWordSetFile(path);
    if (!parsed.error.isEmpty()) {
        tell(parsed.error);
        return;
    }
    m_setPath = path;
    m_name->setText(parsed.set.name);
    // Both sides are compared in lower case, so "kot" in the set file ticks the row "Kot". A
    // listed word without a row in this folder ticks nothing.
    QList<QByteArray> wanted;
    for (const QByteArray& w : parsed.set.words)
        wanted << rules::lowerCase(w);
    for (int i = 0; i < m_words->count(); ++i) {
        QListWidgetItem* it = m_words->item(i);
        it->setCheckState(wanted.contains(rules::lowerCase(it->data(kWordRole).toByteArray()))
                ? Qt::Checked
                : Qt::Unchecked);
    }
    // Must follow the ticking, since ticked rows stay visible whatever the filter says. Rows that
    // only the previous set's ticks kept in view are hidden again here.
    CBFiltrChange();
}

// Returns true only once the file is written and m_setPath points to it, which
// BWyslijZestawClick() relies on. An empty name, no ticked words, a refused replacement or a write
// error all return false.
bool SetBuilderWindow::saveSet()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        tell(tr("Nadaj zestawowi nazwę."));
        m_name->setFocus();
        return false;
    }
    const QList<QByteArray> words = tickedWords();
    if (words.isEmpty()) {
        tell(tr("Zaznacz wyrazy, które mają należeć do zestawu."));
        return false;
    }
    const QString path = QDir(m_folder).filePath(sets::setFileName(name));
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone, so isSymLink() catches
    // that case too. Saving the open set under its own name asks nothing; a new name that matches
    // another file does. Saving under a different free name writes a second file and leaves the
    // old one in place.
    if ((info.exists() || info.isSymLink()) && path != m_setPath
        && !platform::current().askYesNo(this, tr("Zestawy słów"),
            tr("Zestaw „%1” już jest w katalogu. Zastąpić go?").arg(info.fileName())))
        return false;
    const QString error = sets::writeWordSetFile(path, {name, words});
    if (!error.isEmpty()) {
        tell(error);
        return false;
    }
    // Set before listSets(), which uses it to select the saved file in the refreshed box.
    m_setPath = path;
    listSets();
    setStatus([name, count = words.size()] {
        return tr("Zapisano zestaw „%1”: %2 wyrazów.").arg(name).arg(count);
    });
    return true;
}

void SetBuilderWindow::BZapiszZestawClick()
{
    saveSet();
}

void SetBuilderWindow::BWyslijZestawClick()
{
    // The package is made from the set file on disk, so the ticks and name on screen are saved
    // first. This also guarantees that m_setPath is filled in below.
    if (!saveSet())
        return;
    const QString suffix = QString::fromUtf8(sets::kPackageSuffix);
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QFileInfo(m_setPath).completeBaseName() + suffix);
    QString package = platform::current().chooseSaveFile(
        this, tr("Zapisz zestaw do pliku"), start, tr("Zestaw słów z obrazkami (*%1)").arg(suffix));
    if (package.isEmpty())
        return;
    // The dialog may return a name without the suffix, so "moje" becomes "moje.klockozestaw".
    if (!package.endsWith(suffix))
        package += suffix;
    const sets::ExportResult result = sets::exportSet(m_folder, m_setPath, package);
    if (!result.error.isEmpty()) {
        tell(result.error);
        return;
    }
    // Captures the path and the notes, so the sentence can be translated again later while the
    // notes stay as exportSet() worded them. The message box below reuses the finished status
    // text.
    setStatus([package, notes = result.notes] {
        QString text = tr("Zestaw zapisano w pliku „%1”.").arg(QDir::toNativeSeparators(package));
        if (!notes.isEmpty())
            text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
        return text;
    });
    platform::current().messageBox(
        this, tr("Zestawy słów"), m_status->text(), platform::MessageIcon::Information);
}

QList<QByteArray> SetBuilderWindow::syllablesOf(const QByteArray& word) const
{
    return rules::splitSyllables(
        word, m_exceptions, [](const QByteArray& w) { return Hyphenator::polish().breaks(w); });
}

// Builds one card for each ticked word, in list order. Printing, the PDF and printTo() all use it,
// so they get the same cards.
QList<sets::Card> SetBuilderWindow::cards() const
{
    // Left empty when the syllable box is unticked, which passes cardsOf() no splitter. Otherwise
    // it calls back into this window for the folder's exceptions.
    std::function<QList<QByteArray>(const QByteArray&)> split;
    if (m_syllables->isChecked())
        split = [this](const QByteArray& w) { return syllablesOf(w); };
    // The pictures as named on disk ("Kot.JPG"), found by their words.
    PictureCatalogue catalogue;
    catalogue.setDirectory(m_folder);
    QList<sets::Card> out;
    const QList<QByteArray> words = tickedWords();
    for (const QByteArray& w : words) {
        // Used when no catalogue item matches the word, for instance if the picture was removed
        // while the dialog was open, since the catalogue is read afresh here.
        QByteArray file = w + ".jpg";
        for (const QByteArray& item : catalogue.items())
            if (item.chopped(4) == w) {
                file = item;
                break;
            }
        // One word is passed at a time, and first() needs at least one card back. The picture path
        // is then replaced by the one with the real file name, which matters where file names are
        // case sensitive.
        sets::Card card = sets::cardsOf(m_folder, {w}, split).first();
        card.picturePath = QDir(m_folder).filePath(QString::fromUtf8(file));
        out << card;
    }
    return out;
}

sets::CardLayout SetBuilderWindow::cardLayout() const
{
    sets::CardLayout layout;
    layout.perPage = m_eight->isChecked() ? 8 : 6;
    // The tiles' face: bold Arial (its metric twin where Arial is missing).
    layout.font = QFont(QStringLiteral("Arial"));
    layout.font.setBold(true);
    return layout;
}

// Draws on a printer the caller has already set up, with no dialog and no check for ticked words;
// the result of printCards() is passed on.
bool SetBuilderWindow::printTo(QPrinter& printer) const
{
    return sets::printCards(printer, cards(), cardLayout());
}

void SetBuilderWindow::BDrukujClick()
{
    if (tickedWords().isEmpty()) {
        tell(tr("Zaznacz wyrazy, które mają być na kartach."));
        return;
    }
    // The status changes only when the call reports success; otherwise the previous message stays.
    if (sets::printCardsWithDialog(this, cards(), cardLayout()))
        setStatus([] { return tr("Karty wysłano do drukarki."); });
}

void SetBuilderWindow::BKartyPdfClick()
{
    if (tickedWords().isEmpty()) {
        tell(tr("Zaznacz wyrazy, które mają być na kartach."));
        return;
    }
    // Cards come from the ticks, not from a saved set, so a name is optional here and a general
    // one stands in for it.
    const QString name
        = m_name->text().trimmed().isEmpty() ? tr("karty") : m_name->text().trimmed();
    // setFileName() turns the name into a file name, and its extension is then exchanged for
    // ".pdf".
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QFileInfo(sets::setFileName(name)).completeBaseName()
                                  + QStringLiteral(".pdf"));
    QString path = platform::current().chooseSaveFile(
        this, tr("Zapisz karty w pliku PDF"), start, tr("Plik PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Case is ignored, so "Karty.PDF" is kept as typed while "karty" becomes "karty.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const QString error = sets::writeCardsPdf(path, cards(), cardLayout());
    if (!error.isEmpty()) {
        tell(error);
        return;
    }
    setStatus(
        [path] { return tr("Karty zapisano w pliku „%1”.").arg(QDir::toNativeSeparators(path)); });
}

// Puts the message in the status line before opening the dialog, so it can still be read there
// after the dialog is closed.
void SetBuilderWindow::tell(const QString& text)
{
    // An error reports what happened, in the language it happened in.
    setStatus([text] { return text; });
    platform::current().errorDialog(this, text);
}
