#include "globelsettings.h"
#include "logcapture.h"
#include "simcamera.h"
#include "startup.h"
#include "tst_capturewindow.h"
#include "videodevicelist.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// The bound of every wait.  It only catches a hang: a slow 2-core machine under AddressSanitizer
// takes many times the usual time, and a hang still fails by name well inside CTest's limit.
const int kPatience = 60000;

// Answers the folder dialog that opens: cancels it (empty answer) or picks the folder given,
// and notes how it was asked.
class FolderAnswer : public QObject
{
public:
    explicit FolderAnswer(const QString &answer)
        : answer(answer)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == seen)
                return;
            seen = dialog;
            caption = dialog->windowTitle();
            startFolder = dialog->directory().absolutePath();
            dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
            if (this->answer.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(this->answer);
            static_cast<QDialog *>(dialog)->accept();
        });
        timer.start();
    }

    QString answer;
    QString caption;
    QString startFolder;
    bool dirsOnly = false;

private:
    QTimer timer;
    QPointer<QFileDialog> seen;
};

// Receives the addresses handed to the desktop's default handler, which launches nothing.
class Desktop : public QObject
{
    Q_OBJECT
public:
    Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// The window with what the hover tests look at.
struct Window : CaptureWindow
{
    QLabel *statusLabel() const { return w->statusBar()->findChildren<QLabel *>().value(0); }
    QString status() const { return statusLabel() ? statusLabel()->text() : QString(); }
    // The preview is the only label over the live view with a picture.
    QLabel *preview() const
    {
        for (QLabel *label : frameLabel()->findChildren<QLabel *>())
            if (!label->text().startsWith(QLatin1String("No device")))
                return label;
        return nullptr;
    }
    bool previewShown() const { return preview() && preview()->isVisible(); }
    // The simulated microscope's frames are on show, with their size in the status bar.
    bool waitForLive() const
    {
        return waitUntil([this] { return hasFrame() && status() == QLatin1String("640*480"); }, kPatience);
    }
    // The pointer comes to rest on an entry of the gallery (a little off its centre), then
    // leaves the gallery.
    void hover(PhotoView *gallery, int row, const QPoint &offset = QPoint()) const
    {
        const QRect item = gallery->visualRect(entries(gallery)->index(row, 0));
        QTest::mouseMove(gallery->viewport(), item.center() + offset);
    }
    void leave(PhotoView *gallery) const
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(gallery, &leave);
    }
};

QString writePicture(const QString &path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(path, "JPG") ? path : QString();
}

} // namespace

class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderDialogs_data();
    void folderDialogs();
    void aboutBox_data();
    void aboutBox();
    void manualAddress();
    void manualAddressInOddFolder();
    void missingManualSaysSo();
    void hoverPreviewWithoutCamera();
    void hoverLoadsOncePerEntry();
    void hoverDeletedPhoto();
    void hoverPreviewWithCamera();
    void hoverAfterCameraFailedToOpen();
    void hoverVideoShowsNothing();

private:
    QTemporaryDir sysfs;
    QTemporaryDir media;
    std::unique_ptr<QTemporaryDir> folders;
};

void TestMainWindowCommands::initTestCase()
{
    initResources();
    VideoDeviceList::setSysfsRoot(sysfs.path());
    QVERIFY(media.isValid());
}

void TestMainWindowCommands::init()
{
    SimCameraEnv::disable();
    folders = useFreshFolders();
    QDir(PhotoView::dataFolder()).removeRecursively();
    GlobelSettings *s = GlobelSettings::instance();
    s->appName.clear();
    s->version.clear();
    s->copyright.clear();
    s->videoSize = QSize(320, 240);
    // A move to where the pointer already is makes no event; the windows of one test after
    // another stand in the same place, so each test's first hover must not find the pointer
    // already resting where the previous test left it.
    QCursor::setPos(QPoint(0, 0));
}

