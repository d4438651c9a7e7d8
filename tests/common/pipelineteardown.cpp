#include "pipelineteardown.h"

#include "capturethread.h"
#include "controller.h"
#include "processingthread.h"

void tearDownPipeline(Controller *c)
{
    if (c->processingThread->isRunning())
        c->stopProcessingThread();
    if (c->captureThread->isRunning())
        c->stopCaptureThread();
    c->clearImageBuffer();
    if (c->captureThread->isCameraOpen())
        c->disconnectCamera();
    c->deleteProcessingThread();
    c->deleteCaptureThread();
}
