// The photo command with the real pipeline and the simulated microscope: what is saved, where,
// under which name, with which resolution field, and what happens when it cannot be saved.
#include "filesizelimit.h"
#include "globelsettings.h"
#include "logcapture.h"
#include "pictureresolution.h"
#include "simcamera.h"
#include "startup.h"
#include "tst_capturewindow.h"
#include "videodevicelist.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QRegularExpression kPhotoName(QStringLiteral("^\\d{15}\\.jpg$"));

// Strongly red pixels in the top-left corner, where the date-and-time stamp goes.
int redPixelsTopLeft(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < 24 && y < image.height(); ++y)
        for (int x = 0; x < 160 && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++count;
        }
    return count;
}

QStringList photosIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

class TestPhotoCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void photoOfTheShownFrame();
    void magnificationInResolution_data();
    void magnificationInResolution();
    void saveFailure_data();
    void saveFailure();

private:
    CaptureWindow *liveWindow();

    QTemporaryDir sysfs;
    QTemporaryDir media;
    QString videoFile;
    std::unique_ptr<QTemporaryDir> folders;
    std::unique_ptr<SimCameraEnv> sim;
    std::unique_ptr<CaptureWindow> live;
};

void TestPhotoCapture::initTestCase()
{
    initResources();
    // No real camera of this machine takes part.
    VideoDeviceList::setSysfsRoot(sysfs.path());
    // A plain picture, so that the stamp is the only red in it.
    videoFile = writeTestVideo(media.filePath(QStringLiteral("plain.avi")), 640, 480, 30);
    QVERIFY(!videoFile.isEmpty());
    sim = std::make_unique<SimCameraEnv>(videoFile.toLocal8Bit(), "VID_735F&PID_2205", "640x480");
}

void TestPhotoCapture::init()
{
    folders = useFreshFolders();
    GlobelSettings::instance()->systemMagnification = 0.0f;
}

void TestPhotoCapture::cleanupTestCase()
{
    live.reset();
}

// One window with live frames, shared by the tests that need nothing but a frame.
CaptureWindow *TestPhotoCapture::liveWindow()
{
    return sharedLiveWindow(live);
}

void TestPhotoCapture::photoOfTheShownFrame()
{
    const QString photoDir = folders->filePath(QStringLiteral("a/b/photos"));
    GlobelSettings::instance()->photoDir = photoDir;
    CaptureWindow win;

    // Before the first frame: no folder, no file, no entry.
    win.capturePhoto();
    QVERIFY(!win.hasFrame());
    QVERIFY(!QFileInfo::exists(folders->filePath(QStringLiteral("a"))));
    QCOMPARE(CaptureWindow::rows(win.photoGallery()), 0);

    QVERIFY(win.waitForFrame());
    LogCapture log;
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz"));
    win.capturePhoto();
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz"));

    // The missing folder and its parents were made; the name is the moment of capture.
    const QStringList files = photosIn(photoDir);
    QCOMPARE(files.size(), 1);
    const QString name = files.first();
    QVERIFY2(kPhotoName.match(name).hasMatch(), qPrintable(name));
    QVERIFY(name.left(15) >= before && name.left(15) <= after);
    const QString path = photoDir + QLatin1Char('/') + name;
    QVERIFY(log.contains(path));
    QCOMPARE(CaptureWindow::paths(win.photoGallery()), QStringList{path});

    const QImage photo(path, "JPEG");
    QCOMPARE(photo.size(), QSize(640, 480));
    QCOMPARE(redPixelsTopLeft(photo), 0);
    // The test video's plain colour (blue 40, green 80, red 120), away from its frame number.
    const QColor plain = photo.pixelColor(600, 20);
    QVERIFY2(qAbs(plain.red() - 120) < 10 && qAbs(plain.green() - 80) < 10 && qAbs(plain.blue() - 40) < 10,
             qPrintable(plain.name()));

    // With the stamp on, the photo carries it.
    win.action("actionON")->trigger();
    QVERIFY(waitUntil([&] { return redPixelsTopLeft(win.frameLabel()->pixmap(Qt::ReturnByValue).toImage()) > 30; }));
    QTest::qWait(2); // a name of its own
    win.capturePhoto();
    const QStringList paths = CaptureWindow::paths(win.photoGallery());
    QCOMPARE(paths.size(), 2);
    QVERIFY(paths.last() != path);
    const QImage stamped(paths.last(), "JPEG");
    QCOMPARE(stamped.size(), QSize(640, 480));
    QVERIFY(redPixelsTopLeft(stamped) > 30);
}