void TestMainWindowCommands::cleanup()
{
    QFile::remove(QCoreApplication::applicationDirPath() + "/Manual.pdf");
}

void TestMainWindowCommands::folderDialogs_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("choose");
    QTest::newRow("photo folder chosen") << QByteArray("actionPhotos_Directory") << true << true;
    QTest::newRow("photo folder cancelled") << QByteArray("actionPhotos_Directory") << true << false;
    QTest::newRow("video folder chosen") << QByteArray("actionVideos_Directory") << false << true;
    QTest::newRow("video folder cancelled") << QByteArray("actionVideos_Directory") << false << false;
}

void TestMainWindowCommands::folderDialogs()
{
    QFETCH(QByteArray, action);
    QFETCH(bool, photo);
    QFETCH(bool, choose);
    GlobelSettings *s = GlobelSettings::instance();
    QString &folder = photo ? s->photoDir : s->videoDir;
    QVERIFY(QDir().mkpath(folder));
    const QString before = folder;
    const QString other = folders->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(other));

    Window win;
    LogCapture log;
    FolderAnswer answer(choose ? other : QString());
    win.action(action.constData())->trigger();

    QCOMPARE(answer.caption, QString(photo ? "Photo" : "Video"));
    QCOMPARE(answer.startFolder, before);
    QVERIFY(answer.dirsOnly);
    QCOMPARE(folder, choose ? other : before);
    QVERIFY(log.contains(QString(photo ? "Photo dir = " : "Video dir = ") + before));
    // The other folder is not touched.
    QCOMPARE(photo ? s->videoDir : s->photoDir, folders->filePath(QString(photo ? "videos" : "photos")));
}

void TestMainWindowCommands::aboutBox_data()
{
    QTest::addColumn<QByteArray>("branding");
    QTest::addColumn<QString>("text");
    QTest::newRow("no branding file") << QByteArray() << "<h4>Vistrel Plus</h4><p>Version 2.4.1</p>";
    QTest::newRow("name only") << QByteArray("[settings]\nAppname=Microscopia\n")
                               << "<h4>Microscopia</h4><p>Version 2.4.1</p>";
    QTest::newRow("full branding")
        << QByteArray("[settings]\nAppname=Microscopia\nVersion=3.0\nCopyright=ACME Optics\nCopyright2=2024\n")
        << "<h4>Microscopia</h4><p>Version 3.0</p>ACME Optics,2024";
}

void TestMainWindowCommands::aboutBox()
{
    QFETCH(QByteArray, branding);
    if (!branding.isEmpty()) {
        // The values as the settings read them from a branding file.
        const QString ini = folders->filePath(QStringLiteral("settings.ini"));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(branding);
        file.close();
        GlobelSettings read(folders->filePath(QStringLiteral("store.ini")), ini);
        GlobelSettings *s = GlobelSettings::instance();
        s->appName = read.appName;
        s->version = read.version;
        s->copyright = read.copyright;
    }
    Window win;
    BoxWatcher boxes;
    ModalCloser closer;
    win.action("actionAbout_us")->trigger();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("About us..."));
    QTEST(boxes.boxes.first().text, "text");
}

void TestMainWindowCommands::manualAddress()
{
    const QString path = QCoreApplication::applicationDirPath() + "/Manual.pdf";
    QFile manual(path);
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.write("%PDF-1.4\n");
    manual.close();

    Window win;
    Desktop desktop;
    BoxWatcher boxes;
    ModalCloser closer;
    // The entry is hidden in the menu; its action still works.
    QVERIFY(!win.action("actionManual")->isVisible());
    win.action("actionManual")->trigger();
    QCOMPARE(desktop.opened.size(), 1);
    const QUrl url = desktop.opened.first();
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
    QCOMPARE(url, QUrl::fromLocalFile(path));
    QVERIFY(boxes.boxes.isEmpty());
}

