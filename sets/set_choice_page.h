#pragma once
// The "Zestawy" page of the further settings: play the whole picture folder (as always) or
// only the words of one of its sets. The page's buttons and the set's file name are saved
// with a child's settings by their object names.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

class SetChoicePage : public QWidget {
    Q_OBJECT
public:
    // `folder` tells the picture folder in use whenever the page lists its sets.
    SetChoicePage(std::function<QString()> folder, QWidget* parent = nullptr);

    // The chosen set file's path, empty for the whole folder.
    QString chosenSetPath() const;
    // Lists the sets of the folder in use again.
    void refresh();

    QRadioButton* wholeFolder() const { return m_whole; }
    QRadioButton* oneSet() const { return m_oneSet; }
    QListWidget* setList() const { return m_list; }
    QLineEdit* setFile() const { return m_file; }
    QLabel* note() const { return m_note; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void setChosen();

    std::function<QString()> m_folder;
    QRadioButton* m_whole;
    QRadioButton* m_oneSet;
    QListWidget* m_list;
    QLineEdit* m_file;
    QLabel* m_note;
    QLabel* m_fileLabel;
};
