/*
 * Checks the main window against a simulated microscope: how it connects to each model, picks and
 * changes resolutions, and draws the date stamp and crossing. It also checks full screen, saving
 * settings on close, the order of teardown, and writing the gallery lists at the end.
 * `GlobelSettings` is one singleton that every window reads and writes, so `init` puts it back to
 * a fixed baseline before each test. `initTestCase` runs once first: it sets the sysfs root and
 * writes the shared video. Most tests set up a `SimCameraEnv`, or disable it, then build a
 * `Window` and wait on frames, the status label, log lines or message boxes. Each wait is bounded
 * by `kPatience`.
 */
#include "filesizelimit.h"
#include "globelsettings.h"
#include "logcapture.h"
#include "simcamera.h"
#include "tst_capturewindow.h"
#include "videodevicelist.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The bound of every wait.  It only catches a hang: a slow 2-core machine under AddressSanitizer
// takes many times the usual time, and a hang still fails by name well inside CTest's limit.
const int kPatience = 60000;

// The capture tests' window, with what the connection and display tests look at besides.
struct Window : CaptureWindow
{
    // Looked up by object name; the resolution helpers below use the result directly, so they need
    // a menu with that name.
    QMenu *resolutionMenu() const { return w->findChild<QMenu *>(QStringLiteral("menuPreview_Size")); }
    QLabel *statusLabel() const
    {
        // The status bar's first child label is read as the size display; it is null while the bar
        // has none.
        const QList<QLabel *> labels = w->statusBar()->findChildren<QLabel *>();
        return labels.isEmpty() ? nullptr : labels.first();
    }
    // Empty when there is no label yet, so a wait can compare it at any time and just keeps
    // waiting.
    QString status() const { return statusLabel() ? statusLabel()->text() : QString(); }
    QLabel *notice() const
    {
        // The notice is found by the start of its text among the live view's child labels; it is
        // null until the window makes one.
        for (QLabel *label : frameLabel()->findChildren<QLabel *>())
            if (label->text().startsWith(QLatin1String("No device detected")))
                return label;
        return nullptr;
    }
    QStringList visibleResolutions() const
    {
        // Hidden and separator actions are skipped and menu order is kept, so the tests can
        // compare the whole list as the user sees it.
        QStringList out;
        for (QAction *a : resolutionMenu()->actions())
            if (a->isVisible() && !a->isSeparator())
                out << a->text();
        return out;
    }
    QStringList checkedResolutions() const
    {
        // Counts checked actions whether visible or not; the tests expect exactly one.
        QStringList out;
        for (QAction *a : resolutionMenu()->actions())
            if (a->isChecked())
                out << a->text();
        return out;
    }
    QAction *resolution(const QString &text) const
    {
        for (QAction *a : resolutionMenu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Waits for live frames and then for the status text.
    bool waitForStatus(const QString &text, int ms = kPatience) const
    {
        // Requires both a frame and the text, so a status left over with no frames shown does not
        // pass; false once `ms` runs out.
        return waitUntil([&] { return hasFrame() && status() == text; }, ms);
    }
    // Pure red pixels in the top-left corner of the live view, where the stamp goes.
    int redPixelsTopLeft() const
    {
        // Grabs the label as rendered, then scans at most 120 by 20 pixels, clipped to the image.
        // A 640x480 grab gives 2400 pixels checked, each counted when red > 150 and green and blue
        // < 80.
        const QImage grab = frameLabel()->grab().toImage();
        int count = 0;
        for (int y = 0; y < 20 && y < grab.height(); ++y)
            for (int x = 0; x < 120 && x < grab.width(); ++x) {
                const QColor c = grab.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                    ++count;
            }
        return count;
    }
};

// The singleton outlives each window, so without this baseline a test would see the size, type and
// stamp flags left by the one before.
void resetSettings()
{
    GlobelSettings *s = GlobelSettings::instance();
    s->videoSize = QSize(320, 240);
    s->lastDeviceType = 0;
    s->showDateTime = false;
    s->showCrossing = true;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noMicroscopeShowsNotice();
    void connectsEachModel_data();
    void connectsEachModel();
    void resolutionChange();
    void resolutionBeforeMicroscopeDoesNothing();
    void dateTimeStamp();
    void storedStampAppliedOnConnect();
    void crossingAndFullScreen();
    void closeSavesSettings();
    void teardownOrder();
    void teardownAfterFailedOpen();
    void repeatedTeardownNeverHangs();
    void unwritableListsAtTheEnd_data();
    void unwritableListsAtTheEnd();
    void entryAfterCloseIsWrittenAtTheEnd();

private:
    // Handed to the device list as its sysfs root; as a member it stays valid for every test of
    // the run.
    QTemporaryDir sysfs;
    // Holds the shared test video; `missing.avi` is only ever a path inside it and is never
    // written.
    QTemporaryDir media;
    QString videoFile;
};

void TestMainWindow::initTestCase()
{
    // No real camera of this machine takes part.
    VideoDeviceList::setSysfsRoot(sysfs.path());
    // Written once and reused by the stamp and gallery-list tests; an empty path means writing
    // failed.
    videoFile = writeTestVideo(media.filePath(QStringLiteral("plain.avi")), 640, 480, 30);
    QVERIFY(!videoFile.isEmpty());
}

void TestMainWindow::init()
{
    resetSettings();
}

void TestMainWindow::cleanup()
{
    // A data folder made a plain file by a test.
    const QString folder = PhotoView::dataFolder();
    // Only a plain file is removed; a data folder that is a directory stays for the next test.
    if (QFileInfo(folder).isFile())
        QFile::remove(folder);
}

void TestMainWindow::noMicroscopeShowsNotice()
{
    SimCameraEnv::disable();
    // A nonzero stored type, so the check below shows it put back to 0 once no device is found.
    GlobelSettings::instance()->lastDeviceType = 3;
    Window win;
    // Right after construction there is no notice and the capture actions are on; both change only
    // after the device poll.
    QVERIFY(!win.notice());
    QVERIFY(win.action("actionPhoto")->isEnabled());
    QVERIFY(win.action("actionVideo")->isEnabled());
    QVERIFY(win.action("actionTimer")->isEnabled());

    QVERIFY(waitUntil([&] { return win.notice() && win.notice()->isVisible(); }, kPatience));
    QLabel *notice = win.notice();
    QCOMPARE(notice->text(), QStringLiteral("No device detected, please connect your Microscope directly to your PC USB port!"));
    const QSize frame = win.frameLabel()->size();
    // Centred with integer division: a 640x480 frame and a 400x20 notice give (120, 230).
    QCOMPARE(notice->pos(), QPoint((frame.width() - notice->width()) / 2, (frame.height() - notice->height()) / 2));
    QVERIFY(!win.action("actionPhoto")->isEnabled());
    QVERIFY(!win.action("actionVideo")->isEnabled());
    QVERIFY(!win.action("actionTimer")->isEnabled());
    QCOMPARE(GlobelSettings::instance()->lastDeviceType, 0);
    QCOMPARE(win.visibleResolutions(), (QStringList{"640*480", "1280*720", "1920*1080"}));
}

void TestMainWindow::connectsEachModel_data()
{
    // `sizes` empty leaves the simulator's own sizes; `stored` and `storedType` are the settings
    // before start; `type`, `delivered` and `visible` are what the window must end with.
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("sizes");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("delivered");
    QTest::addColumn<QStringList>("visible");

    const QStringList type1{"1280*1024", "1920*1080", "2048*1536", "2320*1744", "2592*1944"};
    const QStringList type4{"640*480", "1280*720", "1920*1080"};
    // From the 320x240 baseline, type 1 settles on 1280*1024, the first size of its list.
    QTest::newRow("type 1, first start") << QByteArray("VID_0C45&PID_6366") << QByteArray() << QSize(320, 240) << 0
                                         << 1 << "1280*1024" << type1;
    QTest::newRow("type 1, stored size kept") << QByteArray("VID_0C45&PID_6366") << QByteArray() << QSize(2048, 1536)
                                              << 1 << 1 << "2048*1536" << type1;
    QTest::newRow("type 4, 1920*1080 kept") << QByteArray("VID_735F&PID_2205") << QByteArray() << QSize(1920, 1080) << 4
                                            << 4 << "1920*1080" << type4;
    // A stored width below 1280 asks for 1280 x 1024, which this model answers with 1280 x 720.
    QTest::newRow("type 4, 640*480 not kept") << QByteArray("VID_735F&PID_2205") << QByteArray() << QSize(640, 480)
                                              << 4 << 4 << "1280*720" << type4;
    // The stored type differs from the model's, so the stored 1920x1080 is not used and the
    // model's 1280*960 is chosen.
    QTest::newRow("type 5, other type before") << QByteArray("VID_0C45&PID_6368") << QByteArray() << QSize(1920, 1080)
                                               << 0 << 5 << "1280*960"
                                               << QStringList{"640*480", "1280*720", "1280*960"};
    QTest::newRow("type 6") << QByteArray("VID_0603&PID_8612") << QByteArray() << QSize(320, 240) << 0 << 6
                            << "1280*720" << type4;
    // Same model string as the next row: only the size list differs, and that choice between type
    // 3 and type 2 comes from whether 1280 x 1024 is offered.
    QTest::newRow("type 3, lists 1280x1024") << QByteArray("VID_0C45&PID_62C0") << QByteArray() << QSize(320, 240) << 0
                                             << 3 << "1280*1024"
                                             << QStringList{"640*480", "1280*720", "1280*1024"};
    // Without 1280 x 1024 among its sizes the probe fails too.
    QTest::newRow("type 2, probe fails") << QByteArray("VID_0C45&PID_62C0") << QByteArray("640x480,1280x720")
                                         << QSize(320, 240) << 0 << 2 << "1280*720" << type4;
}

void TestMainWindow::connectsEachModel()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, sizes);
    QFETCH(QSize, stored);
    QFETCH(int, storedType);
    QFETCH(int, type);
    QFETCH(QString, delivered);
    QFETCH(QStringList, visible);

