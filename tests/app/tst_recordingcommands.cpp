// The Video command with the real pipeline and the simulated microscope: the picture and the
// video it writes, the blinking icon, the video gallery, and recordings that cannot be made.
#include "filesizelimit.h"
#include "globelsettings.h"
#include "playeddisk.h"
#include "readonlydisk.h"
#include "recordingwatch.h"
#include "simcamera.h"
#include "startup.h"
#include "tst_capturewindow.h"
#include "videodevicelist.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestRecordingCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void recordStartToEnd();
    void nothingToStartOrStop();
    void closingDuringRecordingFinishesFile();
    void fileThatCannotBeOpened();
    void endReportWithoutFile();
    void diskFillingStopsRecording_data();
    void diskFillingStopsRecording();
    void fileCutShortAtStop();
    // Last: its rows share a window, which no other test may see.
    void refusedStartSaysWhy_data();
    void refusedStartSaysWhy();

    void cleanupTestCase();

private:
    QTemporaryDir sysfs;
    std::unique_ptr<QTemporaryDir> folders;
    // The window with live frames that the table tests share, and its camera.
    std::unique_ptr<SimCameraEnv> sharedSim;
    std::unique_ptr<CaptureWindow> live;
};

void TestRecordingCommands::initTestCase()
{
    initResources();
    QVERIFY(!QIcon(QLatin1String(kVideoBlinkIcon)).isNull());
    QVERIFY(iconImage(QIcon(QLatin1String(kVideoIcon))) != iconImage(QIcon(QLatin1String(kVideoBlinkIcon))));
    VideoDeviceList::setSysfsRoot(sysfs.path());
}

void TestRecordingCommands::init()
{
    folders = useFreshFolders();
}

void TestRecordingCommands::cleanupTestCase()
{
    live.reset();
    sharedSim.reset();
}

void TestRecordingCommands::recordStartToEnd()
{
    SimCameraEnv sim("pattern", "VID_735F&PID_2205", "640x480");
    const QString videoDir = folders->filePath(QStringLiteral("v/w/videos"));
    GlobelSettings::instance()->videoDir = videoDir;
    CaptureWindow win;
    QAction *video = win.action("actionVideo");
    QVERIFY(win.waitForFrame());
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    QSignalSpy stops(win.w.get(), SIGNAL(stopCapture()));
    WrittenFrames written;
    QVERIFY(written.found());

    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz"));
    video->trigger();
    QVERIFY(video->isChecked());

    // The picture of the shown frame is there at once, beside the video to be.
    QCOMPARE(starts.count(), 1);
    const QString avi = starts.first().first().toString();
    const QFileInfo aviInfo(avi);
    QCOMPARE(aviInfo.path(), videoDir);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{15}\\.avi$")).match(aviInfo.fileName()).hasMatch(), qPrintable(avi));
    QVERIFY(aviInfo.completeBaseName() >= before);
    const QString picture = videoDir + QLatin1Char('/') + aviInfo.completeBaseName() + QStringLiteral(".jpg");
    QCOMPARE(QImage(picture, "JPEG").size(), QSize(640, 480));

    // Once the start report is in, the icon alternates between the two pictures.
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }));
    QVERIFY(showsPicture(video, kVideoIcon));
    QVERIFY(waitUntil([&] { return showsPicture(video, kVideoBlinkIcon); }));
    QVERIFY(waitUntil([&] { return showsPicture(video, kVideoIcon); }));
    QVERIFY(waitUntil([&] { return showsPicture(video, kVideoBlinkIcon); }));
    QCOMPARE(stops.count(), 0);

    video->trigger();
    QVERIFY(!video->isChecked());
    QCOMPARE(stops.count(), 1);
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win.videoGallery()) == 1; }));
    QCOMPARE(CaptureWindow::paths(win.videoGallery()), QStringList{avi});
    QVERIFY(!win.blinkRunning());
    QVERIFY(showsPicture(video, kVideoIcon));
    QCOMPARE(CaptureWindow::rows(win.photoGallery()), 0);
    QCOMPARE(starts.count(), 1);

    // The video holds every frame the pipeline wrote into it, however few of them the live view
    // had the time to show; the file is closed only after a frame, so there is one at least.
    const QMap<QString, QString> probe = probeVideo(avi);
    QCOMPARE(probe.value("codec_name"), QStringLiteral("mpeg4"));
    QCOMPARE(probe.value("width"), QStringLiteral("640"));
    QCOMPARE(probe.value("height"), QStringLiteral("480"));
    const int decoded = probe.value("nb_read_frames").toInt();
    QCOMPARE(probe.value("nb_frames").toInt(), decoded);
    QVERIFY(decoded > 0);
    QCOMPARE(written.perRecording(), QList<int>{decoded});

    // The icon stays normal once the recording has ended.
    QTest::qWait(700);
    QVERIFY(showsPicture(video, kVideoIcon));
}

