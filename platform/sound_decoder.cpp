/*
 * Guards libsndfile's open with a file check before it and a header check after.
 */
#include "platform/sound_decoder.h"

#include <QFile>
#include <QFileInfo>

SNDFILE* openSoundFile(const QString& path, SF_INFO* info)
{
    // Follows links.
    if (!QFileInfo(path).isFile())
        return nullptr;
    *info = SF_INFO {};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, info);
    // DecodingStream divides by the channel count, so zero must stop here.
    if (file && (info->channels < 1 || info->samplerate < 1)) {
        sf_close(file);
        return nullptr;
    }
    return file;
}
