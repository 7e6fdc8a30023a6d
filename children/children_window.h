#pragma once
// The adult's window for the children: add a child (a first name and a picture, a photo
// from a file or one of the shipped drawings), rename, change the picture, remove. Reached
// from the menu beside "Warsztat"; laid out like the workshop.

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace children {

class ChildSession;

class TFDzieci : public QDialog {
    Q_OBJECT
public:
    explicit TFDzieci(ChildSession& session, QWidget* parent = nullptr);

    QListWidget* LWDzieci;
    QLineEdit* EImie;
    QLabel* LPowod;
    QLabel* LObrazek;
    QPushButton* BZdjecie;
    QListWidget* LWRysunki;
    QPushButton* BDodaj;
    QPushButton* BZmienImie;
    QPushButton* BZmienObrazek;
    QPushButton* BUsun;
    QPushButton* BZamknij;
    QCheckBox* CBBrama; // the adults' gate, for everyone using this account

    // The child selected in the list, 0 when none.
    qint64 selectedChild() const;
    void selectChild(qint64 id);
    // The picture waiting to be given to a child.
    const QImage& chosenPicture() const { return m_picture; }
    bool takePhotoFile(const QString& path);
    void takeDrawing(int index);

public slots:
    void BZdjecieClick();
    void BDodajClick();
    void BZmienImieClick();
    void BZmienObrazekClick();
    void BUsunClick();
    void EImieChange();
    void LWDzieciSelectionChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refresh();
    void updateButtons();
    void showPicture(const QImage& picture);
    void tell(const QString& error);

    ChildSession& m_session;
    QLabel* m_legend = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_drawingsLabel = nullptr;
    QImage m_picture;
    bool m_filling = false;
};

} // namespace children