    SimCameraEnv sim("pattern", model, sizes);
    GlobelSettings::instance()->videoSize = stored;
    GlobelSettings::instance()->lastDeviceType = storedType;
    Window win;
    // On a timeout the message shows the status actually reached.
    QVERIFY2(win.waitForStatus(delivered), qPrintable(win.status()));
    QCOMPARE(GlobelSettings::instance()->lastDeviceType, type);
    QCOMPARE(win.visibleResolutions(), visible);
    QCOMPARE(win.checkedResolutions(), QStringList{delivered});
    // For example "1280*720" splits into 1280 and 720, which must match the stored video size.
    const QStringList wh = delivered.split('*');
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(wh[0].toInt(), wh[1].toInt()));
    QVERIFY(!win.notice() || !win.notice()->isVisible());
    QVERIFY(win.action("actionPhoto")->isEnabled());
    // The shown pixmap has the delivered size, so frames are not rescaled for display.
    QCOMPARE(win.frameLabel()->pixmap(Qt::ReturnByValue).size(), GlobelSettings::instance()->videoSize);
}

void TestMainWindow::resolutionChange()
{
    SimCameraEnv sim("pattern");
    Window win;
    // With the default pattern and the 320x240 baseline, the first connect lands on 1280*1024.
    QVERIFY(win.waitForStatus("1280*1024"));
    // Status, menu check and settings all change within `trigger`, before any frame of the new
    // size; the wait below covers the frames.
    win.resolution("1920*1080")->trigger();
    QCOMPARE(win.status(), QStringLiteral("1920*1080"));
    QCOMPARE(win.checkedResolutions(), QStringList{"1920*1080"});
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(1920, 1080));
    // Frames of the new size arrive and keep the status.
    QVERIFY(waitUntil([&] { return win.frameLabel()->pixmap(Qt::ReturnByValue).width() == 1920; }, kPatience));
    QCOMPARE(win.status(), QStringLiteral("1920*1080"));
}

