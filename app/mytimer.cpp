#include "mytimer.h"

#include "ui_mytimer.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QMessageBox>
#include <QTimer>

MyTimer::MyTimer(QWidget *parent)
    : QDialog(parent, Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui_MyTimer>())
{
    ui->setupUi(this);
    ui->startButton->setCheckable(true);
    ui->dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    timer = new QTimer(this);

    connect(timer, SIGNAL(timeout()), this, SLOT(timeoutslot()));
    connect(ui->radioPhoto, SIGNAL(toggled(bool)), this, SLOT(setPhotoRadio(bool)));
    // The press starts, not the completed click.
    connect(ui->startButton, SIGNAL(pressed()), this, SLOT(Start()));
    connect(ui->cancelButton, SIGNAL(released()), this, SLOT(Stop()));
    connect(this, SIGNAL(endAviWrite()), this, SLOT(endAvi()));

    ui->radioPhoto->setChecked(true);
    ui->lcdNumber->setEnabled(false);
    ui->cancelButton->setEnabled(false);
}

MyTimer::~MyTimer()
{
    timer->stop();
}

void MyTimer::reject()
{
    close();
}

void MyTimer::setPhotoRadio(bool checked)
{
    ui->spinVideoTime->setEnabled(!checked);
}

void MyTimer::Start()
{
    static const QString warning = tr("The start time must be later than the current system time!");
    if (secondsToStart() <= 0) {
        QMessageBox::warning(nullptr, tr("Warning"), warning, QMessageBox::Yes, QMessageBox::Yes);
        ui->startButton->setChecked(false);
        return;
    }
    ui->startButton->setEnabled(false);
    counter = 0;
    running = true;
    timer->start(1000);
    setInputsEnabled(false);
    ui->cancelButton->setEnabled(true);
}

void MyTimer::Stop()
{
    timer->stop();
    if (recording != Recording::None)
        stopRecording();
    counter = 0;
    running = false;
    showCount(0);
    restoreControls();
}

void MyTimer::timeoutslot()
{
    if (ui->radioPhoto->isChecked())
        photoTick();
    else
        videoTick();
}

void MyTimer::photoTick()
{
    // The photo command may show a message box, whose event loop runs this timer on: a tick
    // during a photo waits for the next one.
    if (takingPhoto)
        return;
    if (counter != 0) {
        if (!takePhoto())
            return;
        --counter;
        showCount(total() - counter);
        if (counter == 0)
            endSeries();
        return;
    }
    if (!startTimeReached())
        return;
    timer->stop();
    counter = total() - 1;
    if (!takePhoto())
        return;
    showCount(1);
    if (counter == 0) {
        endSeries();
        return;
    }
    timer->start(ui->spinInterval->value() * 1000);
}

void MyTimer::videoTick()
{
    // After a pause, or once the start time has come.
    if (counter == 0 && !startTimeReached())
        return;
    timer->stop();
    showCount(counter + 1);
    startRecording();
}

// Returns whether the series still runs: a photo that could not be saved stops it.
bool MyTimer::takePhoto()
{
    takingPhoto = true;
    emit doCapture();
    takingPhoto = false;
    return running;
}

// The photo being taken, or the recording just asked for, cannot be had: the series stops
// rather than counting what it does not get.
void MyTimer::captureFailed()
{
    if (takingPhoto || recording == Recording::Asked)
        Stop();
}

void MyTimer::startRecording()
{
    videoSeconds = 0.0;
    recording = Recording::Asked;
    recordingFile.clear();
    emit doRecord(true);
}

void MyTimer::stopRecording()
{
    recording = Recording::None;
    recordingFile.clear();
    emit doRecord(false);
}

// The main window names the file of the recording it starts for the series (at once, or once
// a recording that was still open has ended).
void MyTimer::recordingNamed(QString aviFilename)
{
    if (recording == Recording::Asked && recordingFile.isEmpty())
        recordingFile = aviFilename;
}

void MyTimer::recordingStatus(QString aviFilename, int status)
{
    if (recording == Recording::None || recordingFile.isEmpty() || aviFilename != recordingFile)
        return;
    if (status > 0) {
        if (recording == Recording::Asked) {
            recording = Recording::Running;
            videoSeconds = 0.0;
        }
        return;
    }
    // It could not be recorded, or it was cut short by a disk that filled (the main window says
    // so), or it was ended from outside the series: the series stops.
    recording = Recording::None;
    recordingFile.clear();
    Stop();
}

void MyTimer::videoTime(double times)
{
    if (recording != Recording::Running)
        return;
    videoSeconds = times;
    // A length of 0 ends the recording at its first frame.
    if (videoSeconds >= ui->spinVideoTime->value())
        emit endAviWrite();
}

void MyTimer::endAvi()
{
    if (recording != Recording::Running)
        return;
    stopRecording();
    ++counter;
    if (counter >= total()) {
        endSeries();
        return;
    }
    timer->start(ui->spinInterval->value() * 1000);
}

void MyTimer::endSeries()
{
    timer->stop();
    counter = 0;
    running = false;
    showCount(0);
    restoreControls();
    close();
}

void MyTimer::restoreControls()
{
    ui->startButton->setEnabled(true);
    ui->startButton->setChecked(false);
    setInputsEnabled(true);
    ui->cancelButton->setEnabled(false);
}

void MyTimer::setInputsEnabled(bool enabled)
{
    ui->dateTimeEdit->setEnabled(enabled);
    ui->spinInterval->setEnabled(enabled);
    ui->spinTotalNumber->setEnabled(enabled);
    ui->radioPhoto->setEnabled(enabled);
    ui->radioVideo->setEnabled(enabled);
    ui->spinVideoTime->setEnabled(enabled && ui->radioVideo->isChecked());
}

void MyTimer::showCount(int number)
{
    ui->lcdNumber->display(number);
    ui->lcdNumber->repaint();
}

// A total of 0 takes one photo or recording, like a total of 1.
int MyTimer::total() const
{
    return qMax(1, ui->spinTotalNumber->value());
}

// Whole seconds from now to the chosen start time, truncated towards zero.
qint64 MyTimer::secondsToStart() const
{
    return QDateTime::currentDateTime().secsTo(ui->dateTimeEdit->dateTime());
}

// Within a second of the start time, or past it: a tick that came late (after a suspend, or on
// a busy machine) starts the series at once instead of waiting for a second that has gone.
bool MyTimer::startTimeReached() const
{
    return secondsToStart() <= 0;
}

// Closing ends the series.  A recording of the series is stopped with it, so that it is finished
// and listed instead of running on unseen.  The dialog goes once control is back in the event
// loop, so a close from inside one of its own slots finishes first.
void MyTimer::closeEvent(QCloseEvent *event)
{
    timer->stop();
    running = false;
    if (recording != Recording::None)
        stopRecording();
    setParent(nullptr);
    deleteLater();
    event->accept();
}
