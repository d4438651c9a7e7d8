#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "capturethread.h"
#include "controller.h"
#include "devicelookup.h"
#include "framelabel.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mytimer.h"
#include "photoview.h"
#include "pictureresolution.h"
#include "processingsettings.h"
#include "processingthread.h"
#include "safefile.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>

#include <memory>

#include <opencv2/imgcodecs.hpp>

namespace {

// File names of photos and recordings: the moment of capture, to the millisecond.
const char *const kStampPattern = "yyMMddhhmmsszzz";

const char *const kVideoIcon = ":/new/res/32/video-camera.png";
const char *const kVideoBlinkIcon = ":/new/res/32/video-camera1.png";

// The capture magnification in the field, committed or only typed: 0 for none.  A number that a
// JPEG photo cannot hold gives none as well, and the reason in *refusal.
float fieldMagnification(const QString &text, QString *refusal)
{
    bool ok = false;
    const float m = text.toFloat(&ok);
    if (!ok || (qIsFinite(m) && m < 1.0f))
        return 0.0f;
    if (!PictureResolution::canStore(m, "jpeg", refusal))
        return 0.0f;
    return m;
}

// Width and height from a Resolution entry's text such as "1280*1024" or "3072*2304 (7M)".
bool parseResolutionText(const QString &text, int *width, int *height)
{
    const int star = text.indexOf(QLatin1Char('*'));
    if (star <= 0)
        return false;
    QString rest = text.mid(star + 1);
    const int blank = rest.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        rest.truncate(blank);
    *width = text.left(star).toInt();
    *height = rest.toInt();
    return true;
}

// Bytes in MiB, rounded down to a tenth, without a trailing ".0": "9.8", "25".  Rounded down,
// a free space never shows as more than it is, nor a need as more than it is.
QString mebibytes(qint64 bytes)
{
    const qint64 tenths = qMax<qint64>(bytes, 0) * 10 / (1024 * 1024);
    const QString whole = QString::number(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + QLatin1Char('.') + QString::number(tenths % 10);
}

// A language entry's translation file: the executable's folder and the locale in its status tip,
// without suffix, so that the translator's own suffix and fallback search apply.
QString translationFile(const QAction *entry)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + entry->statusTip();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    // C2
    showCrossing = GlobelSettings::instance()->showCrossing;
    // C3, C4
    ui->setupUi(this);
    initWindow();
    // C5
    ui->PhotolistView->loadList();
    ui->VideolistView->loadList();
    // C6
    connect(ui->actionAbout_us, SIGNAL(triggered()), this, SLOT(about()));
    connect(ui->menuPreview_Size, SIGNAL(triggered(QAction*)), this, SLOT(doPreviewSize(QAction*)));
    connect(ui->menuLanguage, SIGNAL(triggered(QAction*)), this, SLOT(doLang(QAction*)));
    connect(ui->frameLabel, SIGNAL(onMouseDoubleClickE()), this, SLOT(doFrameDbClik()));
    connect(ui->actionTimer, SIGNAL(triggered()), this, SLOT(doTimer()));
    connect(ui->actionPhotos_Directory, SIGNAL(triggered()), this, SLOT(doSelPhotoDir()));
    connect(ui->actionVideos_Directory, SIGNAL(triggered()), this, SLOT(doSelVideoDir()));
    connect(ui->PhotolistView, SIGNAL(mouseInItem(QString)), this, SLOT(doMouseInItem(QString)));
    connect(ui->PhotolistView, SIGNAL(mouseOutItem()), this, SLOT(doMouseOutItem()));
    connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), this, SLOT(SysMagnificationChanged(float)));
    connect(ui->actionDisplay_crossing, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(ui->actionOff_2, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(this, SIGNAL(doCapture()), this, SLOT(doCapturePhoto()));
    connect(ui->frameLabel, SIGNAL(onExitFullScreen()), this, SLOT(doEscapeEvent()));
    connect(ui->actionManual, SIGNAL(triggered()), this, SLOT(doManual()));
    // C7, C8
    statusLabel = new QLabel;
    statusLabel->setMinimumSize(statusLabel->sizeHint());
    statusLabel->setAlignment(Qt::AlignHCenter);
    statusBar()->addWidget(statusLabel, 0);
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    statusBar()->setSizeGripEnabled(false);
    // C9, C10
    connect(cameraTimer, SIGNAL(timeout()), this, SLOT(doCameraTimer()));
    if (!controller)
        cameraTimer->start(1500);
    connect(captureTimer, SIGNAL(timeout()), this, SLOT(doCaptureTimer()));
    // The form's least size is smaller than what its layout needs, which cut the bottom rows of
    // the picture off the live view.  The layout keeps the window at least as large as it needs,
    // also when a language's texts make the menu bar taller or the live view is back from full
    // screen; what it needs is always more than the form's least size.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

void MainWindow::initWindow()
{
    GlobelSettings *settings = GlobelSettings::instance();
    // I1, I2
    setWindowTitle(settings->appTitle());
    iconTimer = new QTimer(this);
    inputWidth = 640;
    inputHeight = 480;
    captureTimer = new QTimer(this);
    cameraTimer = new QTimer(this);

    // I3: the notice shown over the live view while no microscope is attached.
    noDeviceLabel = new QLabel;
    noDeviceLabel->setAutoFillBackground(true);
    noDeviceLabel->setStyleSheet(QStringLiteral("border-width:4px"));
    noDeviceLabel->setAlignment(Qt::AlignCenter);
    QFont noticeFont = noDeviceLabel->font();
    noticeFont.setWeight(75);
    noticeFont.setPointSize(14);
    noDeviceLabel->setFont(noticeFont);
    noDeviceLabel->setWordWrap(true);
    QPalette palette = noDeviceLabel->palette();
    palette.setBrush(QPalette::All, noDeviceLabel->backgroundRole(), QBrush(Qt::white));
    palette.setBrush(QPalette::All, noDeviceLabel->foregroundRole(), QBrush(Qt::black));
    noDeviceLabel->setPalette(palette);
    noDeviceLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    noDeviceLabel->hide();

    // I4 to I7
    resolutionGroup = new QActionGroup(this);
    languageGroup = new QActionGroup(this);
    dateTimeGroup = new QActionGroup(this);
    dateTimeGroup->addAction(ui->actionON);
    dateTimeGroup->addAction(ui->actionOff);
    ui->mainToolBar->addSeparator();
    auto *crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(ui->actionDisplay_crossing);
    crossingGroup->addAction(ui->actionOff_2);
    ui->mainToolBar->setIconSize(QSize(32, 32));

    // I8, I9
    magnificationLabel = new QLabel(tr("Magnification: "));
    magEdit = new MagLineEdit(this);
    magnificationLabel->setBuddy(magEdit);
    connect(magEdit, SIGNAL(focussed(bool)), this, SLOT(doMagnificationClicked(bool)));
    // Return commits as leaving the field does: a value refused there shows "None", which is
    // what the next photo then gets.
    connect(magEdit, &QLineEdit::returnPressed, this, [this] { doChangeSysMagnification(magEdit->text()); });
    magEdit->setFixedWidth(88);
    magEdit->setText(tr("None"));
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // I10
    const QString iconPath = settings->icon.isEmpty() ? QStringLiteral("mainicon.png") : settings->icon;
    QIcon windowIcon(iconPath);
    if (windowIcon.isNull() || windowIcon.availableSizes().isEmpty())
        windowIcon = QIcon(QStringLiteral(":/new/res/microscope.png"));
    setWindowIcon(windowIcon);

    // I11, I12
    ui->mainToolBar->addWidget(spacer);
    ui->mainToolBar->addWidget(magnificationLabel);
    ui->mainToolBar->addWidget(magEdit);
    ui->actionDisplay_crossing->setChecked(showCrossing);
    ui->actionOff_2->setChecked(!showCrossing);
    ui->frameLabel->showCrossing = showCrossing;

    // I13 to I15
    for (QAction *action : ui->menuPreview_Size->actions()) {
        action->setCheckable(true);
        resolutionGroup->addAction(action);
        action->setVisible(false);
    }
    for (QAction *action : ui->menuLanguage->actions())
        languageGroup->addAction(action);
    previewLabel = new QLabel;
    previewLabel->hide();
    previewLabel->setScaledContents(true);
}

MainWindow::~MainWindow()
{
    // D1
    delete iconTimer;
    delete cameraTimer;
    delete noDeviceLabel;
    // D2
    disconnectCamera();
    // A recording whose end report never came (the program ended first) has been finished by
    // the teardown: it is listed like any other.
    if (!recordingFile.isEmpty() && QFile::exists(recordingFile))
        ui->VideolistView->addMediaFile(recordingFile);
    // D3
    delete dateTimeGroup;
    delete resolutionGroup;
    delete languageGroup;
    delete ui;
    delete previewLabel;
}

void MainWindow::disconnectCamera()
{
    if (!controller)
        return;
    ProcessingThread *processing = controller->processingThread;
    CaptureThread *capture = controller->captureThread;
    disconnect(processing, SIGNAL(newFrame(QImage)), this, SLOT(updateFrame(QImage)));
    disconnect(this, SIGNAL(newProcessingFlags(ProcessingFlags)), processing, SLOT(updateProcessingFlags(ProcessingFlags)));
    disconnect(this, SIGNAL(newTaskData(TaskData)), processing, SLOT(updateTaskData(TaskData)));
    if (processing->isRunning())
        controller->stopProcessingThread();
    if (capture->isRunning())
        controller->stopCaptureThread();
    controller->clearImageBuffer();
    if (!processing->isRunning() && !capture->isRunning()) {
        if (capture->isCameraOpen())
            controller->disconnectCamera();
        controller->deleteProcessingThread();
        controller->deleteCaptureThread();
    }
    delete controller;
    controller = nullptr;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The layout follows the window by itself; nothing else changes with its size.
    event->accept();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    GlobelSettings::instance()->saveSettings();
    // Any recording, also a timed one (Video unchecked), is asked to stop.
    if (!recordingFile.isEmpty())
        doCaptureVideo(false);
    event->accept();
    QApplication::closeAllWindows();
    // The lists are written now, while the window stands: a failure's warning needs an event
    // loop, which must not run once widgets are being destroyed.  An entry that still comes
    // (the end of the recording stopped above) makes its gallery write again at its end.
    ui->PhotolistView->saveList();
    ui->VideolistView->saveList();
}

// ---- camera connection ----

void MainWindow::doCameraTimer()
{
    if (controller) {
        cameraTimer->stop();
        return;
    }
    const QSize size = GlobelSettings::instance()->videoSize;
    connectToCamera(size.width(), size.height());
}

void MainWindow::connectToCamera(int width, int height)
{
    GlobelSettings *settings = GlobelSettings::instance();

    for (QAction *action : ui->menuPreview_Size->actions()) {
        action->setCheckable(true);
        action->setVisible(false);
    }

    int deviceType = 0;
    if (isDevicePresent(0x0C45, 0x6366)) {
        deviceType = 1;
    } else if (isDevicePresent(0x0C45, 0x62C0)) {
        QList<QPair<int, int>> sizes;
        const bool listed = listDeviceResolutions(0x0C45, 0x62C0, sizes);
        deviceType = listed && sizes.contains(qMakePair(1280, 1024)) ? 3 : 2;
    } else if (isDevicePresent(0x735F, 0x2205)) {
        deviceType = 4;
    } else if (isDevicePresent(0x0C45, 0x6368)) {
        deviceType = 5;
    } else if (isDevicePresent(0x0603, 0x8612)) {
        deviceType = 6;
    }

    const char *deviceName = "None";
    deviceNumber = findMicroscopeDevice(deviceName);
    qDebug() << deviceName;

    if (deviceType != settings->lastDeviceType || width < 1280) {
        width = 1280;
        height = 1024;
    }

    QStringList visible;
    switch (deviceType) {
    case 1:
        visible = QStringList{"1280*1024", "1920*1080", "2048*1536", "2320*1744", "2592*1944"};
        break;
    case 3:
        visible = QStringList{"640*480", "1280*720", "1280*1024"};
        break;
    case 4:
    case 6:
        visible = QStringList{"640*480", "1280*720", "1920*1080"};
        break;
    case 5:
        visible = QStringList{"640*480", "1280*720", "1280*960"};
        break;
    default:
        visible = QStringList{"640*480", "1280*720", "1920*1080"};
        if (probeResolution(deviceNumber, 1280, 1024))
            visible << QStringLiteral("1280*1024");
        break;
    }
    for (QAction *action : ui->menuPreview_Size->actions())
        if (visible.contains(action->text()))
            action->setVisible(true);

    settings->lastDeviceType = deviceType;

    if (deviceNumber == -1) {
        // N1 to N12: the notice, centred over the live view as it is now.
        const int frameWidth = ui->frameLabel->width();
        const int frameHeight = ui->frameLabel->height();
        noDeviceLabel->hide();
        noDeviceLabel->setText(tr("No device detected, please connect your Microscope directly to your PC USB port!"));
        noDeviceLabel->adjustSize();
        ui->frameLabel->update();
        const int noticeWidth = noDeviceLabel->width();
        const int noticeHeight = noDeviceLabel->height();
        noDeviceLabel->setParent(ui->frameLabel);
        QPalette palette = noDeviceLabel->palette();
        palette.setBrush(QPalette::All, noDeviceLabel->backgroundRole(), QBrush(Qt::white));
        palette.setBrush(QPalette::All, noDeviceLabel->foregroundRole(), QBrush(Qt::black));
        noDeviceLabel->setPalette(palette);
        noDeviceLabel->move((frameWidth - noticeWidth) / 2, (frameHeight - noticeHeight) / 2);
        noDeviceLabel->show();
        noDeviceLabel->repaint();
        ui->menuBar->show();
        ui->actionPhoto->setEnabled(false);
        ui->actionVideo->setEnabled(false);
        ui->actionTimer->setEnabled(false);
        update();
        repaint();
        return;
    }

    // P1 to P4
    noDeviceLabel->setParent(nullptr);
    noDeviceLabel->hide();
    statusLabel->setText(QString());
    ui->menuBar->setVisible(true);
    ui->menuBar->setEnabled(true);
    ui->actionPhoto->setVisible(true);
    ui->actionVideo->setVisible(true);
    ui->actionTimer->setVisible(true);
    ui->actionPhoto->setEnabled(true);
    ui->actionVideo->setEnabled(true);
    ui->actionTimer->setEnabled(true);

    // P5, P6
    imageBufferSize = 5;
    controller = new Controller(deviceNumber, imageBufferSize, width, height);
    if (!controller->captureThread->isCameraOpen())
        return;

    // P7
    ProcessingThread *processing = controller->processingThread;
    connect(processing, SIGNAL(newFrame(QImage)), this, SLOT(updateFrame(QImage)), Qt::QueuedConnection);
    connect(processing, SIGNAL(captureStatus(QString,int)), this, SLOT(VideoCaptureStatus(QString,int)), Qt::QueuedConnection);
    connect(this, SIGNAL(startCapture(QString)), processing, SLOT(startAvi(QString)), Qt::QueuedConnection);
    connect(this, SIGNAL(stopCapture()), processing, SLOT(stopAvi()), Qt::QueuedConnection);
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    connect(this, SIGNAL(newProcessingFlags(ProcessingFlags)), processing, SLOT(updateProcessingFlags(ProcessingFlags)), Qt::QueuedConnection);
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");
    connect(this, SIGNAL(newTaskData(TaskData)), processing, SLOT(updateTaskData(TaskData)), Qt::QueuedConnection);
    // A Timer dialog opened before the camera was connected hears of its recordings too.
    for (MyTimer *dialog : findChildren<MyTimer *>(QString(), Qt::FindDirectChildrenOnly))
        connectTimerReports(dialog);

    const bool wasChecked = ui->actionON->isChecked();
    ui->actionON->setChecked(settings->showDateTime);
    // The menu may already show the stored switch (changed while no microscope was there):
    // then the toggle above sent nothing, so send the switch now.
    if (wasChecked == settings->showDateTime && settings->showDateTime)
        doShowDateTime(true);

    inputWidth = controller->frameWidth();
    inputHeight = controller->frameHeight();
    videoSizeChanged(inputWidth, inputHeight);
    settings->videoSize = QSize(inputWidth, inputHeight);

    startPipeline(controller);
}

// ---- live view and display options ----

void MainWindow::updateFrame(QImage frame)
{
    if (frame.isNull())
        return;
    ui->frameLabel->setPixmap(QPixmap::fromImage(frame));
    const QPixmap shown = ui->frameLabel->pixmap(Qt::ReturnByValue);
    videoSizeChanged(shown.width(), shown.height());
}

void MainWindow::videoSizeChanged(int width, int height)
{
    const QString text = QString::number(width) + QLatin1Char('*') + QString::number(height);
    for (QAction *action : ui->menuPreview_Size->actions())
        if (action->text().contains(text))
            action->setChecked(true);
    if (!mouseInItem)
        statusLabel->setText(text);
}

void MainWindow::doPreviewSize(QAction *action)
{
    if (!controller)
        return;
    int width = 0, height = 0;
    if (!parseResolutionText(action->text(), &width, &height))
        return;
    controller->captureThread->changeResolution(width, height);
    inputWidth = controller->frameWidth();
    inputHeight = controller->frameHeight();
    videoSizeChanged(inputWidth, inputHeight);
    GlobelSettings::instance()->videoSize = QSize(inputWidth, inputHeight);
}

void MainWindow::doShowDateTime(bool on)
{
    GlobelSettings::instance()->showDateTime = on;
    processingFlags.dateTimeOn = on;
    emit newProcessingFlags(processingFlags);
}

void MainWindow::ShowCrossing()
{
    const bool on = ui->actionDisplay_crossing->isChecked();
    showCrossing = on;
    GlobelSettings::instance()->showCrossing = on;
    ui->frameLabel->showCrossing = on;
}

void MainWindow::doFullScreen(bool on)
{
    if (on) {
        ui->frameLabel->enterFullScreen();
        return;
    }
    ui->frameLabel->setText(QString());
    ui->frameLabel->leaveFullScreen();
    update();
    repaint();
}

void MainWindow::doEscapeEvent()
{
    if (ui->frameLabel->isFullScreen())
        ui->actionFullscreen_mode->toggle();
}

void MainWindow::doFrameDbClik()
{
    ui->actionFullscreen_mode->toggle();
}

// ---- photos ----

void MainWindow::doCapturePhoto()
{
    const QPixmap shown = ui->frameLabel->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return;
    QString path = GlobelSettings::instance()->photoDir + QLatin1Char('/');
    const bool folderMade = QDir().mkpath(path);
    path += QDateTime::currentDateTime().toString(QLatin1String(kStampPattern)) + QStringLiteral(".jpg");
    qDebug().noquote() << path;
    QImage image = shown.toImage();
    // The JPEG writer takes 24-bit rows as they are; the conversion costs less than the
    // writer's own conversion of 32-bit rows, and the file is the same.
    if (image.format() == QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB888);
    // Never lose a photo over its magnification: one that cannot be stored is left out.
    QString refusal;
    const float magnification = fieldMagnification(magEdit->text(), &refusal);
    QString error;
    if (!folderMade || !PictureResolution::saveJpeg(path, image, magnification, 95, &error)) {
        // Nothing is listed for a photo that is not on disk.  The system's reason names the file.
        qDebug().noquote() << "ERROR: Could not save photo" << path;
        QMessageBox::warning(this, tr("Photo"), tr("The photo could not be saved:\n%1").arg(folderMade ? error : path));
        return;
    }
    if (!refusal.isEmpty()) {
        // The timed series takes photos through here too, so no box waits for an answer.
        qDebug().noquote() << "WARNING: Photo saved without magnification:" << refusal;
        statusBar()->showMessage(tr("Photo saved without magnification: %1").arg(refusal), 10000);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->PhotolistView->addMediaFile(path, image);
    QApplication::restoreOverrideCursor();
}

void MainWindow::doCaptureTimer()
{
    captureTimer->stop();
    const QString path = GlobelSettings::instance()->photoDir + QLatin1Char('/')
        + QDateTime::currentDateTime().toString(QLatin1String(kStampPattern)) + QStringLiteral(".bmp");
    if (controller && controller->captureThread->isCameraOpen()) {
        cv::Mat frame;
        controller->captureThread->capture->read(frame);
        if (!frame.empty())
            cv::imwrite(QFile::encodeName(path).toStdString(), frame);
    }
    ImportSnapBmp(path);
    if (controller)
        controller->captureThread->changeResolution(inputWidth, inputHeight);
}

void MainWindow::ImportSnapBmp(QString filename)
{
    const QString folder = GlobelSettings::instance()->photoDir + QLatin1Char('/');
    QDir().mkpath(folder);
    const QString name = QFileInfo(filename).fileName();
    const QString target = folder + name.left(name.size() - 3) + QStringLiteral("jpg");
    QImage image(filename);
    if (processingFlags.dateTimeOn) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red));
        painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
        painter.setFont(QFont(QStringLiteral("Times"), 20, 75, false));
        painter.drawText(QPoint(0, 40), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    image.save(target);
    PictureResolution::saveJpeg(target, image, fieldMagnification(magEdit->text(), nullptr), 98);
    QFile::remove(filename);
    ui->PhotolistView->addMediaFile(target);
}

void MainWindow::doImport()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select Image Files"), QString(),
                                                            tr("Jpeg Files (*.jpg);;PNG file(*.png)"));
    if (files.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString folder = GlobelSettings::instance()->photoDir + QLatin1Char('/');
    for (const QString &file : files) {
        const QString target = folder + QFileInfo(file).fileName();
        QFile::copy(file, target);
        if (QFile::exists(target))
            ui->PhotolistView->addMediaFile(target);
    }
    QApplication::restoreOverrideCursor();
}

// ---- recordings ----

void MainWindow::doCaptureVideo(bool on)
{
    if (!on) {
        // A stop also drops a start that waits, and reaches a recording whose start report has
        // not come yet, so that none runs on unseen.
        dropWaitingStart();
        requestStop();
        return;
    }
    if (ui->frameLabel->pixmap(Qt::ReturnByValue).isNull())
        return;
    if (!recordingFile.isEmpty()) {
        // One recording at a time: a start while one is open would close that file without its
        // end report, and it would never be listed.  The open one ends first.
        startWaiting = true;
        requestStop();
        return;
    }
    startRecording();
}

bool MainWindow::startRecording()
{
    const QPixmap shown = ui->frameLabel->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return false;
    QString base = GlobelSettings::instance()->videoDir + QLatin1Char('/');
    QDir().mkpath(base);
    base += QDateTime::currentDateTime().toString(QLatin1String(kStampPattern));
    // The video gallery makes the video's icon from this picture: it is put in place only complete.
    SafeFile::writeImage(base + QStringLiteral(".jpg"), shown.toImage(), QByteArray(), -1);
    recordingFile = base + videoFileSuffix;
    stopAsked = false;
    emit startCapture(recordingFile);
    return true;
}

// The start that waited for the open recording to close will not be made.  A timed series that
// asked for it is told, so that it stops instead of waiting for a recording that never comes.
void MainWindow::dropWaitingStart()
{
    const bool series = startWaiting && seriesWaiting;
    startWaiting = false;
    seriesWaiting = false;
    if (series)
        emit timedCaptureFailed();
}

void MainWindow::requestStop()
{
    if (recordingFile.isEmpty() || stopAsked)
        return;
    stopAsked = true;
    emit stopCapture();
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    if (Status == ProcessingThread::RecordingStarted) {
        iconTimer->start(500);
        // A second start report without an end in between must not connect the blink twice,
        // which would flip the icon back within the same tick.
        connect(iconTimer, SIGNAL(timeout()), this, SLOT(doIconTimer()), Qt::UniqueConnection);
        return;
    }
    disconnect(iconTimer, SIGNAL(timeout()), this, SLOT(doIconTimer()));
    iconTimer->stop();
    ui->actionVideo->setIcon(QIcon(QLatin1String(kVideoIcon)));
    const bool started = Status != ProcessingThread::RecordingNotOpened && Status != ProcessingThread::RecordingNoRoom;
    if (started && !aviFilename.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui->VideolistView->addMediaFile(aviFilename);
        QApplication::restoreOverrideCursor();
    }
    const bool ours = !aviFilename.isEmpty() && aviFilename == recordingFile;
    if (ours) {
        recordingFile.clear();
        stopAsked = false;
    }
    if (Status == ProcessingThread::RecordingClosed) {
        if (ours && startWaiting) {
            const bool series = seriesWaiting;
            startWaiting = false;
            seriesWaiting = false;
            if (!startRecording() && series)
                stopTimedSeries();
        }
        return;
    }
    // Nothing more starts on its own after a recording that failed or was cut short; a start
    // that waited for it would meet the same disk.
    if (ours)
        dropWaitingStart();
    if (!started) {
        // Nothing was recorded: the picture saved for its icon goes too.
        QFile::remove(aviFilename.left(aviFilename.size() - videoFileSuffix.size()) + QStringLiteral(".jpg"));
    }
    // With no recording left to stop, unchecking the action asks for nothing.
    if (recordingFile.isEmpty())
        ui->actionVideo->setChecked(false);
    const QString folder = QDir::toNativeSeparators(QFileInfo(aviFilename).absolutePath());
    // A folder that cannot take the file is the reason the user can mend, whatever the room.
    const QString folderReason =
        started ? QString() : SafeFile::folderProblem(QFileInfo(aviFilename).absolutePath());
    QString text;
    switch (Status) {
    case ProcessingThread::RecordingNoRoom:
        text = folderReason.isEmpty() ? noRoomText(aviFilename, folder)
                                      : tr("The video could not be recorded:\n%1\n%2").arg(aviFilename, folderReason);
        break;
    case ProcessingThread::RecordingStoppedDiskFull:
        text = tr("The recording was stopped because the disk holding this folder is almost full:\n%1").arg(folder);
        break;
    case ProcessingThread::RecordingIncomplete:
        text = tr("The recording was stopped because the disk holding this folder took no more of it:\n%1\n"
                  "The video is incomplete:\n%2")
                   .arg(folder, QDir::toNativeSeparators(aviFilename));
        break;
    default:
        // The writer says nothing of why it could not open the file.
        text = folderReason.isEmpty() ? tr("The video could not be recorded:\n%1").arg(aviFilename)
                                      : tr("The video could not be recorded:\n%1\n%2").arg(aviFilename, folderReason);
        break;
    }
    QMessageBox::warning(this, tr("Video"), text);
}

// A disk may be nearly full or just small: the figures say which, and how much is missing.
QString MainWindow::noRoomText(const QString &aviFilename, const QString &folder) const
{
    const ProcessingThread::RoomShortfall shortfall =
        controller ? controller->processingThread->lastShortfall() : ProcessingThread::RoomShortfall();
    if (shortfall.file != aviFilename)
        return tr("The video could not be recorded:\n%1").arg(folder);
    const QString size = QString::number(shortfall.frameSize.width()) + QLatin1Char('*')
        + QString::number(shortfall.frameSize.height());
    return tr("The video could not be recorded:\n%1\nThe disk holding this folder has %2 MiB free; a recording "
              "at %3 needs more than %4 MiB.")
        .arg(folder, mebibytes(shortfall.freeBytes), size, mebibytes(shortfall.neededBytes));
}

void MainWindow::doIconTimer()
{
    static bool blinkPhase = false;
    ui->actionVideo->setIcon(QIcon(QLatin1String(blinkPhase ? kVideoIcon : kVideoBlinkIcon)));
    blinkPhase = !blinkPhase;
}

void MainWindow::doTimer()
{
    auto *dialog = new MyTimer(this);
    connect(dialog, SIGNAL(doCapture()), this, SLOT(doTimedPhoto()), Qt::DirectConnection);
    connect(dialog, SIGNAL(doRecord(bool)), this, SLOT(doTimedRecord(bool)), Qt::DirectConnection);
    connect(this, SIGNAL(timedCaptureFailed()), dialog, SLOT(captureFailed()));
    connect(this, SIGNAL(startCapture(QString)), dialog, SLOT(recordingNamed(QString)));
    // Without a controller yet, the camera connection makes these connections.
    if (controller)
        connectTimerReports(dialog);
    dialog->setModal(true);
    dialog->show();
}

// Queued, never direct: the reports are made on the processing thread, and the dialog may be
// closed and destroyed at any moment, also while one is being made.
void MainWindow::connectTimerReports(MyTimer *dialog)
{
    ProcessingThread *processing = controller->processingThread;
    connect(processing, SIGNAL(videoTime(double)), dialog, SLOT(videoTime(double)), Qt::QueuedConnection);
    connect(processing, SIGNAL(captureStatus(QString,int)), dialog, SLOT(recordingStatus(QString,int)),
            Qt::QueuedConnection);
}

// The dialog's photo: a photo that the photo command could not save (it says so) stops the
// series, rather than letting the next ones stack their messages.
void MainWindow::doTimedPhoto()
{
    if (!hasPicture()) {
        stopTimedSeries();
        return;
    }
    QAbstractItemModel *photos = ui->PhotolistView->QAbstractItemView::model();
    const int listed = photos->rowCount();
    doCapturePhoto();
    // The photo command lists every photo it has saved.
    if (photos->rowCount() == listed)
        emit timedCaptureFailed();
}

// The dialog's recording: a manual recording gives way to the series.  Unchecking Video ends it
// (it is listed as usual), and the series' recording starts once its end has been reported.
void MainWindow::doTimedRecord(bool on)
{
    if (on && !hasPicture()) {
        stopTimedSeries();
        return;
    }
    if (on && ui->actionVideo->isChecked())
        ui->actionVideo->setChecked(false);
    doCaptureVideo(on);
    // A start that waits for a manual recording to end is the series' own.
    if (on && startWaiting)
        seriesWaiting = true;
}

bool MainWindow::hasPicture() const
{
    return !ui->frameLabel->pixmap(Qt::ReturnByValue).isNull();
}

// No frame to take (a camera that did not open, or gives no picture): the series stops first,
// so that its timer cannot fire under the message.
void MainWindow::stopTimedSeries()
{
    emit timedCaptureFailed();
    QMessageBox::warning(this, tr("Timer"), tr("The camera gives no picture, so the timed series has stopped."));
}

// ---- magnification field ----

void MainWindow::SysMagnificationChanged(float)
{
    const float stored = GlobelSettings::instance()->systemMagnification;
    if (stored < 1.0f)
        magEdit->setText(QCoreApplication::translate("GlobelSettings", "None"));
    else
        magEdit->setText(QString::number(double(stored), 'f', 3));
}

void MainWindow::doChangeSysMagnification(QString text)
{
    const QString current = magEdit->text();
    if (current.isEmpty() || current == tr("None"))
        return;
    QString refusal;
    const float value = fieldMagnification(text, &refusal);
    if (value >= 1.0f) {
        GlobelSettings *settings = GlobelSettings::instance();
        settings->systemMagnification = value;
        emit settings->MagnificationChanged(value);
        return;
    }
    // "None" first: the box takes the focus, and a commit in between then finds nothing to do.
    magEdit->setText(tr("None"));
    if (!refusal.isEmpty())
        QMessageBox::warning(this, tr("Magnification"), refusal);
}

void MainWindow::doMagnificationClicked(bool hasFocus)
{
    if (!hasFocus) {
        doChangeSysMagnification(magEdit->text());
        return;
    }
    if (magEdit->text() != tr("None"))
        return;
    QMessageBox::information(parentWidget(), tr("Magnification"),
                             tr("To do measurement, please execute\ncalibration firstly, or confirm\n"
                                "that the current display magnification is suitable\nfor pictures to be taken!"));
    const float stored = GlobelSettings::instance()->systemMagnification;
    if (stored < 1.0f) {
        QMessageBox::information(parentWidget(), tr("Magnification"),
                                 tr("No history magnification detected,\nplease execute calibration firstly!"));
        magEdit->setText(QString());
        return;
    }
    magEdit->setText(QString::number(double(stored), 'f', 3));
}

// ---- language ----

void MainWindow::initLanguage(bool loaded, QTranslator *translator)
{
    Q_UNUSED(loaded)
    this->translator = translator;
    GlobelSettings *settings = GlobelSettings::instance();
    // Only languages whose file loads are offered; a scratch translator finds them out.
    auto probe = std::make_unique<QTranslator>();
    bool applied = false;
    for (QAction *entry : ui->menuLanguage->actions()) {
        entry->setCheckable(true);
        if (probe->load(translationFile(entry))) {
            entry->setEnabled(true);
            entry->setVisible(true);
            if (settings->language.toUpper() == entry->statusTip().toUpper()) {
                entry->setChecked(true);
                doLang(entry);
                applied = true;
            }
        } else {
            entry->setEnabled(false);
            entry->setChecked(false);
            entry->setVisible(false);
        }
    }
    if (!applied) {
        ui->actionEnglish->setChecked(true);
        settings->language = QStringLiteral("None");
    }
    // English is built in, so it is always there to go back to.
    ui->actionEnglish->setEnabled(true);
    ui->actionEnglish->setVisible(true);
}

void MainWindow::doLang(QAction *action)
{
    GlobelSettings *settings = GlobelSettings::instance();
    // Read before the form is retranslated, which sets the status tips again.
    const QString language = action->statusTip();
    // A failed load leaves the translator empty, so the texts below come out in English.
    if (translator && translator->load(translationFile(action))) {
        QCoreApplication::installTranslator(translator);
        settings->language = language;
    } else {
        settings->language = QStringLiteral("en_US");
    }
    magnificationLabel->setText(tr("Magnification") + QStringLiteral(": "));
    ui->retranslateUi(this);
    ui->PhotolistView->retranslateMenu();
    ui->VideolistView->retranslateMenu();
    setWindowTitle(settings->appTitle());
    // A "None" of the previous language becomes this language's; a number is stored again.
    doChangeSysMagnification(magEdit->text());
}

// ---- folders, About, manual ----

void MainWindow::doSelVideoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qDebug().noquote() << "Video dir =" << settings->videoDir;
    // The capture commands create the folder when they need it.
    settings->setVideoDir(QFileDialog::getExistingDirectory(this, QStringLiteral("Video"), settings->videoDir,
                                                            QFileDialog::ShowDirsOnly));
}