void TestMainWindow::resolutionBeforeMicroscopeDoesNothing()
{
    SimCameraEnv sim("pattern");
    GlobelSettings::instance()->videoSize = QSize(1280, 1024);
    Window win;
    // Triggered while no microscope is known: status, pixmap and stored size must stay as they
    // were, and the normal connect follows.
    win.resolution("2592*1944")->trigger(); // before the first poll
    QCOMPARE(win.status(), QString());
    QVERIFY(win.frameLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(1280, 1024));
    QVERIFY(win.waitForStatus("1280*1024"));
}

void TestMainWindow::dateTimeStamp()
{
    // The recorded video as the source, with only 640x480 offered, gives a fixed picture to count
    // red pixels in.
    SimCameraEnv sim(videoFile.toLocal8Bit(), "VID_735F&PID_2205", "640x480");
    Window win;
    QVERIFY(win.waitForStatus("640*480"));
    // 300 ms of frames with the stamp off must leave the corner free of pure red.
    QTest::qWait(300);
    QCOMPARE(win.redPixelsTopLeft(), 0);

    win.action("actionON")->trigger();
    QVERIFY(GlobelSettings::instance()->showDateTime);
    // More than 30 red pixels counts as the stamp being drawn.
    QVERIFY(waitUntil([&] { return win.redPixelsTopLeft() > 30; }, kPatience));

    win.action("actionOff")->trigger();
    QVERIFY(!win.action("actionON")->isChecked());
    QVERIFY(!GlobelSettings::instance()->showDateTime);
    QVERIFY(waitUntil([&] { return win.redPixelsTopLeft() == 0; }, kPatience));
}

