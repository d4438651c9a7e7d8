#ifndef READONLYDISK_H
#define READONLYDISK_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

// A small empty file system mounted read-only on a new folder, for as long as it exists: what a
// write-protected card or a disk mounted read-only gives.  Only a process that may mount (root,
// with the capability to) can make one; mounted() says whether it was made, and why() why not.
class ReadOnlyDisk
{
public:
    static constexpr qint64 MiB = 1024 * 1024;

    ReadOnlyDisk(const QString &folder, qint64 bytes)
        : folder(folder)
    {
        if (!QDir().mkpath(folder)) {
            reason = QStringLiteral("cannot make ") + folder;
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                    options.constData())
            == 0) {
            isMounted = true;
            return;
        }
        reason = QStringLiteral("a read-only tmpfs cannot be mounted here (it needs root and the right to "
                                "mount): ")
            + QString::fromLocal8Bit(strerror(errno));
    }
    ~ReadOnlyDisk()
    {
        if (isMounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }
    ReadOnlyDisk(const ReadOnlyDisk &) = delete;
    ReadOnlyDisk &operator=(const ReadOnlyDisk &) = delete;

    bool mounted() const { return isMounted; }
    QString why() const { return reason; }

private:
    QString folder;
    bool isMounted = false;
    QString reason;
};

#endif // READONLYDISK_H