void TestRecordingCommands::nothingToStartOrStop()
{
    SimCameraEnv sim("pattern", "VID_735F&PID_2205", "640x480");
    CaptureWindow win;
    QAction *video = win.action("actionVideo");
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    QSignalSpy stops(win.w.get(), SIGNAL(stopCapture()));

    // Before the first frame: no picture, no folder, no request; the action stays checked.
    QVERIFY(!win.hasFrame());
    video->trigger();
    QVERIFY(video->isChecked());
    video->trigger();
    QVERIFY(!video->isChecked());
    QCOMPARE(starts.count(), 0);
    QCOMPARE(stops.count(), 0);
    QVERIFY(!QFileInfo::exists(GlobelSettings::instance()->videoDir));

    // With frames but no recording running, a stop is not sent.
    QVERIFY(win.waitForFrame());
    QMetaObject::invokeMethod(win.w.get(), "doCaptureVideo", Q_ARG(bool, false));
    QCOMPARE(stops.count(), 0);

    // Nor after a recording has ended.
    video->trigger();
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }));
    video->trigger();
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win.videoGallery()) == 1; }));
    QCOMPARE(stops.count(), 1);
    QMetaObject::invokeMethod(win.w.get(), "doCaptureVideo", Q_ARG(bool, false));
    QCOMPARE(stops.count(), 1);
    QCOMPARE(starts.count(), 1);
}

void TestRecordingCommands::closingDuringRecordingFinishesFile()
{
    SimCameraEnv sim("pattern", "VID_735F&PID_2205", "640x480");
    auto win = std::make_unique<CaptureWindow>();
    QVERIFY(win->waitForFrame());
    WrittenFrames written;
    QVERIFY(written.found());
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    win->action("actionVideo")->trigger();
    QVERIFY(waitUntil([&] { return win->blinkRunning() && written.total() >= 3; }));
    const QString avi = starts.first().first().toString();

    // As at the end of the program: close, then destroy without running the event loop.
    win->w->close();
    win.reset();

    const QMap<QString, QString> probe = probeVideo(avi);
    QCOMPARE(probe.value("codec_name"), QStringLiteral("mpeg4"));
    const int decoded = probe.value("nb_read_frames").toInt();
    QCOMPARE(probe.value("nb_frames").toInt(), decoded);
    // Complete: every frame written, also those of the last passes before the pipeline stopped.
    QCOMPARE(written.perRecording(), QList<int>{decoded});

    // Its end report never came, yet it is in the list the video gallery wrote at the end.
    PhotoView reloaded(nullptr);
    reloaded.setObjectName(QStringLiteral("VideolistView"));
    reloaded.loadList();
    QCOMPARE(CaptureWindow::paths(&reloaded), QStringList{avi});
}

