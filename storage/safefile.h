#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QString>

#include <memory>

class QImage;
class QSaveFile;

// The one way this program puts a new file in place: it is written beside the file it replaces
// and moved over it only once every byte is known to be on the disk.  Until then, and after any
// failure, whatever had that name stays as it was and nothing is left beside it.
//
// Qt's buffered files cannot be trusted with this: QSaveFile::commit() misses a failure of its
// own last flush, and some image writers (TIFF) report success over a device that failed.  So
// every write here goes straight to the file and is checked, the file is synced and its size
// compared before it is moved, and a failure keeps the reason the system gave ("No space left on
// device", "File too large").
class SafeFile
{
public:
    explicit SafeFile(const QString &fileName);
    ~SafeFile();

    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    bool open();
    // All the bytes or a failure; a failure sticks, so later writes and commit() fail too.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes);
    // Puts the complete file in place; false, with nothing put in place, when it is not complete.
    bool commit();

    QString fileName() const;
    QString errorString() const;

    // The whole file in one step.
    static bool writeFile(const QString &fileName, const QByteArray &bytes, QString *errorString = nullptr);
    // An image encoded in full in memory first (format empty: by the name's suffix), then
    // written as above; quality as for QImageWriter.
    static bool writeImage(const QString &fileName, const QImage &image, const QByteArray &format, int quality,
                           QString *errorString = nullptr);

    // Why no file can be put into the folder, in the system's words ("No such file or directory",
    // "Not a directory", "Read-only file system", "Permission denied"); empty when one can.  For a
    // missing folder, the reason it cannot be made where that is known.
    static QString folderProblem(const QString &folder);

private:
    // False, with the reason kept, when there is no open file to go on with.
    bool isOpen();
    bool fail(const QString &reason);

    QString name;
    std::unique_ptr<QSaveFile> file;
    qint64 written = 0;
    QString error;
};

#endif // SAFEFILE_H
