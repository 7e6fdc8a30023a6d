/*
 * Turns the settings window's controls into one compact JSON object keyed by object name, and
 * applies such an object back to the same controls. Saving and restoring both walk the window's
 * children by widget type, so the object name is all that ties a stored value to its control, and
 * renaming a control orphans what was saved for it. Restoring works in layers: a reset first, then
 * the stored values on top.
 */
#include "children/settings_state.h"

#include "settings/u_parametry.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace children {

namespace {
// The object name of the folder's line; restoring compares names with it to know which text must
// be an existing directory.
const QString kFolderKey = QStringLiteral("DEKatalog");
}

QByteArray settingsState(const TFParametry& settings)
{
    QJsonObject state;
    for (const QCheckBox* box : settings.findChildren<QCheckBox*>())
        state.insert(box->objectName(), box->isChecked());
    // Only checked radio buttons are written. A missing key reads back as false, so restoring
    // checks the stored ones and never has to uncheck the others itself.
    for (const QRadioButton* radio : settings.findChildren<QRadioButton*>())
        if (radio->isChecked())
            state.insert(radio->objectName(), true);
    // The search is recursive and also finds the line edit inside each spin box. Those are skipped
    // here, as the spin box is saved as a number below.
    for (const QLineEdit* line : settings.findChildren<QLineEdit*>())
        if (!qobject_cast<const QSpinBox*>(line->parent()))
            state.insert(line->objectName(), line->text());
    for (const QSpinBox* spin : settings.findChildren<QSpinBox*>())
        state.insert(spin->objectName(), spin->value());
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

QString restoreSettingsState(TFParametry& settings, const QByteArray& state)
{
    settings.BDomyslneClick();
    // The options beyond the form have no defaults button: each control carries the value
    // it has for the guest.
    const char* guest = "guestValue";
    for (QCheckBox* box : settings.findChildren<QCheckBox*>())
        if (box->property(guest).isValid())
            box->setChecked(box->property(guest).toBool());
    for (QSpinBox* spin : settings.findChildren<QSpinBox*>())
        if (spin->property(guest).isValid())
            spin->setValue(spin->property(guest).toInt());
    // Bytes that are empty or don't parse give an empty object, so nothing below applies and the
    // window stays as the reset left it.
    const QJsonObject saved = QJsonDocument::fromJson(state).object();
    // Through the controls, as the adult would: their own handlers tell the game.
    for (QCheckBox* box : settings.findChildren<QCheckBox*>())
        if (saved.contains(box->objectName()))
            box->setChecked(saved.value(box->objectName()).toBool());
    for (QRadioButton* radio : settings.findChildren<QRadioButton*>())
        if (saved.value(radio->objectName()).toBool())
            radio->setChecked(true);
    for (QSpinBox* spin : settings.findChildren<QSpinBox*>())
        if (saved.contains(spin->objectName()))
            spin->setValue(saved.value(spin->objectName()).toInt());
    QString gone;
    for (QLineEdit* line : settings.findChildren<QLineEdit*>()) {
        if (qobject_cast<const QSpinBox*>(line->parent()) || !saved.contains(line->objectName()))
            continue;
        const QString value = saved.value(line->objectName()).toString();
        // A folder that is no longer a directory is reported instead of set, so the line keeps its
        // reset text while the remaining lines are still restored.
        if (line->objectName() == kFolderKey && !QFileInfo(value).isDir()) {
            gone = value;
            continue;
        }
        line->setText(value);
    }
    return gone;
}

} // namespace children