void TestRecordingCommands::fileThatCannotBeOpened()
{
    SimCameraEnv sim("pattern", "VID_735F&PID_2205", "640x480");
    const QString blocker = folders->filePath(QStringLiteral("blocker"));
    QVERIFY(writeFileBytes(blocker, "not a folder"));
    GlobelSettings::instance()->videoDir = blocker + QStringLiteral("/videos");
    CaptureWindow win;
    QAction *video = win.action("actionVideo");
    QVERIFY(win.waitForFrame());
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    QSignalSpy stops(win.w.get(), SIGNAL(stopCapture()));
    BoxWatcher watcher;
    ModalCloser closer;

    video->trigger();
    QCOMPARE(starts.count(), 1);
    const QString avi = starts.first().first().toString();
    QVERIFY(waitUntil([&] { return closer.closed() == 1; }));

    // The writer gives no reason; the folder it was given does.
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("The video could not be recorded:\n") + avi
                                         + QStringLiteral("\nNot a directory")});
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes.first().title, QStringLiteral("Video"));
    QCOMPARE(watcher.boxes.first().icon, QMessageBox::Warning);
    QVERIFY(!video->isChecked());
    QVERIFY(!win.blinkRunning());
    QVERIFY(showsPicture(video, kVideoIcon));
    QCOMPARE(stops.count(), 0);
    QTest::qWait(300);
    QCOMPARE(CaptureWindow::rows(win.videoGallery()), 0);
    QVERIFY(QFileInfo(blocker).isFile());

    // The next recording, into a folder that can be made, runs as usual.
    GlobelSettings::instance()->videoDir = folders->filePath(QStringLiteral("videos"));
    video->trigger();
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }));
    video->trigger();
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win.videoGallery()) == 1; }));
    QCOMPARE(closer.closed(), 1);
}

void TestRecordingCommands::endReportWithoutFile()
{
    SimCameraEnv::disable();
    CaptureWindow win;
    QAction *video = win.action("actionVideo");
    // Two start reports without an end between them, as a second start during a recording
    // gives: the icon still blinks.
    QMetaObject::invokeMethod(win.w.get(), "VideoCaptureStatus", Q_ARG(QString, QStringLiteral("x.avi")), Q_ARG(int, 1));
    QMetaObject::invokeMethod(win.w.get(), "VideoCaptureStatus", Q_ARG(QString, QStringLiteral("y.avi")), Q_ARG(int, 1));
    QVERIFY(win.blinkRunning());
    // Whichever picture the blink starts from, it changes, and changes back.
    const QImage first = iconImage(video->icon());
    QVERIFY(waitUntil([&] { return iconImage(video->icon()) != first; }));
    const QImage second = iconImage(video->icon());
    QVERIFY(waitUntil([&] { return iconImage(video->icon()) != second; }));

    QMetaObject::invokeMethod(win.w.get(), "VideoCaptureStatus", Q_ARG(QString, QString()), Q_ARG(int, 0));
    QVERIFY(!win.blinkRunning());
    QVERIFY(showsPicture(video, kVideoIcon));
    QCOMPARE(CaptureWindow::rows(win.videoGallery()), 0);
}

void TestRecordingCommands::refusedStartSaysWhy_data()
{
    QTest::addColumn<QString>("folder");   // the video folder, in the test's folders
    QTest::addColumn<qint64>("freeBytes"); // what its disk is played to have free; -1: what it has
    QTest::addColumn<qint64>("readOnly");  // the size of a read-only disk mounted on "ro"; 0: none
    QTest::addColumn<QString>("reason");   // the message's last line; empty: the recording starts

    constexpr qint64 MiB = PlayedDisk::MiB;
    // At 640*480 a recording needs more than 16 MiB, at any rate this camera gives.
    const QString room = "The disk holding this folder has %1 MiB free; a recording at 640*480 needs more than 16 MiB.";
    QTest::newRow("an empty disk smaller than the reserve") << "videos" << 10 * MiB << qint64(0) << room.arg("10");
    QTest::newRow("nothing free") << "videos" << qint64(0) << qint64(0) << room.arg("0");
    QTest::newRow("a byte short of the reserve") << "videos" << 16 * MiB - 1 << qint64(0) << room.arg("15.9");
    QTest::newRow("just the reserve") << "videos" << 16 * MiB << qint64(0) << room.arg("16");
    QTest::newRow("a byte more than the reserve") << "videos" << 16 * MiB + 1 << qint64(0) << QString();
    // The folder's own reason comes first: more room would not help.
    QTest::newRow("under a plain file, nothing free") << "blocker/videos" << qint64(0) << qint64(0)
                                                      << "Not a directory";
    QTest::newRow("read-only, smaller than the reserve") << "ro" << qint64(-1) << 10 * MiB << "Read-only file system";
    QTest::newRow("read-only, with room") << "ro" << qint64(-1) << 100 * MiB << "Read-only file system";
    QTest::newRow("read-only, the folder to be made") << "ro/videos" << qint64(-1) << 100 * MiB
                                                      << "Read-only file system";
}

