#ifndef CONTROLLER_H
#define CONTROLLER_H

#include <QObject>

class CaptureThread;
class ImageBuffer;
class ProcessingThread;

// Builds and owns one camera pipeline: the frame buffer, the capture thread (which opens the
// camera) and the processing thread.  It starts nothing; the main window starts the threads
// (through startPipeline) and takes the pipeline down through it in an order in which no wait
// lasts for ever.
class Controller : public QObject
{
    Q_OBJECT

public:
    Controller(int deviceNumber, int imageBufferSize, int width, int height);
    ~Controller() override;

    void stopProcessingThread();
    void stopCaptureThread();
    void clearImageBuffer();
    void disconnectCamera();
    void deleteProcessingThread();
    void deleteCaptureThread();
    int frameWidth();
    int frameHeight();

    // Reached directly by the main window to connect, start and query the pipeline.
    ImageBuffer *imageBuffer;
    ProcessingThread *processingThread;
    CaptureThread *captureThread;

private:
    int imageBufferSize;
};

// Starts both threads of a pipeline at the priorities the program runs them at.
void startPipeline(Controller *controller);

#endif // CONTROLLER_H