void TestMainWindow::storedStampAppliedOnConnect()
{
    SimCameraEnv sim(videoFile.toLocal8Bit(), "VID_735F&PID_2205", "640x480");
    GlobelSettings::instance()->showDateTime = true;
    Window win;
    // The stored stamp setting is shown in the menu only once the microscope has connected.
    QVERIFY(!win.action("actionON")->isChecked());
    QVERIFY(win.waitForStatus("640*480"));
    QVERIFY(win.action("actionON")->isChecked());
    QVERIFY(waitUntil([&] { return win.redPixelsTopLeft() > 30; }, kPatience));
}

void TestMainWindow::crossingAndFullScreen()
{
    SimCameraEnv sim("pattern");
    GlobelSettings::instance()->showCrossing = false;
    Window win;
    FrameLabel *label = win.frameLabel();
    QVERIFY(!label->showCrossing);
    // The crossing menu starts from the stored false value.
    QVERIFY(win.action("actionOff_2")->isChecked());
    win.action("actionDisplay_crossing")->trigger();
    QVERIFY(label->showCrossing);
    QVERIFY(GlobelSettings::instance()->showCrossing);
    win.action("actionOff_2")->trigger();
    QVERIFY(!label->showCrossing);
    QVERIFY(!GlobelSettings::instance()->showCrossing);

    QAction *fullScreen = win.action("actionFullscreen_mode");
    // Esc outside full screen changes nothing.
    QTest::keyClick(label, Qt::Key_Escape);
    QVERIFY(!fullScreen->isChecked());

    fullScreen->trigger();
    QVERIFY(fullScreen->isChecked());
    // For full screen the label becomes its own top-level window; the full-screen state itself may
    // come later, hence the wait.
    QVERIFY(label->isWindow());
    QVERIFY(waitUntil([&] { return label->isFullScreen(); }, kPatience));
    QTest::keyClick(label, Qt::Key_Escape);
    QVERIFY(!fullScreen->isChecked());
    QVERIFY(!label->isWindow());

    QTest::mouseDClick(label, Qt::LeftButton);
    QVERIFY(fullScreen->isChecked());
    QVERIFY(label->isWindow());
    QTest::mouseDClick(label, Qt::LeftButton);
    QVERIFY(!fullScreen->isChecked());
    QVERIFY(!label->isWindow());
    // Leaving full screen clears the label's picture.
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull()); // empty until the next frame
}

void TestMainWindow::closeSavesSettings()
{
    // Closing during a recording: the settings are on disk before the stop is asked for.
    SimCameraEnv sim("pattern", "", "640x480");
    QTemporaryDir videos;
    GlobelSettings::instance()->videoDir = videos.path();
    Window win;
    QVERIFY(win.waitForFrame(kPatience));
    // Checking the action starts a recording; the blink below shows it is running.
    win.action("actionVideo")->setChecked(true);
    QVERIFY(waitUntil([&] { return win.blinkRunning(); }, kPatience));

    // Changed only after the recording started, so only the close can have put this value on disk.
    GlobelSettings::instance()->stillSize = QSize(11, 22);
    QSize storedAtStop;
    // Runs when `stopCapture` is emitted during `close`, reading what is on disk at that moment.
    connect(win.w.get(), &MainWindow::stopCapture, this, [&] {
        QSettings store(QCoreApplication::applicationName(), QStringLiteral("Settings"));
        storedAtStop = store.value(QStringLiteral("StillSize")).toSize();
    });
    win.w->close();
    QCOMPARE(storedAtStop, QSize(11, 22));
    QSettings store(QCoreApplication::applicationName(), QStringLiteral("Settings"));
    // The size saved is the one delivered, not the 320x240 baseline.
    QCOMPARE(store.value(QStringLiteral("VideoSize")).toSize(), QSize(640, 480));
}

