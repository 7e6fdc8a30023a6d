/*
 * Lets the user choose between the whole picture folder and one of its sets, and shows the state
 * of that choice in a note. The file name in the read-only line edit holds the choice; the list
 * only feeds it, so the name outlasts a relisting. Showing the page relists the folder's sets, and
 * a change of either the name or the set button rewrites the note.
 */
#include "sets/set_choice_page.h"

#include "sets/set_choice.h"
#include "sets/word_set.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

SetChoicePage::SetChoicePage(std::function<QString()> folder, QWidget* parent)
    : QWidget(parent)
    , m_folder(std::move(folder))
    , m_whole(new QRadioButton(this))
    , m_oneSet(new QRadioButton(this))
    , m_list(new QListWidget(this))
    , m_file(new QLineEdit(this))
    , m_note(new QLabel(this))
    , m_fileLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("PZestawy"));
    m_whole->setObjectName(QStringLiteral("RBZestawCalyKatalog"));
    m_oneSet->setObjectName(QStringLiteral("RBZestawWybrany"));
    m_list->setObjectName(QStringLiteral("LWZestawy"));
    m_file->setObjectName(QStringLiteral("EZestawPlik"));
    m_file->setReadOnly(true);
    m_whole->setChecked(true);
    m_note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_whole);
    layout->addWidget(m_oneSet);
    layout->addWidget(m_list);
    m_fileLabel->setBuddy(m_file);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_file);
    layout->addWidget(m_note);

    // Clearing the list reports an empty text, which must not wipe the chosen name. Picking an
    // entry also turns on the set button, so one click is enough to choose a set.
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            return;
        m_file->setText(text);
        m_oneSet->setChecked(true);
    });
    connect(m_oneSet, &QRadioButton::toggled, this, &SetChoicePage::setChosen);
    connect(m_file, &QLineEdit::textChanged, this, &SetChoicePage::setChosen);
    retranslate();
}

void SetChoicePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        setChosen(); // the note says the chosen set's state again
    }
    QWidget::changeEvent(event);
}

void SetChoicePage::retranslate()
{
    m_whole->setText(tr("Cały katalog obrazków"));
    m_oneSet->setText(tr("Tylko wyrazy zestawu:"));
    m_fileLabel->setText(tr("Plik zestawu:"));
    m_whole->setAccessibleName(tr("Losuj obrazki z całego katalogu"));
    m_oneSet->setAccessibleName(tr("Losuj tylko wyrazy wybranego zestawu"));
    m_list->setAccessibleName(tr("Zestawy słów w katalogu obrazków"));
    m_file->setAccessibleName(tr("Plik wybranego zestawu"));
}

QString SetChoicePage::chosenSetPath() const
{
    if (!m_oneSet->isChecked() || m_file->text().isEmpty())
        return {};
    // Only a file of the folder itself: a saved name never reaches elsewhere.
    const QString name = QFileInfo(m_file->text()).fileName();
    // The folder is asked for at each call, so the same saved name leads to the set in whichever
    // folder is in use now.
    return QDir(m_folder()).filePath(name);
}

void SetChoicePage::refresh()
{
    // Without the blocker, selecting the remembered entry below would run the list's handler and
    // switch the page from the whole folder to the set merely because it was shown. Since the
    // handler stays quiet, the note is refreshed by hand at the end.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(sets::setFilesIn(m_folder()));
    const auto found = m_list->findItems(m_file->text(), Qt::MatchExactly);
    if (!found.isEmpty())
        m_list->setCurrentItem(found.first());
    setChosen();
}

void SetChoicePage::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

void SetChoicePage::setChosen()
{
    const QString path = chosenSetPath();
    if (path.isEmpty()) {
        m_note->setText(m_oneSet->isChecked() ? tr("Wybierz zestaw z listy.") : QString());
        return;
    }
    const sets::ParsedSet parsed = sets::readWordSetFile(path);
    // The translation fills in the count for %n first and the name goes in afterwards, so a "%n"
    // inside a set's name is left as written.
    m_note->setText(parsed.error.isEmpty()
            ? tr("Zestaw „%1”: %n wyrazów.", nullptr, int(parsed.set.words.size()))
                  .arg(parsed.set.name)
            : parsed.error);
}
