#ifndef MYTIMER_H
#define MYTIMER_H

#include <QDialog>
#include <QString>

#include <memory>

class QCloseEvent;
class QTimer;
class Ui_MyTimer;

// The "Timer" dialog: a series of photos, or of recordings of a fixed length, from a start time
// on, one interval apart.  It asks the main window for each photo and recording, ends its own
// series, closes itself when the series is complete and is destroyed whenever it is closed.
//
// Every slot runs on the GUI thread.  The main window delivers the processing thread's time and
// status reports queued, so the dialog can be closed at any moment, also while a report is made.
class MyTimer : public QDialog
{
    Q_OBJECT

public:
    explicit MyTimer(QWidget *parent);
    ~MyTimer() override;

public slots:
    // Esc closes the dialog like its close button, so no series runs on in a hidden dialog.
    void reject() override;

signals:
    void doCapture();
    void doRecord(bool);
    void endAviWrite();

private slots:
    void Start();
    void Stop();
    void timeoutslot();
    void setPhotoRadio(bool checked);
    void videoTime(double times);
    void endAvi();
    // What the main window tells the dialog: the file of a recording it starts, the
    // processing thread's start and end reports, and a photo or recording of the series that
    // could not be taken.
    void recordingNamed(QString aviFilename);
    void recordingStatus(QString aviFilename, int status);
    void captureFailed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The series' own recording: asked for, then running from its start report on.  Only a
    // running one counts time reports, so reports of another recording, or ones that cross
    // Stop or the end, change nothing.
    enum class Recording { None, Asked, Running };

    void photoTick();
    void videoTick();
    bool takePhoto();
    void startRecording();
    void stopRecording();
    void endSeries();
    void restoreControls();
    void showCount(int number);
    void setInputsEnabled(bool enabled);
    int total() const;
    qint64 secondsToStart() const;
    bool startTimeReached() const;

    std::unique_ptr<Ui_MyTimer> ui;
    QTimer *timer;
    int counter = 0;
    double videoSeconds = 0.0;
    bool running = false;
    bool takingPhoto = false;
    Recording recording = Recording::None;
    QString recordingFile;
};

#endif // MYTIMER_H