void TestMainWindow::teardownOrder()
{
    SimCameraEnv sim("pattern", "", "640x480");
    Window win;
    QVERIFY(win.waitForStatus("640*480"));
    // Started after the connect, so only the teardown's lines are captured.
    LogCapture log;
    win.w.reset();
    const QStringList expected{"About to stop processing thread...", "Stopping processing thread...",
                               "Processing thread successfully stopped.", "About to stop capture thread...",
                               "Stopping capture thread...", "Capture thread successfully stopped."};
    const QStringList lines = log.messages();
    // Each expected line is searched for after the previous one's index; a missing line gives -1
    // and fails the check.
    int at = -1;
    for (const QString &line : expected) {
        const int next = lines.indexOf(line, at + 1);
        QVERIFY2(next > at, qPrintable(line + " out of order in: " + lines.join(" | ")));
        at = next;
    }
    // Only one of the two lines is logged; `max` picks the index of the one found, since the other
    // is -1.
    const int cleared = std::max(lines.indexOf("Image buffer successfully cleared."),
                                 lines.indexOf("WARNING: Could not clear image buffer: already empty."));
    QVERIFY(cleared > at);
    // The camera is disconnected only after the buffer is dealt with.
    QVERIFY(lines.indexOf("Camera successfully disconnected.") > cleared);
}

void TestMainWindow::teardownAfterFailedOpen()
{
    // The microscope is listed, but its camera does not open.
    SimCameraEnv sim(QFile::encodeName(media.filePath(QStringLiteral("missing.avi"))));
    LogCapture log;
    Window win;
    // The logged zero size marks the failed open.
    QVERIFY(log.waitFor("width= 0 ,height= 0", kPatience));
    QTest::qWait(1700); // the next poll ends the polling
    QCOMPARE(win.status(), QString());
    QVERIFY(win.action("actionPhoto")->isEnabled());
    QVERIFY(!win.notice() || !win.notice()->isVisible());
    win.w.reset();
    // With the camera never open, teardown finds an empty buffer and stops no threads.
    QVERIFY(log.contains("WARNING: Could not clear image buffer: already empty."));
    QVERIFY(!log.contains("Camera successfully disconnected."));
    QVERIFY(!log.contains("About to stop processing thread..."));
}

void TestMainWindow::repeatedTeardownNeverHangs()
{
    SimCameraEnv sim("pattern", "", "640x480");
    // Waits of 0, 20, 40, 60, 80 and 100 ms over six rounds.
    for (int i = 0; i < 6; ++i) {
        Window win;
        QVERIFY(win.waitForStatus("640*480"));
        // Leave the pipeline running a varying while, so that the buffer is found full,
        // partly filled or empty.
        QTest::qWait(20 * i);
        LogCapture log;
        win.w.reset();
        // Each teardown gets as far as stopping the capture thread; a hang would run into the wait
        // limit instead.
        QVERIFY(log.contains("Capture thread successfully stopped."));
    }
}

void TestMainWindow::unwritableListsAtTheEnd_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("folderIsFile");
    // Each mix of a closed window or not, with either a plain file blocking the folder or a size
    // limit cutting the lists.
    QTest::newRow("closed, data folder a plain file") << true << true;
    QTest::newRow("closed, lists cut short") << true << false;
    QTest::newRow("not closed, data folder a plain file") << false << true;
    QTest::newRow("not closed, lists cut short") << false << false;
}

