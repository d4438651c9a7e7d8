#ifndef CAPTURETHREAD_H
#define CAPTURETHREAD_H

#include <QMutex>
#include <QThread>

#include <opencv2/videoio.hpp>

#include <memory>

class ImageBuffer;

// Owns the camera: opens it by device index and, while running, queues a copy of every frame
// it reads into the frame buffer.
class CaptureThread : public QThread
{
    Q_OBJECT

public:
    CaptureThread(ImageBuffer *imageBuffer, int deviceNumber, int width, int height);
    ~CaptureThread() override;

    void stopCaptureThread();
    void changeResolution(int width, int height);
    void disconnectCamera();
    bool isCameraOpen();
    int frameWidth();
    int frameHeight();

    // The camera.  Besides this thread only the direct-still command reads from it.
    std::unique_ptr<cv::VideoCapture> capture;

protected:
    void run() override;

private:
    ImageBuffer *imageBuffer;
    QMutex stoppedMutex;
    bool stopped = false;
};

#endif // CAPTURETHREAD_H
