// Putting a new file in place: all of it or nothing, with the system's reason when nothing.
#include "filesizelimit.h"
#include "readonlydisk.h"
#include "safefile.h"
#include "testutil.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each byte is the low eight bits of a fresh 32-bit value from the global generator, so the
// contents can never be mistaken for the short text a test writes first.
QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->generate());
    return bytes;
}

// Random pixels leave PNG and similar encoders little to compress, so the encoded file stays close
// to the raw size, side × side × 4 bytes: 200 gives 160000, far past a 4096 limit.
QImage noisyPicture(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, QRandomGenerator::global()->generate());
    return picture;
}

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every row of every test, so each row starts in its own empty
    // temporary folder.
    void init();

    void replacesWhole_data();
    void replacesWhole();
    void failureKeepsOldFile_data();
    void failureKeepsOldFile();
    void streamedWritesAndStickyFailure();
    void imageFailureKeepsOldFile_data();
    void imageFailureKeepsOldFile();
    void folderThatIsNotThere();
    void folderProblem_data();
    void folderProblem();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    // Hidden is included so that a leftover dot-named file still shows up. Only files are listed,
    // so folders made by a test are not counted.
    QStringList entries() const { return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden); }

    // Replacing this in init drops the previous QTemporaryDir, which removes its folder by
    // default.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSafeFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestSafeFile::replacesWhole_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("small") << 9963;
    // 1048576 + 5000 = 1053576 bytes.
    QTest::newRow("over a MiB") << (1 << 20) + 5000;
}

void TestSafeFile::replacesWhole()
{
    QFETCH(int, size);
    const QByteArray bytes = noise(size);
    QVERIFY(writeFileBytes(path("f.bin"), "old"));
    // The preset text shows that a successful write leaves the error argument untouched.
    QString error = "untouched";
    QVERIFY(SafeFile::writeFile(path("f.bin"), bytes, &error));
    QCOMPARE(error, QString("untouched"));
    QCOMPARE(readFileBytes(path("f.bin")), bytes);
    // Only the target name may remain. A temporary or partial file left beside it would fail here.
    QCOMPARE(entries(), QStringList{"f.bin"});
}

void TestSafeFile::failureKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    // Small enough for a buffered writer to hold all of it until the file is put in place.
    QTest::newRow("cut short at its end") << 9963 << 4096;
    QTest::newRow("nothing fits") << 100 << 0;
    // 1053576 bytes against a cap of 1048676, so the write fails only after more than a MiB has
    // gone out.
    QTest::newRow("cut short past a MiB") << (1 << 20) + 5000 << (1 << 20) + 100;
    // 4097 bytes against 4096 is just one byte over the cap.
    QTest::newRow("one byte short") << 4097 << 4096;
}

void TestSafeFile::failureKeepsOldFile()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    QVERIFY(writeFileBytes(path("f.bin"), "what was there before"));
    QString error;
    bool written = true;
    {
        // The cap exists only inside these braces, so the checks that follow run without it.
        FileSizeLimit cap{rlim_t(limit)};
        written = SafeFile::writeFile(path("f.bin"), noise(size), &error);
    }
    QVERIFY(!written);
    QCOMPARE(error, QString("File too large"));
    QCOMPARE(readFileBytes(path("f.bin")), QByteArray("what was there before"));
    QCOMPARE(entries(), QStringList{"f.bin"});

    // A new name that fails is not there at all.
    {
        FileSizeLimit cap{rlim_t(limit)};
        // The second call reuses the error from the first call, so only its result and the folder
        // listing are checked.
        written = SafeFile::writeFile(path("new.bin"), noise(size), &error);
    }
    QVERIFY(!written);
    QCOMPARE(entries(), QStringList{"f.bin"});
}

// Written piece by piece: once a piece fails, the rest and the commit fail with the same reason,
// and the partial file is gone at once, not only when the object goes.
void TestSafeFile::streamedWritesAndStickyFailure()
{
    {
        SafeFile file(path("whole.bin"));
        QVERIFY(file.open());
        QVERIFY(file.write(QByteArray("abc")));
        QVERIFY(file.write("defg", 4));
        // Before commit, nothing may appear under the target name.
        QVERIFY(!QFile::exists(path("whole.bin")));
        QVERIFY(file.commit());
        QCOMPARE(file.fileName(), path("whole.bin"));
    }
    QCOMPARE(readFileBytes(path("whole.bin")), QByteArray("abcdefg"));

    SafeFile file(path("cut.bin"));
    QVERIFY(file.open());
    {
        FileSizeLimit cap{100};
        QVERIFY(file.write(noise(60)));
        // 60 + 60 = 120 bytes, past the cap of 100, so the second piece is the one that fails.
        QVERIFY(!file.write(noise(60)));
        QCOMPARE(file.errorString(), QString("File too large"));
        QCOMPARE(entries(), QStringList{"whole.bin"});
    }
    // The cap's scope has ended, yet the write still fails. The failure persists for this object
    // and is not retried.
    QVERIFY(!file.write(QByteArray("x")));
    QVERIFY(!file.commit());
    QCOMPARE(file.errorString(), QString("File too large"));
    QCOMPARE(entries(), QStringList{"whole.bin"});
}