// A start the disk or the folder refuses: nothing starts, nothing is left behind or listed, and
// the message says where and why, with figures that are true of an empty small disk as of a
// full one.
void TestRecordingCommands::refusedStartSaysWhy()
{
    QFETCH(QString, folder);
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, readOnly);
    QFETCH(QString, reason);
    std::unique_ptr<ReadOnlyDisk> disk;
    if (readOnly > 0) {
        disk = std::make_unique<ReadOnlyDisk>(folders->filePath(QStringLiteral("ro")), readOnly);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->why()));
    }
    QVERIFY(writeFileBytes(folders->filePath(QStringLiteral("blocker")), "not a folder"));
    const QString videoDir = folders->filePath(folder);
    GlobelSettings::instance()->videoDir = videoDir;
    std::unique_ptr<PlayedDisk> played;
    if (freeBytes >= 0)
        played = std::make_unique<PlayedDisk>(freeBytes);
    if (!sharedSim)
        sharedSim = std::make_unique<SimCameraEnv>("pattern", "VID_735F&PID_2205", "640x480");
    CaptureWindow *win = sharedLiveWindow(live);
    QVERIFY(win);
    const int listed = CaptureWindow::rows(win->videoGallery());
    QAction *video = win->action("actionVideo");
    QSignalSpy starts(win->w.get(), SIGNAL(startCapture(QString)));
    QSignalSpy stops(win->w.get(), SIGNAL(stopCapture()));
    BoxWatcher watcher;
    ModalCloser closer;

    video->trigger();
    QCOMPARE(starts.count(), 1);
    const QString avi = starts.first().first().toString();
    if (reason.isEmpty()) {
        QVERIFY(waitUntil([&] { return win->blinkRunning(); }));
        video->trigger();
        QVERIFY(waitUntil([&] { return CaptureWindow::rows(win->videoGallery()) == listed + 1; }));
        QCOMPARE(closer.closed(), 0);
        return;
    }
    QVERIFY(waitUntil([&] { return closer.closed() == 1; }));
    // The room is the disk's, so the folder is named; a folder's problem is told of the file.
    const QString where = folder == "videos" ? QDir::toNativeSeparators(videoDir) : avi;
    QCOMPARE(closer.texts(), QStringList{"The video could not be recorded:\n" + where + "\n" + reason});
    QCOMPARE(watcher.boxes.value(0).title, QStringLiteral("Video"));
    QCOMPARE(watcher.boxes.value(0).icon, QMessageBox::Warning);
    QVERIFY(!video->isChecked());
    QVERIFY(!win->blinkRunning());
    QCOMPARE(stops.count(), 0);
    QTest::qWait(300);
    QCOMPARE(CaptureWindow::rows(win->videoGallery()), listed);
    QCOMPARE(QDir(videoDir).entryList(QDir::Files), QStringList());
    QCOMPARE(closer.closed(), 1);
}

void TestRecordingCommands::diskFillingStopsRecording_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::newRow("below the reserve") << 10 * PlayedDisk::MiB;
    QTest::newRow("none at all") << qint64(0);
}

