#include "safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

SafeFile::SafeFile(const QString &fileName)
    : name(fileName)
{
}

// A file that was not committed is removed with its QSaveFile.
SafeFile::~SafeFile() = default;

bool SafeFile::open()
{
    file = std::make_unique<QSaveFile>(name);
    written = 0;
    error.clear();
    // Unbuffered: each write reaches the file at once and says whether it did.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file->errorString());
    return true;
}

bool SafeFile::write(const char *data, qint64 size)
{
    if (!isOpen())
        return false;
    // A full disk takes part of a write and refuses the rest; the refusal carries the reason.
    while (size > 0) {
        const qint64 n = file->write(data, size);
        if (n <= 0)
            return fail(file->errorString());
        data += n;
        size -= n;
        written += n;
    }
    return true;
}

bool SafeFile::write(const QByteArray &bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool SafeFile::commit()
{
    if (!isOpen())
        return false;
    const int fd = file->handle();
    // A file system may accept a write and find no room for it only when it syncs.  One that
    // cannot sync this file at all (EINVAL, EROFS) has nothing to report.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(qt_error_string(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(qt_error_string(errno));
    if (qint64(info.st_size) != written)
        return fail(QCoreApplication::translate("SafeFile", "Only %1 of %2 bytes reached the file.")
                        .arg(qint64(info.st_size))
                        .arg(written));
    if (!file->commit())
        return fail(file->errorString());
    file.reset();
    return true;
}

QString SafeFile::fileName() const
{
    return name;
}

QString SafeFile::errorString() const
{
    return error;
}

bool SafeFile::isOpen()
{
    if (file && file->isOpen())
        return true;
    // Never opened, or failed since: the first failure is the reason.
    if (error.isEmpty())
        error = QCoreApplication::translate("SafeFile", "The file is not open.");
    return false;
}

bool SafeFile::fail(const QString &reason)
{
    error = reason;
    // Removes what was written so far; the old file was never touched.
    file.reset();
    return false;
}

bool SafeFile::writeFile(const QString &fileName, const QByteArray &bytes, QString *errorString)
{
    SafeFile file(fileName);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (errorString)
        *errorString = file.errorString();
    return false;
}

bool SafeFile::writeImage(const QString &fileName, const QImage &image, const QByteArray &format, int quality,
                          QString *errorString)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.isEmpty() ? QFileInfo(fileName).suffix().toLower().toLatin1() : format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (errorString)
            *errorString = writer.errorString();
        return false;
    }
    return writeFile(fileName, buffer.data(), errorString);
}

QString SafeFile::folderProblem(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        const int error = errno;
        // A folder that is not there could not be made where its path first goes missing: a
        // read-only disk, say.  That is the reason to give, not that the folder is missing.
        const QString parent = QFileInfo(folder).absolutePath();
        if (error == ENOENT && parent != folder) {
            const QString above = folderProblem(parent);
            if (!above.isEmpty())
                return above;
        }
        return qt_error_string(error);
    }
    if (!S_ISDIR(info.st_mode))
        return qt_error_string(ENOTDIR);
    if (::access(path.constData(), W_OK) != 0)
        return qt_error_string(errno);
    return QString();
}