void TestSafeFile::imageFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("limit");
    // Qt's TIFF writer reports success over a device that failed.
    QTest::newRow("tif, small") << "p.tif" << 96 << 4096;
    // 320 × 320 × 4 = 409600 raw bytes against a 64-byte cap, so nearly every write fails.
    QTest::newRow("tif, tiny limit") << "p.tif" << 320 << 64;
    QTest::newRow("png") << "p.png" << 200 << 4096;
    QTest::newRow("jpg") << "p.jpg" << 200 << 4096;
    QTest::newRow("bmp") << "p.bmp" << 100 << 4096;
}

void TestSafeFile::imageFailureKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    QFETCH(int, limit);
    const QImage picture = noisyPicture(side);
    QVERIFY(writeFileBytes(path(name), "old"));
    QString error;
    bool written = true;
    {
        FileSizeLimit cap{rlim_t(limit)};
        written = SafeFile::writeImage(path(name), picture, QByteArray(), -1, &error);
    }
    QVERIFY(!written);
    QCOMPARE(error, QString("File too large"));
    QCOMPARE(readFileBytes(path(name)), QByteArray("old"));
    QCOMPARE(entries(), QStringList{name});

    // Without the limit the whole picture is there, in the format of its suffix.
    QVERIFY(SafeFile::writeImage(path(name), picture, QByteArray(), -1, &error));
    QImageReader reader(path(name));
    // QImageReader names the TIFF and JPEG formats "tiff" and "jpeg". For the other suffixes here,
    // the format name equals the suffix.
    QCOMPARE(reader.format(), QFileInfo(name).suffix() == "tif" ? QByteArray("tiff")
                              : QFileInfo(name).suffix() == "jpg" ? QByteArray("jpeg")
                                                                 : QFileInfo(name).suffix().toLatin1());
    QCOMPARE(reader.read().size(), picture.size());
}

void TestSafeFile::folderThatIsNotThere()
{
    QString error;
    // Only a non-empty reason is checked for a missing folder, not its exact text.
    QVERIFY(!SafeFile::writeFile(path("gone/f.bin"), "x", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!SafeFile::writeImage(path("f.xyz"), noisyPicture(8), QByteArray(), -1, &error));
    // No writer exists for the suffix, so the folder is never touched and the error names the
    // format instead.
    QCOMPARE(error, QString("Unsupported image format"));
    // Neither failed call may leave any file behind.
    QVERIFY(entries().isEmpty());
}

void TestSafeFile::folderProblem_data()
{
    QTest::addColumn<QString>("folder"); // in the test's folder; "ro" is a read-only disk
    QTest::addColumn<QString>("problem");
    // "." resolves to the test folder itself. An empty problem string means the folder can take
    // files.
    QTest::newRow("a folder that takes files") << "." << "";
    QTest::newRow("missing") << "gone" << "No such file or directory";
    QTest::newRow("missing, and its parent too") << "gone/further" << "No such file or directory";
    QTest::newRow("under a plain file") << "plain/sub" << "Not a directory";
    QTest::newRow("a plain file") << "plain" << "Not a directory";
    QTest::newRow("read-only") << "ro" << "Read-only file system";
    // It could not be made there, and the reason is the disk's, not that it is missing.
    QTest::newRow("missing on a read-only disk") << "ro/photos/today" << "Read-only file system";
}

void TestSafeFile::folderProblem()
{
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    std::unique_ptr<ReadOnlyDisk> readOnly;
    // Only the rows starting with "ro" set up the read-only disk.
    if (folder.startsWith("ro")) {
        readOnly = std::make_unique<ReadOnlyDisk>(path("ro"), ReadOnlyDisk::MiB);
        // When the disk cannot be mounted, the row is skipped with the reason readOnly gives,
        // rather than failed.
        if (!readOnly->mounted())
            QSKIP(qPrintable(readOnly->why()));
    }
    // The file "plain" is made in every row, so the rows that place a folder under or at a plain
    // file have one to meet.
    QVERIFY(SafeFile::writeFile(path("plain"), "x"));
    QCOMPARE(SafeFile::folderProblem(path(folder)), problem);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