void TestPhotoCapture::magnificationInResolution_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed"); // typed into the field and not committed
    QTest::addColumn<float>("dotsPerMeter"); // magnification x 3779.5276, or half that for none
    QTest::addColumn<QString>("refusal"); // why the photo was saved without magnification

    const float none = 1889.7638f;
    const QString notFinite = QStringLiteral("A magnification must be a finite number of at least 1.");
    auto tooLarge = [](const char *value) {
        return QStringLiteral("The magnification %1 is too large: the largest magnification a JPEG picture "
                              "can hold is 1733.9.").arg(QLatin1String(value));
    };

    QTest::newRow("None") << "None" << false << none << QString();
    QTest::newRow("empty") << "" << false << none << QString();
    QTest::newRow("abc") << "abc" << true << none << QString();
    QTest::newRow("0.5 not committed") << "0.5" << true << none << QString();
    QTest::newRow("1.000") << "1.000" << false << 3779.5276f << QString();
    QTest::newRow("2.500") << "2.500" << false << 9448.8193f << QString();
    // Whole dots per centimetre from about 683 up.
    QTest::newRow("1000.000") << "1000.000" << false << 3779500.0f << QString();
    QTest::newRow("1600 not committed") << "1600" << true << 6047200.0f << QString();
    QTest::newRow("2000 not committed") << "2000" << true << none << tooLarge("2000");
    QTest::newRow("1e10 not committed") << "1e10" << true << none << tooLarge("1e+10");
    QTest::newRow("inf not committed") << "inf" << true << none << notFinite;
    QTest::newRow("nan not committed") << "nan" << true << none << notFinite;
}

void TestPhotoCapture::magnificationInResolution()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(float, dotsPerMeter);
    QFETCH(QString, refusal);

    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    GlobelSettings::instance()->systemMagnification = 3.0f;
    win->w->statusBar()->clearMessage();
    MagLineEdit *field = win->magEdit();
    if (typed) {
        field->clear();
        QTest::keyClicks(field, text);
    } else {
        field->setText(text);
    }
    QCOMPARE(field->text(), text);

    LogCapture log;
    QTest::qWait(2);
    win->capturePhoto();
    // Never a lost photo: it is taken and listed whatever the field holds.
    const QStringList files = photosIn(GlobelSettings::instance()->photoDir);
    QCOMPARE(files.size(), 1);
    const QString path = GlobelSettings::instance()->photoDir + QLatin1Char('/') + files.first();
    QCOMPARE(CaptureWindow::paths(win->photoGallery()).last(), path);
    bool ok = false;
    QCOMPARE(double(PictureResolution::readDotsPerMeter(path, &ok)), double(dotsPerMeter));
    QVERIFY(ok);
    // Qt's reader agrees on both axes, cut down to whole dots per metre.
    const QImage photo(path, "JPEG");
    QCOMPARE(photo.size(), QSize(640, 480));
    QCOMPARE(photo.dotsPerMeterX(), int(dotsPerMeter));
    QCOMPARE(photo.dotsPerMeterY(), int(dotsPerMeter));

    // A value the photo cannot hold is reported without a box that would stop a timed series.
    const QString warning = QStringLiteral("WARNING: Photo saved without magnification: ");
    if (refusal.isEmpty()) {
        QCOMPARE(win->w->statusBar()->currentMessage(), QString());
        for (const QString &line : log.messages())
            QVERIFY2(!line.startsWith(warning), qPrintable(line));
    } else {
        QCOMPARE(win->w->statusBar()->currentMessage(), QStringLiteral("Photo saved without magnification: ") + refusal);
        QVERIFY2(log.contains(warning + refusal), qPrintable(log.messages().join(" | ")));
    }

    // Taking a photo commits nothing.
    QCOMPARE(field->text(), text);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 3.0f);
}

void TestPhotoCapture::saveFailure_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("folder cannot be made") << false;
    QTest::newRow("disk full") << true;
}

// Nothing is listed and nothing is left for a photo that could not be saved, and one message
// says so: with the file's name, and the system's reason where there is one.
void TestPhotoCapture::saveFailure()
{
    QFETCH(bool, diskFull);
    CaptureWindow *win = liveWindow();
    QVERIFY(win);
    // A plain file where a parent folder should be: the folder cannot be made.
    const QString blocker = folders->filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    const QString folder = diskFull ? folders->filePath(QStringLiteral("photos")) : blocker + QStringLiteral("/photos");
    GlobelSettings::instance()->photoDir = folder;
    const int listed = CaptureWindow::rows(win->photoGallery());

    LogCapture log;
    BoxWatcher watcher;
    ModalCloser closer;
    {
        // A file-size limit stands in for a full disk.
        std::unique_ptr<FileSizeLimit> limit;
        if (diskFull)
            limit = std::make_unique<FileSizeLimit>(4096);
        win->capturePhoto();
    }
    QCOMPARE(closer.closed(), 1);

    const QString prefix = QStringLiteral("ERROR: Could not save photo ");
    QString path;
    for (const QString &line : log.messages())
        if (line.startsWith(prefix))
            path = line.mid(prefix.size());
    QVERIFY2(!path.isEmpty(), qPrintable(log.messages().join(" | ")));
    QCOMPARE(QFileInfo(path).path(), folder);
    QVERIFY(kPhotoName.match(QFileInfo(path).fileName()).hasMatch());

    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes.first().title, QStringLiteral("Photo"));
    QCOMPARE(watcher.boxes.first().icon, QMessageBox::Warning);
    const QString expected = diskFull ? QStringLiteral("Could not write %1: File too large").arg(path) : path;
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("The photo could not be saved:\n") + expected});
    QCOMPARE(CaptureWindow::rows(win->photoGallery()), listed);
    QVERIFY(QFileInfo(blocker).isFile());
    if (diskFull)
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(TestPhotoCapture)
#include "tst_photocapture.moc"
