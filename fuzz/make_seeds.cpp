// Writes the seed corpus of the fuzz targets: small pictures and sounds of every kind the
// game meets, and file names from the places a parent copies folders from.
// Usage: fuzz_seeds <corpus folder>   (the folder holding fuzz_picture/, fuzz_sound/, ...)

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Root of the corpus; main sets it before any generator runs, and every path below is built from
// it.
QDir g_root;

// Writes one seed to a subfolder of the root, creating the folder on first use and replacing a
// file of the same name. A failed open or a short write ends the program through qFatal, so a run
// that finishes has written each seed passed here in full.
void save(const QString& target, const QString& name, const QByteArray& bytes)
{
    g_root.mkpath(target);
    QFile f(g_root.filePath(target + QLatin1Char('/') + name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
}

// Test picture with curved and straight edges in two colours. At 48x32 the ellipse fills a 24x16
// box at (2,2) and the blue rectangle covers 16x10 from (24,16). A grey format turns both colours
// into shades.
QImage drawing(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(Qt::red);
    p.drawEllipse(2, 2, w / 2, h / 2);
    p.fillRect(w / 2, h / 2, w / 3, h / 3, Qt::blue);
    return image;
}

// Encodes in memory with the Qt image writer that `format` names. A missing writer or a failed
// encode is fatal, unlike a missing sound codec in sounds(), which only skips its seed.
QByteArray encode(const QImage& image, const char* format, int quality = 50,
    bool progressive = false, const QString& comment = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    // Qt's JPEG writer stores this text in a comment segment, so only the seed that passes a
    // comment gets one from here.
    if (!comment.isEmpty())
        writer.setText(QStringLiteral("Description"), comment);
    if (!writer.write(image))
        qFatal("cannot encode %s", format);
    return bytes;
}

// Builds a complete APP1 segment with a big-endian TIFF block whose single entry is the
// orientation tag. The lengths given with the literals are needed because they contain zero bytes,
// where a plain C string would end.
QByteArray exifOrientation(quint16 orientation)
{
    QByteArray tiff = QByteArray("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 18);
    char v[2];
    qToBigEndian(orientation, v);
    tiff.append(v, 2);
    // Two bytes pad the 16-bit value to its four-byte field; the other four are a zero
    // next-directory offset, which ends the chain.
    tiff.append(QByteArray(6, '\0'));
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    char len[2];
    // A JPEG segment length counts its own two bytes but not the marker: 26 TIFF bytes + 6 for the
    // Exif header + 2 = 34.
    qToBigEndian<quint16>(quint16(payload.size() + 2), len);
    return QByteArray("\xFF\xE1", 2) + QByteArray(len, 2) + payload;
}

// An EXIF block as phones write it: IFD0 with the orientation, IFD1 naming a JPEG preview.
QByteArray exifWithPreview(quint16 orientation, const QByteArray& preview)
{
    // Offsets inside the block count from this first byte, not from the start of the segment or
    // the file.
    QByteArray tiff = QByteArray("MM\0\x2A", 4);
    const auto put16 = [&](quint16 v) {
        char b[2];
        qToBigEndian(v, b);
        tiff.append(b, 2);
    };
    const auto put32 = [&](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        tiff.append(b, 4);
    };
    // One 12-byte directory entry with a count of 1. In big-endian order a 16-bit value (type 3)
    // sits in the first half of the four-byte field, so its padding follows it; type 4 fills the
    // field.
    const auto entry = [&](quint16 tag, quint16 type, quint32 value) {
        put16(tag);
        put16(type);
        put32(1);
        if (type == 3) {
            put16(quint16(value));
            put16(0);
        } else {
            put32(value);
        }
    };
    put32(8);
    put16(1);
    entry(0x0112, 3, orientation);
    // 8 header bytes + 2 for the count + 12 for one entry + 4 for this offset = 26. Another entry
    // in IFD0 would move this and the preview offset.
    put32(26); // IFD1, right after IFD0
    put16(3);
    entry(0x0103, 3, 6);
    // IFD1 starts at 26 and takes 2 + 3 * 12 + 4 = 42 bytes, so the preview begins at 68. It must
    // be appended straight after the closing zero offset.
    entry(0x0201, 4, 68); // the preview, right after IFD1
    entry(0x0202, 4, quint32(preview.size()));
    put32(0);
    tiff += preview;
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    char len[2];
    // The length field has 16 bits, so the payload may hold at most 65533 bytes; the preview has
    // to be small enough for that.
    qToBigEndian<quint16>(quint16(payload.size() + 2), len);
    return QByteArray("\xFF\xE1", 2) + QByteArray(len, 2) + payload;
}

void pictures()
{
    const QString t = QStringLiteral("fuzz_picture");
    const QByteArray baseline = encode(drawing(48, 32), "jpeg");
    save(t, u"baseline.jpg"_s, baseline);
    save(t, u"progressive.jpg"_s, encode(drawing(48, 32), "jpeg", 50, true));
    save(t, u"grey.jpg"_s, encode(drawing(40, 40, QImage::Format_Grayscale8), "jpeg", 30));
    save(t, u"comment.jpg"_s, encode(drawing(24, 16), "jpeg", 20, false, QStringLiteral("aparat")));
    // The first two bytes are the start-of-image marker; the new segment goes right behind it,
    // ahead of all the others.
    save(t, u"exif-rotated.jpg"_s, baseline.left(2) + exifOrientation(6) + baseline.mid(2));
    save(t, u"exif-mirrored.jpg"_s, baseline.left(2) + exifOrientation(5) + baseline.mid(2));
    // A photo with the preview a phone stores, large enough for a workshop thumbnail.
    const QByteArray photo = encode(drawing(256, 192), "jpeg", 20);
    // The preview is 160x120, so it too is larger than the 128-pixel thumbnail the picture target
    // asks for.
    save(t, u"exif-preview.jpg"_s,
        photo.left(2) + exifWithPreview(6, encode(drawing(160, 120), "jpeg", 20)) + photo.mid(2));
    // Segments the decoder is never shown: comments between the scans of a progressive
    // picture, XMP before the EXIF block, and a comment claiming more than the file holds.
    const QByteArray progressive = encode(drawing(48, 32), "jpeg", 50, true);
    QByteArray betweenScans = progressive;
    const qsizetype firstScan = betweenScans.indexOf("\xFF\xDA");
    // Works from the last scan back to the second, so an insertion never shifts a position still
    // to be visited. The first scan is left alone, which puts comments only between scans. Each is
    // 10 bytes: the marker, a length of 8 (2 + 6) and six letters.
    for (qsizetype at = betweenScans.lastIndexOf("\xFF\xDA"); at > firstScan;
         at = betweenScans.lastIndexOf("\xFF\xDA", at - 1))
        betweenScans.insert(at, QByteArray("\xFF\xFE\x00\x08uwaga!", 10));
    save(t, u"comments-between-scans.jpg"_s, betweenScans);
    // Uses the same E1 marker as EXIF, so a reader has to look past the first such segment to find
    // the orientation. The length 0x1E is 30: its own two bytes and 28 of text.
    const QByteArray xmp("\xFF\xE1\x00\x1Ehttp://ns.adobe.com/xap/1.0/", 32);
    save(
        t, u"xmp-before-exif.jpg"_s, baseline.left(2) + xmp + exifOrientation(6) + baseline.mid(2));
    save(t, u"comment-past-end.jpg"_s,
        baseline.left(2) + QByteArray("\xFF\xFE\xFF\xF0", 4) + baseline.mid(2));
    save(t, u"cut-short.jpg"_s, baseline.left(baseline.size() / 2));
    save(t, u"preview-after-end.jpg"_s, baseline + baseline);
    // These three hold other formats; the picture target writes its input under a .jpg name, so
    // name and content disagree.
    save(t, u"png-named-jpg.jpg"_s, encode(drawing(20, 20), "png"));
    save(t, u"bmp-named-jpg.jpg"_s, encode(drawing(8, 6), "bmp"));
    save(t, u"ppm-named-jpg.jpg"_s, encode(drawing(8, 6), "ppm"));
    // A frame header that declares a size far beyond the data.
    QByteArray huge = baseline;
    const qsizetype sof = huge.indexOf("\xFF\xC0");
    if (sof >= 0) {
        // After the marker come two length bytes and one for precision, so +5 and +7 are the high
        // bytes of height and width. 48x32 becomes 32048x32032 while the picture data stays the
        // same.
        huge[sof + 5] = char(0x7D);
        huge[sof + 7] = char(0x7D);
        save(t, u"declares-huge.jpg"_s, huge);
    }
}

struct SoundKind {
    const char* name;
    int format;
    int channels;
    int rate;
};

void sounds()
{
    const SoundKind kinds[] = {
        {"pcm16-mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000},
        {"pcm16-stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100},
        {"pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 48000},
        {"pcm32.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 2, 22050},
        {"u8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 11025},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 16000},
        {"double.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 8000},
        {"six-channels.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6, 48000},
        {"ulaw.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 8000},
        {"ima-adpcm.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 8000},
        {"ms-adpcm.wav", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 8000},
        {"gsm.wav", SF_FORMAT_WAV | SF_FORMAT_GSM610, 1, 8000},
        {"extensible.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 3, 8000},
        {"aiff.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 8000},
        {"au.wav", SF_FORMAT_AU | SF_FORMAT_PCM_16, 1, 8000},
        {"flac.wav", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 8000},
        {"ogg-vorbis.wav", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 8000},
        {"ogg-opus.wav", SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, 8000},
        {"mp3.wav", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 8000},
    };
    const QString dir = g_root.filePath(QStringLiteral("fuzz_sound"));
    g_root.mkpath(QStringLiteral("fuzz_sound"));
    // A kind this libsndfile cannot write is reported and skipped, so the corpus can differ
    // between machines.
    for (const SoundKind& k : kinds) {
        SF_INFO info {};
        info.format = k.format;
        info.channels = k.channels;
        info.samplerate = k.rate;
        const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(k.name));
        SNDFILE* f = sf_open(path.constData(), SFM_WRITE, &info);
        if (!f) {
            std::printf("skipped %s: %s\n", k.name, sf_strerror(nullptr));
            continue;
        }
        const int frames = 400;
        std::vector<float> samples(size_t(frames) * k.channels);
        // Samples are interleaved: in stereo, frame 3 of channel 1 is at index 7. Each channel
        // gets its own multiple of the base frequency, so the channels differ from one another,
        // and the 0.8 peak stays below full scale.
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < k.channels; ++c)
                samples[size_t(i) * k.channels + c] = 0.8f * float(std::sin(0.05 * i * (c + 1)));
        sf_writef_float(f, samples.data(), frames);
        sf_close(f);
    }
    // A float file with values past full scale, infinity and NaN.
    SF_INFO info {};
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    info.channels = 1;
    info.samplerate = 8000;
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/float-broken.wav"));
    if (SNDFILE* f = sf_open(path.constData(), SFM_WRITE, &info)) {
        sf_command(f, SFC_SET_NORM_FLOAT, nullptr, SF_FALSE);
        // The sound target aborts on any float output outside -1 to 1, and NaN fails that test
        // too, so these values exercise the reader's clamping of its input.
        const float odd[] = {3.0f, -7.0f, INFINITY, -INFINITY, NAN, 0.5f, 1e30f, -1e-30f};
        sf_writef_float(f, odd, 8);
        sf_close(f);
    }
    // A header that claims far more data than there is.
    QFile wav(dir + QStringLiteral("/pcm16-mono.wav"));
    // Reuses the file the loop above wrote and closed, so this has to come after it.
    if (wav.open(QIODevice::ReadOnly)) {
        QByteArray bytes = wav.readAll();
        const qsizetype data = bytes.indexOf("data");
        if (data >= 0) {
            // The four bytes after the chunk name are its little-endian size. They become
            // 0xFFFFFFF0, or 4294967280, though 400 mono 16-bit frames take only 800 bytes.
            bytes.replace(data + 4, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
            save(QStringLiteral("fuzz_sound"), u"claims-4GB.wav"_s, bytes);
        }
    }
}

void words()
{
    const QString t = QStringLiteral("fuzz_words");
    // The first string names the seed file, the second is its content. Some literals are split
    // because the letters of "aba" are hex digits and would be read as part of the escape before
    // them. The word rule drops the last four bytes, so ".jpg" leaves an empty word and "\xC5.jpg"
    // a lone lead byte. The decomposed seed is z plus a combining dot, which composes to the first
    // letter of the Polish one.
    const QList<QPair<const char*, QByteArray>> names = {
        {"plain", "kot.jpg"},
        {"polish",
            "\xC5\xBC"
            "aba.jpg"},
        {"capital", "Ala.JPG"},
        {"decomposed-mac",
            "z\xCC\x87"
            "aba.jpg"},
        {"apostrophe", "d'Artagnan.jpg"},
        {"apostrophe-last", "kot'.jpg"},
        {"euro-emoji",
            "\xE2\x82\xAC"
            "kot\xF0\x9F\x98\x80.jpg"},
        {"latin2-byte",
            "\xBF"
            "aba.jpg"},
        {"forbidden", "a b-c_1.jpg"},
        {"twenty-letters", "abcdefghijklmnopqrst.jpg"},
        {"twenty-one-letters", "abcdefghijklmnopqrstu.jpg"},
        {"composition-exclusion", "\xE0\xA5\x98\xE0\xA5\x99.jpg"},
        {"hangul-jamo", "\xE1\x84\x80\xE1\x85\xA1.jpg"},
        {"short", ".jpg"},
        {"cut-character", "\xC5.jpg"},
    };
    for (const auto& [name, bytes] : names)
        save(t, QString::fromLatin1(name), bytes);
}

} // namespace

int main(int argc, char** argv)
{
    // Created before any encoding, since Qt finds its image format plugins through the application
    // object.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    g_root = QDir(QString::fromLocal8Bit(argv[1]));
    pictures();
    sounds();
    words();
    return 0;
}
