/*
 * Keeps a sound's bytes as they were when played; missing or empty files count as failures.
 */
#include "tests/support/recording_platform.h"

#include <QFile>

bool RecordingPlatform::playSound(const QString& path)
{
    QFile f(path);
    QByteArray content;
    if (f.open(QIODevice::ReadOnly))
        content = f.readAll();
    sounds.append({path, content});
    return !content.isEmpty();
}
