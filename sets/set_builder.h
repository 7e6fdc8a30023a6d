#pragma once
// The teacher's set builder, opened from the workshop: the folder's words filtered by what
// makes them hard, ticked, named and saved as a set file beside the pictures; a saved set
// packed into one file to share, or printed as cards.

#include "game/word_description.h"
#include "sets/card_sheet.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QPushButton;
class QRadioButton;

class SetBuilderWindow : public QDialog {
    Q_OBJECT
public:
    explicit SetBuilderWindow(const QString& folder, QWidget* parent = nullptr);
    ~SetBuilderWindow() override;

    // The words shown (passing the filter) and the words ticked, in the folder's order.
    QList<QByteArray> shownWords() const;
    QList<QByteArray> tickedWords() const;
    void setTicked(const QByteArray& word, bool ticked);
    // The path of the set last saved or opened, empty before.
    QString setPath() const { return m_setPath; }
    // The cards of the ticked words as the options ask (syllables or not).
    QList<sets::Card> cards() const;
    sets::CardLayout cardLayout() const;
    // Paints the cards on a printer (the print dialog's, or a PDF printer in a test).
    bool printTo(QPrinter& printer) const;

    QComboBox* filterBox() const { return m_filter; }
    QComboBox* setBox() const { return m_sets; }
    QListWidget* wordList() const { return m_words; }
    QLineEdit* nameEdit() const { return m_name; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* pdfButton() const { return m_pdf; }
    QCheckBox* syllablesBox() const { return m_syllables; }
    QRadioButton* eightPerPage() const { return m_eight; }
    QLabel* statusLine() const { return m_status; }

public slots:
    void BZapiszZestawClick();
    void BWyslijZestawClick();
    void BDrukujClick();
    void BKartyPdfClick();
    void CBFiltrChange();
    void CBZestawChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // The status line, kept as how to say it so that it follows a change of language.
    void setStatus(std::function<QString()> text);
    void listSets();
    bool saveSet(); // true when the ticked words are in a set file
    void tell(const QString& text);
    QList<QByteArray> syllablesOf(const QByteArray& word) const;

    QString m_folder;
    QString m_setPath;
    QList<QByteArray> m_allWords; // the folder's words, as on disk
    QHash<QByteArray, rules::WordDescription> m_descriptions;
    rules::SplitExceptions m_exceptions;
    QComboBox* m_filter;
    QComboBox* m_sets;
    QListWidget* m_words;
    QLineEdit* m_name;
    QPushButton* m_save;
    QPushButton* m_export;
    QPushButton* m_print;
    QPushButton* m_pdf;
    QCheckBox* m_syllables;
    QRadioButton* m_six;
    QRadioButton* m_eight;
    QLabel* m_status;
    std::function<QString()> m_statusText;
    QLabel* m_setsLabel;
    QLabel* m_filterLabel;
    QLabel* m_nameLabel;
    QGroupBox* m_cardsBox;
    QPushButton* m_close;
};
