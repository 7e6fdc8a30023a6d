#include "platform/user_temp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The folder when it is (now) this user's own plain folder, closed to everyone else.
bool ownPrivateFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st { };
    // lstat: a link planted under the expected name is refused, not followed.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

// Made once, on first need; removed with its contents when the program ends.
QString fallbackFolder(const QString& base)
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir || !dir->isValid() || QFileInfo(dir->path()).path() != base)
        dir = std::make_unique<QTemporaryDir>(
            base + QStringLiteral("/klockomania-%1-XXXXXX").arg(::geteuid()));
    return dir->isValid() ? dir->path() : QString();
}

} // namespace

QString userTempFolder()
{
    const QString temp = qEnvironmentVariable("TEMP");
    if (!temp.isEmpty())
        return temp;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    const QString base = QDir::tempPath();
    const QString own = base + QStringLiteral("/klockomania-%1").arg(::geteuid());
    if (ownPrivateFolder(QFile::encodeName(own)))
        return own;
    return fallbackFolder(base);
}

} // namespace platform