// The disk fills while the recording runs: it stops by itself, whole, listed, and says why.
void TestRecordingCommands::diskFillingStopsRecording()
{
    QFETCH(qint64, freeBytes);
    SimCameraEnv sim("pattern", "VID_735F&PID_2205", "640x480");
    const QString videoDir = GlobelSettings::instance()->videoDir;
    PlayedDisk disk(100 * PlayedDisk::MiB);
    CaptureWindow win;
    QAction *video = win.action("actionVideo");
    QVERIFY(win.waitForFrame());
    WrittenFrames written;
    QVERIFY(written.found());
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    QSignalSpy stops(win.w.get(), SIGNAL(stopCapture()));
    BoxWatcher watcher;
    ModalCloser closer;

    video->trigger();
    QVERIFY(waitUntil([&] { return win.blinkRunning() && written.total() >= 3; }));
    const QString avi = starts.first().first().toString();
    PlayedDisk::free() = freeBytes;

    QVERIFY(waitUntil([&] { return closer.closed() == 1; }));
    QCOMPARE(closer.texts(), QStringList{"The recording was stopped because the disk holding this folder is almost "
                                         "full:\n" + QDir::toNativeSeparators(videoDir)});
    QCOMPARE(watcher.boxes.value(0).icon, QMessageBox::Warning);
    QVERIFY(!video->isChecked());
    QVERIFY(!win.blinkRunning());
    QVERIFY(showsPicture(video, kVideoIcon));
    QCOMPARE(stops.count(), 0);
    QCOMPARE(CaptureWindow::paths(win.videoGallery()), QStringList{avi});

    // Playable from its start to its last frame: every frame the pipeline wrote is in it.
    const QMap<QString, QString> probe = probeVideo(avi);
    QVERIFY2(probe.value("duration").toDouble() > 0, qPrintable(probe.value("duration")));
    const int decoded = probe.value("nb_read_frames").toInt();
    QCOMPARE(probe.value("nb_frames").toInt(), decoded);
    QCOMPARE(written.perRecording(), QList<int>{decoded});

    // Unchecking the action again asks for nothing; with room again, a recording starts.
    QMetaObject::invokeMethod(win.w.get(), "doCaptureVideo", Q_ARG(bool, false));
    QCOMPARE(stops.count(), 0);
    PlayedDisk::free() = 100 * PlayedDisk::MiB;
    video->trigger();
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }));
    video->trigger();
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win.videoGallery()) == 2; }));
    QCOMPARE(closer.closed(), 1);
}

// The user stops a recording whose file the disk takes no more of (a file size limit, as a quota
// gives it), and asks for the next one at once: the file cannot be finished, and the message says
// so, with the folder and the file each in its place; the recording is listed all the same, and
// the start that waited for its end is dropped for good.
void TestRecordingCommands::fileCutShortAtStop()
{
    SimCameraEnv sim("pattern", "VID_735F&PID_2205", "640x480");
    const QString videoDir = GlobelSettings::instance()->videoDir;
    CaptureWindow win;
    QAction *video = win.action("actionVideo");
    QVERIFY(win.waitForFrame());
    QSignalSpy starts(win.w.get(), SIGNAL(startCapture(QString)));
    BoxWatcher watcher;
    ModalCloser closer;

    video->trigger();
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }));
    const QString avi = starts.first().first().toString();
    // The writer has handed the file its first block.
    QVERIFY(waitUntil([&] { return QFileInfo(avi).size() > 0; }));
    {
        FileSizeLimit limit(QFileInfo(avi).size());
        video->trigger();
        video->trigger();
        QVERIFY(video->isChecked());
        QVERIFY(waitUntil([&] { return closer.closed() == 1; }));
    }
    QCOMPARE(closer.texts(), QStringList{"The recording was stopped because the disk holding this folder took no more "
                                         "of it:\n" + QDir::toNativeSeparators(videoDir) + "\nThe video is incomplete:\n"
                                         + QDir::toNativeSeparators(avi)});
    QCOMPARE(watcher.boxes.value(0).title, QStringLiteral("Video"));
    QCOMPARE(watcher.boxes.value(0).icon, QMessageBox::Warning);
    QVERIFY(!video->isChecked());
    QVERIFY(!win.blinkRunning());
    QCOMPARE(CaptureWindow::paths(win.videoGallery()), QStringList{avi});
    QVERIFY(!RecordingWatch::isComplete(avi));
    QCOMPARE(starts.count(), 1);

    // The next recording is the one asked for now, and its end starts nothing.
    video->trigger();
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }));
    video->trigger();
    QVERIFY(waitUntil([&] { return CaptureWindow::rows(win.videoGallery()) == 2; }));
    QTest::qWait(500);
    QCOMPARE(starts.count(), 2);
    QVERIFY(!win.blinkRunning());
    QCOMPARE(closer.closed(), 1);
}

QTEST_MAIN(TestRecordingCommands)
#include "tst_recordingcommands.moc"