void TestMainWindowCommands::manualAddressInOddFolder()
{
    // Characters that an address reads as a fragment, a query or an escape, in the folder's name:
    // this program, copied there, opens its manual from there.
    QTemporaryDir root;
    const QString odd = root.filePath(QStringLiteral("Vistrel #2 ?x=1 %41 100%"));
    QVERIFY(QDir().mkpath(odd));
    const QString program = odd + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, {QStringLiteral("manualAddress")});
    QVERIFY(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : TestMainWindowCommands::manualAddress()"), output.constData());
}

void TestMainWindowCommands::missingManualSaysSo()
{
    const QString path = QCoreApplication::applicationDirPath() + "/Manual.pdf";
    QVERIFY(!QFile::exists(path));
    Window win;
    Desktop desktop;
    BoxWatcher boxes;
    ModalCloser closer;
    win.action("actionManual")->trigger();
    QVERIFY(desktop.opened.isEmpty());
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Manual"));
    QVERIFY2(boxes.boxes.first().text.contains(path), qPrintable(boxes.boxes.first().text));
}

void TestMainWindowCommands::hoverPreviewWithoutCamera()
{
    const QString photo = writePicture(media.filePath(QStringLiteral("wide.jpg")), 400, 300);
    QVERIFY(!photo.isEmpty());
    Window win;
    win.photoGallery()->addMediaFile(photo);

    win.hover(win.photoGallery(), 0);
    QVERIFY(win.previewShown());
    QLabel *preview = win.preview();
    // It covers the live view and shows the picture's own size.
    QCOMPARE(preview->geometry(), win.frameLabel()->rect());
    QCOMPARE(preview->toolTip(), QStringLiteral("400*300"));
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(400, 300));
    QCOMPARE(win.status(), QStringLiteral("400*300"));

    win.leave(win.photoGallery());
    QVERIFY(!preview->isVisible());
    QCOMPARE(preview->size(), QSize(0, 0));
    QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());
    // Without a camera there is no size to go back to: the status and the stored size stay.
    QCOMPARE(win.status(), QStringLiteral("400*300"));
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(320, 240));
}

// The pointer moving about one entry shows the picture read when it came onto the entry; the
// file is read again only when the pointer comes onto an entry anew.
void TestMainWindowCommands::hoverLoadsOncePerEntry()
{
    const QString first = writePicture(media.filePath(QStringLiteral("first.jpg")), 400, 300);
    const QString second = writePicture(media.filePath(QStringLiteral("second.jpg")), 200, 100);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    Window win;
    win.photoGallery()->addMediaFile(first);
    win.photoGallery()->addMediaFile(second);

    win.hover(win.photoGallery(), 0);
    QCOMPARE(win.preview()->toolTip(), QStringLiteral("400*300"));
    // Replaced on disk while the pointer rests on it: each move would show the new picture if
    // it read the file again.
    QVERIFY(writePicture(first, 120, 90) == first);
    for (int step = 1; step <= 5; ++step) {
        win.hover(win.photoGallery(), 0, QPoint(step, -step));
        QCOMPARE(win.preview()->toolTip(), QStringLiteral("400*300"));
        QCOMPARE(win.preview()->pixmap(Qt::ReturnByValue).size(), QSize(400, 300));
        QCOMPARE(win.status(), QStringLiteral("400*300"));
    }

    win.hover(win.photoGallery(), 1);
    QCOMPARE(win.preview()->toolTip(), QStringLiteral("200*100"));
    win.hover(win.photoGallery(), 0);
    QCOMPARE(win.preview()->toolTip(), QStringLiteral("120*90"));
    QCOMPARE(win.preview()->pixmap(Qt::ReturnByValue).size(), QSize(120, 90));
    win.leave(win.photoGallery());
    QVERIFY(!win.previewShown());
    // Elsewhere on the entry: a move to where the pointer already is makes no event.
    win.hover(win.photoGallery(), 0, QPoint(-3, 3));
    QVERIFY(win.previewShown());
    QCOMPARE(win.preview()->pixmap(Qt::ReturnByValue).size(), QSize(120, 90));
}

