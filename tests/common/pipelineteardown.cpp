/*
 * Tears down a controller's threads in a fixed order under a watchdog that ends the test program
 * when the teardown runs past a limit taken from the environment. runBounded runs the step on the
 * calling thread while a second thread waits on a condition variable for it to report that it has
 * finished.
 */
#include "pipelineteardown.h"

#include "capturethread.h"
#include "controller.h"
#include "processingthread.h"

#include <QByteArray>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

int limitMs()
{
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("VISTREL_TEARDOWN_LIMIT_MS", &ok);
    // Unset, non-numeric, zero or negative values give 60000; "500" gives 500 and "abc" gives
    // 60000.
    return ok && limit > 0 ? limit : 60000;
}

} // namespace

void tearDownPipeline(Controller *c)
{
    // The processing thread is stopped before the capture thread and the buffer is cleared before
    // the camera is disconnected; each thread is stopped only if running, and both are deleted
    // last.
    runBounded("pipeline teardown", [c] {
        if (c->processingThread->isRunning())
            c->stopProcessingThread();
        if (c->captureThread->isRunning())
            c->stopCaptureThread();
        c->clearImageBuffer();
        if (c->captureThread->isCameraOpen())
            c->disconnectCamera();
        c->deleteProcessingThread();
        c->deleteCaptureThread();
    });
}

void runBounded(const char *what, const std::function<void()> &step)
{
    const int limit = limitMs();
    // Taken now: the watchdog must not touch the test library's state while the test runs.
    const QByteArray test = QByteArray(QTest::currentTestFunction() ? QTest::currentTestFunction() : "?")
        + '(' + (QTest::currentDataTag() ? QTest::currentDataTag() : "") + ')';
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is checked under the lock, so a done set before the wait began still
        // returns at once.
        if (finished.wait_for(lock, std::chrono::milliseconds(limit), [&] { return done; }))
            return;
        std::fprintf(stderr, "FAIL!  : %s %s: %s did not finish within %d ms\n", QTest::currentAppName(),
                     test.constData(), what, limit);
        std::fflush(stderr);
        std::fflush(stdout);
        // _Exit runs no destructors or exit handlers, so the hung step cannot block the exit; it
        // flushes nothing either, hence the flushes above.
        std::_Exit(EXIT_FAILURE);
    });
    step();
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex so the watchdog cannot miss it between checking done and starting to
        // wait.
        done = true;
    }
    finished.notify_one();
    watchdog.join();
}
