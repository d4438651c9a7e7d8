#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "processingflags.h"
#include "taskdata.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

class Controller;
class MagLineEdit;
class MyTimer;
class QAction;
class QActionGroup;
class QCloseEvent;
class QLabel;
class QResizeEvent;
class QTimer;
class QTranslator;
class Ui_MainWindow;

// The application's main window: the live view, the capture commands, the galleries and the
// camera connection.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void initLanguage(bool loaded, QTranslator *translator);

signals:
    void newProcessingFlags(ProcessingFlags p_flags);
    void newTaskData(TaskData taskData);
    void doCapture();
    void onSnapShotButton(QString filename);
    void startCapture(QString filename);
    void stopCapture();
    // A photo or recording that the timed-capture dialog asked for could not be taken.
    void timedCaptureFailed();

private slots:
    void doTimer();
    void updateFrame(QImage frame);
    void about();
    void doCapturePhoto();
    void doCaptureVideo(bool on);
    void doShowDateTime(bool on);
    void doFullScreen(bool on);
    void doEscapeEvent();
    void doPreviewSize(QAction *action);
    void doLang(QAction *action);
    void videoSizeChanged(int width, int height);
    void VideoCaptureStatus(QString aviFilename, int Status);
    void doFrameDbClik();
    void doIconTimer();
    void doCameraTimer();
    void doSelVideoDir();
    void doSelPhotoDir();
    void doMouseInItem(QString path);
    void doMouseOutItem();
    void SysMagnificationChanged(float);
    void doChangeSysMagnification(QString text);
    void doMagnificationClicked(bool hasFocus);
    void ShowCrossing();
    void doManual();
    void doImport();
    void ImportSnapBmp(QString filename);
    void doCaptureTimer();
    void doTimedPhoto();
    void doTimedRecord(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initWindow();
    void connectToCamera(int width, int height);
    void disconnectCamera();
    bool startRecording();
    void requestStop();
    void dropWaitingStart();
    bool hasPicture() const;
    void stopTimedSeries();
    void connectTimerReports(MyTimer *dialog);
    QString noRoomText(const QString &aviFilename, const QString &folder) const;

    Ui_MainWindow *ui;
    QLabel *statusLabel = nullptr;
    QTimer *iconTimer = nullptr;
    QTimer *cameraTimer = nullptr;
    QTimer *captureTimer = nullptr;
    QLabel *noDeviceLabel = nullptr;
    QLabel *magnificationLabel = nullptr;
    QLabel *previewLabel = nullptr;
    Controller *controller = nullptr;
    int deviceNumber = -1;
    int imageBufferSize = 0;
    QActionGroup *resolutionGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *dateTimeGroup = nullptr;
    ProcessingFlags processingFlags;
    bool showCrossing = false;
    bool mouseInItem = false;
    MagLineEdit *magEdit = nullptr;
    int inputWidth = 0;
    int inputHeight = 0;
    QTranslator *translator = nullptr;
    // The recording asked for and not yet reported closed (empty: none), whether its stop has
    // been asked for, whether another one waits to start once it has closed, and whether a timed
    // series asked for that one.
    QString recordingFile;
    bool stopAsked = false;
    bool startWaiting = false;
    bool seriesWaiting = false;
    // The picture on show in the hover preview, loaded once while the pointer rests on its entry.
    QString previewPath;
};

#endif // MAINWINDOW_H
