/*
 * Reads the game's settings from the user's file, with the system-wide files beneath it, and
 * writes back the user's gate switch. Nothing is cached here: each read builds a fresh result. The
 * command-line kiosk request is kept apart from the files, and the caller combines the two.
 */
#include "gate/site_settings.h"

#include "gate/gate_rules.h"
#include "platform/data_paths.h"

#include <QFileInfo>
#include <QSettings>

namespace site {

namespace {

bool kioskFromCommandLine = false;

// The user's file; QSettings reads the system-wide files beneath it for what it lacks.
QSettings userFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("klockomania"),
        QStringLiteral("klockomania"));
}

QString text(const QSettings& s, const char* key)
{
    // A missing key gives empty text, which neither readFlag nor readIdleSeconds accepts, so the
    // default applies.
    return s.value(QLatin1String(key)).toString();
}

} // namespace

Settings read()
{
    Settings out;
    QSettings s = userFile();
    out.pictureFolder = text(s, "katalog_obrazkow").trimmed();
    out.gate = gate::readFlag(text(s, "brama")).value_or(false);
    out.kiosk = gate::readFlag(text(s, "kiosk")).value_or(false);
    out.idleSeconds = gate::readIdleSeconds(text(s, "bezczynnosc")).value_or(kDefaultIdleSeconds);
    s.beginGroup(QStringLiteral("nowe_dzieci"));
    for (const QString& key : s.childKeys())
        out.newChildOptions.append({key, s.value(key).toString()});
    s.endGroup();
    return out;
}

QString defaultPictureFolder()
{
    const QString configured = read().pictureFolder;
    if (!configured.isEmpty() && QFileInfo(configured).isDir())
        return configured;
    return datapaths::locate(datapaths::Item::PictureFolder);
}

void setUserGate(bool on)
{
    QSettings s = userFile();
    // Written as words that readFlag understands. The user's value then hides a system-wide one,
    // also when it is "nie".
    s.setValue(QStringLiteral("brama"), on ? QStringLiteral("tak") : QStringLiteral("nie"));
    s.sync();
}

void setKioskRequested(bool on)
{
    kioskFromCommandLine = on;
}

bool kioskRequested()
{
    return kioskFromCommandLine;
}

} // namespace site
