#include "sound/chunked_copy.h"

#include <QFile>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Small enough that a stale or cancelled copy stops within a few milliseconds, large
// enough that the checks between chunks cost nothing.
constexpr size_t kChunkBytes = 1 << 20;

class Fd {
public:
    explicit Fd(int fd)
        : m_fd(fd)
    { }
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool close()
    {
        const bool ok = m_fd < 0 || ::close(m_fd) == 0;
        m_fd = -1;
        return ok;
    }

private:
    int m_fd;
};

// The path still names the very file that was opened: not removed, not replaced by a
// FIFO, a folder or another file.
bool stillTheSameFile(const QByteArray& path, const struct stat& opened)
{
    struct stat now { };
    return ::stat(path.constData(), &now) == 0 && S_ISREG(now.st_mode)
        && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

CopyOutcome copyOpened(int in, const struct stat& opened, const QByteArray& from, int out,
    qint64 maxBytes, const std::function<bool()>& stillWanted)
{
    std::vector<char> buffer(kChunkBytes);
    qint64 total = 0;
    for (;;) {
        if (!stillWanted())
            return CopyOutcome::Stale;
        if (!stillTheSameFile(from, opened))
            return CopyOutcome::Failed;
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return CopyOutcome::Failed;
        }
        if (got == 0)
            break;
        total += got;
        // A file growing while it is copied could otherwise fill the folder.
        if (total > maxBytes || !writeAll(out, buffer.data(), size_t(got)))
            return CopyOutcome::Failed;
    }
    // Shorter or longer than when it was opened: written to meanwhile, so not whole.
    return total == opened.st_size ? CopyOutcome::Whole : CopyOutcome::Failed;
}

} // namespace

CopyOutcome copyInChunks(const QString& source, const QString& part, qint64 maxBytes,
    const std::function<bool()>& stillWanted)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(part);
    ::unlink(to.constData()); // a part left behind by a run that was killed
    // O_NONBLOCK: a FIFO put in the recording's place must not block the open.
    const Fd in(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat opened { };
    if (in.get() < 0 || ::fstat(in.get(), &opened) != 0 || !S_ISREG(opened.st_mode)
        || opened.st_size > maxBytes)
        return CopyOutcome::Failed;
    // O_EXCL and O_NOFOLLOW: a link planted under the part's name is not written through.
    Fd out(::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0)
        return CopyOutcome::Failed;
    CopyOutcome outcome = copyOpened(in.get(), opened, from, out.get(), maxBytes, stillWanted);
    // A full disk can show only when the file is closed (delayed allocation, quotas).
    if (!out.close() && outcome == CopyOutcome::Whole)
        outcome = CopyOutcome::Failed;
    if (outcome != CopyOutcome::Whole)
        ::unlink(to.constData());
    return outcome;
}
