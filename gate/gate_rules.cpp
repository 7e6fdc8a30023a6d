/*
 * Works out the gate's and the kiosk's decisions from plain values: times come in as arguments and
 * no clock is read here, so a result depends on nothing but what is passed in.
 */
#include "gate/gate_rules.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace gate {

double holdProgress(qint64 heldMs)
{
    if (heldMs <= 0)
        return 0.0;
    // Capped because a tick may come late: 1500 ms gives 0.5, and 3100 ms still gives 1.0.
    return std::min(1.0, double(heldMs) / double(kHoldMs));
}

bool idleExpired(qint64 lastInputMs, qint64 nowMs, int idleSeconds)
{
    if (idleSeconds <= 0)
        return false;
    // Widened before multiplying, so a large number of seconds cannot overflow an int. Reaching
    // the limit exactly counts as expired.
    return nowMs - lastInputMs >= qint64(idleSeconds) * 1000;
}

std::optional<bool> readFlag(const QString& text)
{
    const QString t = text.trimmed().toLower();
    for (const char* yes : {"true", "1", "yes", "on", "tak"})
        if (t == QLatin1String(yes))
            return true;
    for (const char* no : {"false", "0", "no", "off", "nie"})
        if (t == QLatin1String(no))
            return false;
    return std::nullopt;
}

std::optional<int> readIdleSeconds(const QString& text)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    if (!ok || seconds < 0 || seconds > 24 * 3600)
        return std::nullopt;
    return seconds;
}

QByteArray newChildState(const QList<QPair<QString, QString>>& options)
{
    QJsonObject state;
    for (const auto& [name, value] : options) {
        if (name.isEmpty())
            continue;
        // A number is a line's text (the skip level "1"), never a switch.
        bool number = false;
        value.trimmed().toInt(&number);
        // readFlag would take "1" for true, so numbers are kept from it: "tak" is stored as true,
        // "1" as the text "1".
        const std::optional<bool> flag = number ? std::nullopt : readFlag(value);
        if (flag)
            state.insert(name, *flag);
        else
            state.insert(name, value);
    }
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

} // namespace gate
