#pragma once
// The one thread that decodes pictures. One decode at a time: the memory of a large
// progressive photo is then the only such cost at any moment, and an older request
// cannot slow a newer one down by running beside it.
//
// A request's result comes back to its receiver's thread as a value, never to a widget
// from the worker. Cancelling a request takes it off the queue, makes a decode in
// progress end early, and drops its result.

#include "pictures/picture_decode.h"
#include "threads/workers.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class PictureWorker {
public:
    static PictureWorker& instance();

    // Decodes `path` at `box`; `done` gets the result on `receiver`'s thread.
    std::shared_ptr<threads::Task> submit(const QString& path, QSize box, QObject* receiver,
        std::function<void(DecodedPicture)> done);
    // From the receiver's thread; safe with a null or finished request.
    void cancel(const std::shared_ptr<threads::Task>& request);
    // Loads the image plugins beside the interface thread, once: the toolkit's own PNGs (a
    // style's frames) would otherwise load them all the first time a window such as the
    // settings paints. Called when the game's first frame is on the screen, not before:
    // loading them takes the processor and the disk the start-up needs.
    void loadImagePluginsAside();
    // Reads the list of image plugins (their descriptions, without loading one) beside the
    // interface thread: every image read waits for that list first, the game window's
    // arrow and the first picture among them.
    void listImagePluginsAside();

private:
    PictureWorker();

    threads::Workers m_decoder {1};
    // A thread of its own, so that a queue of large pictures cannot hold the loading back.
    threads::Workers m_plugins {1};
    bool m_pluginsAsked = false; // the interface thread's
};