void MainWindow::doSelPhotoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qDebug().noquote() << "Photo dir =" << settings->photoDir;
    settings->setPhotoDir(QFileDialog::getExistingDirectory(this, QStringLiteral("Photo"), settings->photoDir,
                                                            QFileDialog::ShowDirsOnly));
}

void MainWindow::about()
{
    const GlobelSettings *settings = GlobelSettings::instance();
    const QString version = settings->version.isEmpty() ? QStringLiteral("2.4.1") : settings->version;
    QMessageBox::about(this, tr("About us..."),
                       QStringLiteral("<h4>") + settings->appTitle() + QStringLiteral("</h4><p>Version ") + version
                           + QStringLiteral("</p>") + settings->copyright);
}

void MainWindow::doManual()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Manual.pdf");
    if (!QFileInfo(path).isFile()) {
        QMessageBox::information(this, tr("Manual"),
                                 tr("There is no manual to open:\n%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // A local-file address: characters such as '#' or '?' in the folder name stay part of the path.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMessageBox::warning(this, tr("Manual"),
                             tr("The manual could not be opened:\n%1").arg(QDir::toNativeSeparators(path)));
}

// ---- hover preview ----

void MainWindow::doMouseInItem(QString path)
{
    mouseInItem = true;
    if (!QFile::exists(path))
        return;
    // Over the whole live view, at its size as it is now.
    if (previewLabel->parentWidget() != ui->frameLabel)
        previewLabel->setParent(ui->frameLabel);
    previewLabel->setFixedSize(ui->frameLabel->size());
    previewLabel->move(0, 0);
    // Every pointer move over the entry reports it again; a camera-sized photo takes long to
    // decode, so it is read once while the pointer stays on it.
    if (path != previewPath) {
        const QPixmap picture(path);
        previewLabel->setToolTip(QString::number(picture.width()) + QLatin1Char('*') + QString::number(picture.height()));
        previewLabel->setPixmap(picture);
        previewPath = path;
    }
    statusLabel->setText(previewLabel->toolTip());
    previewLabel->show();
}

void MainWindow::doMouseOutItem()
{
    mouseInItem = false;
    previewPath.clear();
    if (!previewLabel->isVisible())
        return;
    previewLabel->clear();
    previewLabel->hide();
    previewLabel->setFixedSize(0, 0);
    // Back to the camera's size; a camera that never opened has no size to show or store.
    if (!controller || !controller->captureThread->isCameraOpen())
        return;
    inputWidth = controller->frameWidth();
    inputHeight = controller->frameHeight();
    videoSizeChanged(inputWidth, inputHeight);
    GlobelSettings::instance()->videoSize = QSize(inputWidth, inputHeight);
}