void TestMainWindowCommands::hoverDeletedPhoto()
{
    SimCameraEnv sim("pattern", "", "640x480");
    const QString photo = writePicture(media.filePath(QStringLiteral("gone.jpg")), 200, 100);
    Window win;
    QVERIFY(win.waitForLive());
    win.photoGallery()->addMediaFile(photo);
    QVERIFY(QFile::remove(photo));

    win.hover(win.photoGallery(), 0);
    QVERIFY(!win.previewShown());
    QCOMPARE(win.status(), QStringLiteral("640*480"));
    // While the pointer rests there the live frames leave the status text alone...
    win.statusLabel()->setText(QStringLiteral("marker"));
    QTest::qWait(300);
    QCOMPARE(win.status(), QStringLiteral("marker"));
    // ...and once it has left they show their size again.
    win.leave(win.photoGallery());
    QVERIFY(waitUntil([&] { return win.status() == QLatin1String("640*480"); }, kPatience));
}

void TestMainWindowCommands::hoverPreviewWithCamera()
{
    SimCameraEnv sim("pattern", "", "640x480");
    const QString photo = writePicture(media.filePath(QStringLiteral("small.jpg")), 320, 200);
    Window win;
    QVERIFY(win.waitForLive());
    win.photoGallery()->addMediaFile(photo);
    GlobelSettings::instance()->videoSize = QSize(1, 1);

    win.hover(win.photoGallery(), 0);
    QVERIFY(win.previewShown());
    QCOMPARE(win.status(), QStringLiteral("320*200"));
    // Frames keep coming; the picture's size stays in the status bar.
    QTest::qWait(300);
    QCOMPARE(win.status(), QStringLiteral("320*200"));

    win.leave(win.photoGallery());
    QVERIFY(!win.previewShown());
    QCOMPARE(win.status(), QStringLiteral("640*480"));
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(640, 480));
    QVERIFY(win.action("action640_480")->isChecked());

    // Leaving again, with no preview up, changes nothing.
    GlobelSettings::instance()->videoSize = QSize(1, 1);
    win.leave(win.photoGallery());
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(1, 1));
}

void TestMainWindowCommands::hoverAfterCameraFailedToOpen()
{
    // The microscope is listed, but its camera does not open: the controller has no size.
    SimCameraEnv sim(QFile::encodeName(media.filePath(QStringLiteral("missing.avi"))));
    LogCapture log;
    const QString photo = writePicture(media.filePath(QStringLiteral("other.jpg")), 300, 200);
    Window win;
    QVERIFY(log.waitFor("width= 0 ,height= 0", kPatience));
    win.photoGallery()->addMediaFile(photo);

    win.hover(win.photoGallery(), 0);
    QVERIFY(win.previewShown());
    win.leave(win.photoGallery());
    QVERIFY(!win.previewShown());
    QCOMPARE(win.status(), QStringLiteral("300*200"));
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(320, 240));
}

void TestMainWindowCommands::hoverVideoShowsNothing()
{
    SimCameraEnv sim("pattern", "", "640x480");
    const QString video = writeTestVideo(media.filePath(QStringLiteral("clip.avi")), 320, 240, 5);
    QVERIFY(writePicture(media.filePath(QStringLiteral("clip.jpg")), 320, 240) != QString());
    Window win;
    QVERIFY(win.waitForLive());
    win.w->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    win.videoGallery()->addMediaFile(video);

    win.hover(win.videoGallery(), 0);
    QVERIFY(!win.previewShown());
    win.statusLabel()->setText(QStringLiteral("marker"));
    // The frames own the status text as before.
    QVERIFY(waitUntil([&] { return win.status() == QLatin1String("640*480"); }, kPatience));
}

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