// The galleries' lists cannot be written at the end of the run: each gallery says so once, in a
// message box over the window while it closes, or in the log when the window goes without being
// closed; the old lists stay as they were and nothing crashes.
void TestMainWindow::unwritableListsAtTheEnd()
{
    QFETCH(bool, closed);
    QFETCH(bool, folderIsFile);
    SimCameraEnv::disable();
    const QString folder = PhotoView::dataFolder();
    // Removed first so that only this test's entries are on disk.
    QDir(folder).removeRecursively();
    QMap<QString, QByteArray> old;
    if (folderIsFile) {
        QVERIFY(writeFileBytes(folder, "in the way"));
    } else {
        // Lists of one entry each, which a limit below their size cuts short.
        for (const QString name : {"PhotolistView", "VideolistView"}) {
            // A gallery with a list's object name writes that list when an entry is added; the
            // bytes read below depend on it.
            PhotoView gallery(nullptr);
            gallery.setObjectName(name);
            gallery.addMediaFile(videoFile);
        }
        for (const QString name : {"PhotolistView", "VideolistView"})
            old[name] = readFileBytes(folder + '/' + name + ".db");
        // More than 16 bytes each, so the limit of 16 set below cuts both.
        QVERIFY(old.first().size() > 16 && old.last().size() > 16);
    }

    Window win;
    // The window loads the one entry when the lists exist, and none when the folder is a file.
    QCOMPARE(Window::rows(win.photoGallery()), folderIsFile ? 0 : 1);
    BoxWatcher watcher;
    ModalCloser closer;
    LogCapture log;
    // Set only after the window has loaded its lists, and lifted after teardown, so only the
    // writes at the end run into it.
    std::optional<FileSizeLimit> cap;
    if (!folderIsFile)
        cap.emplace(16);
    if (closed) {
        win.w->close();
        // One warning box per list, photo list first, each shown while the window is still up.
        QCOMPARE(watcher.boxes.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QString list = folder + '/' + (i == 0 ? "PhotolistView" : "VideolistView") + ".db";
            QVERIFY2(watcher.boxes[i].text.startsWith("Cannot write file " + list + ": "),
                     qPrintable(watcher.boxes[i].text));
            QCOMPARE(watcher.boxes[i].icon, QMessageBox::Warning);
            QVERIFY(watcher.boxes[i].overShownWindow);
        }
    }
    win.w.reset();
    cap.reset();

    // Teardown adds no box: a closed window reported at the close, and an unclosed one reports in
    // the log.
    QCOMPARE(watcher.boxes.size(), closed ? 2 : 0);
    const QStringList logged = listWriteWarnings(log);
    QCOMPARE(logged.size(), closed ? 0 : 2);
    for (const QString &line : logged)
        QVERIFY2(line.startsWith("Cannot write file " + folder + '/'), qPrintable(line));
    if (folderIsFile) {
        QCOMPARE(readFileBytes(folder), QByteArray("in the way"));
    } else {
        for (const QString name : {"PhotolistView", "VideolistView"})
            QCOMPARE(readFileBytes(folder + '/' + name + ".db"), old[name]);
        // `Hidden` is included so any leftover temporary copy would show up; only the two lists
        // may remain.
        QCOMPARE(QDir(folder).entryList({"*.db*"}, QDir::Files | QDir::Hidden),
                 (QStringList{"PhotolistView.db", "VideolistView.db"}));
    }
}

// An entry that comes after the close (a recording whose end the teardown lists) reaches its
// list at the end; a list that did not change since the close is not written again.
void TestMainWindow::entryAfterCloseIsWrittenAtTheEnd()
{
    SimCameraEnv::disable();
    const QString folder = PhotoView::dataFolder();
    QDir(folder).removeRecursively();
    ModalCloser closer;
    Window win;
    win.w->close();
    const QString photoList = folder + "/PhotolistView.db";
    // The close writes the empty photo list as four zero bytes.
    QCOMPARE(readFileBytes(photoList), QByteArray(4, '\0'));
    // Overwritten after the close, so a second write of the unchanged list at teardown would show
    // up here.
    QVERIFY(writeFileBytes(photoList, "written at the close"));
    win.videoGallery()->addMediaFile(videoFile);
    win.w.reset();

    QCOMPARE(readFileBytes(photoList), QByteArray("written at the close"));
    PhotoView videos(nullptr);
    videos.setObjectName("VideolistView");
    // Read back through a fresh gallery with the video list's name, which must hold the entry
    // added after the close.
    videos.loadList();
    QCOMPARE(listedPaths(videos), QStringList{videoFile});
    // No modal box came up, so all writes succeeded.
    QCOMPARE(closer.closed(), 0);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
