#pragma once
// "Kto gra?": the screen the game starts on when children have profiles. One big picture
// button per child (a child who cannot read yet finds their own picture and clicks once),
// scrolling past what the window holds, and a button for a guest. It lies over the game
// window, which waits beneath it.

#include "record/record_store.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace children {

class WhoPlays : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureSide = 128; // the photo as the chooser shows it
    explicit WhoPlays(QWidget* window);

    void setChildren(const QList<record::Child>& children);
    // The children's buttons in order, then the guest's.
    QList<QToolButton*> buttons() const;
    QToolButton* guestButton() const { return m_guest; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // Shows the screen over the whole window, the first child's button focused.
    void present();

signals:
    void chosen(qint64 childId); // 0 for the guest

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitToWindow();
    void arrange();

    QLabel* m_title;
    QScrollArea* m_scroll;
    QWidget* m_grid;
    QGridLayout* m_layout;
    QList<QToolButton*> m_children;
    QToolButton* m_guest;
    int m_columns = 0;
};

// A picture button's icon: the child's picture on a square of the chooser's size.
QIcon childIcon(const QImage& photo, int side);

} // namespace children
