#pragma once
#include <QObject>
#include <QString>
#include <memory>
class AudioOutput : public QObject {
    Q_OBJECT
public:
    explicit AudioOutput(QObject* parent = nullptr);
    ~AudioOutput() override;
    // Opens `path` with libsndfile now (never a cached copy), starts playing it on the
    // default audio output and returns at once. A sound still playing is cut first.
    // Returns false, silently, when the file is not a regular file (QFileInfo::isFile false:
    // FIFOs, folders, links to them — opening a FIFO blocks for ever), cannot be decoded,
    // or there is no usable audio device/server. Never blocks, never waits for the end.
    bool play(const QString& path);
    void stop();
    // Connects to the sound system now, so that the first play() is heard as soon as
    // later ones. Cheap when there is no sound server; never waits for a sound.
    void prepare();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
