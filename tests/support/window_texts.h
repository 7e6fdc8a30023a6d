#pragma once
// The texts a person reads on a window's widgets and actions, each named by the window, the
// object's path below it and the property that carries it.

#include <QList>
#include <QString>
#include <QTranslator>

class QObject;
class QWidget;

namespace fixtures {

struct ShownText {
    QString path; // object names from the window down; unnamed ones as Class#n
    QString property;
    QString text;
};

// The object's path below `root` ("root" itself is "."), as ShownText::path.
QString objectPath(const QObject* object, const QObject* root);

// Every caption, title, hint, accessible name and description, placeholder, combo box item,
// tab, header and menu entry of `widget` (not of its children), in a fixed order.
QList<ShownText> textsOf(const QWidget* widget, const QWidget* root);

// A program catalogue (a .qm file) installed while this lives; every window is told of the
// switch at once, and again when it ends.
class SwitchedLanguage {
public:
    explicit SwitchedLanguage(const QString& qmFile);
    ~SwitchedLanguage();
    SwitchedLanguage(const SwitchedLanguage&) = delete;
    SwitchedLanguage& operator=(const SwitchedLanguage&) = delete;

    bool isOn() const { return m_on; }
    // Back to Polish; whether the catalogue was on.
    bool switchBack();

private:
    QTranslator m_translator;
    bool m_on = false;
};

// A text as the installed catalogues have it now; empty while it is still the Polish one,
// so that comparing a widget's text with it fails when the text was left untranslated.
QString translatedNow(const char* context, const char* polish);

} // namespace fixtures
