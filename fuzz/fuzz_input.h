#pragma once
// What every fuzz target needs around the game code: a Qt application object, and the
// input written to a real file, because the game opens pictures and sounds by name.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void startQt()
{
    static int argc = 1;
    static char name[] = "klocko_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The decoders' complaints about broken files would bury libFuzzer's own report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
    });
}

// The input as a file named `fileName` in a folder of this process alone (a forked or
// parallel fuzzer runs several processes at once).
inline QString writeInput(const uint8_t* data, size_t size, const char* fileName)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(QString::fromUtf8(fileName));
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    return path;
}

} // namespace fuzz
