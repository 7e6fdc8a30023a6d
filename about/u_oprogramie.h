#pragma once
// The about window: what the program is, its terms, and a link to its help page.

#include "ui_u_oprogramie.h"

#include <QDialog>

class TFOprogramie : public QDialog, public Ui::TFOprogramie {
    Q_OBJECT
public:
    explicit TFOprogramie(QWidget* parent = nullptr);
    ~TFOprogramie() override;

    // The page the logo and the link open.
    static QString makerAddress();
    // What the parent reads when no browser opened: where the help page is.
    static QString noBrowserText();

    void FormCreate();

public slots:
    void Button1Click();
    void Image1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormShow();
    // Sets again every text set in code, in the language now installed.
    void retranslate();
    void fitLink();

    QRect m_linkPlace; // the link's place in the form
};

extern TFOprogramie* FOprogramie;

// The about window, built the first time it is wanted (as FOprogramie, a child of
// `parent`): nothing of it is needed before the game's first paint.
TFOprogramie* aboutWindow(QWidget* parent);
