#ifndef PIPELINETEARDOWN_H
#define PIPELINETEARDOWN_H

#include <functional>

class Controller;

// The main window's teardown of a pipeline, step by step, for tests that drive a Controller
// themselves.  The controller itself is left for the caller to delete.
void tearDownPipeline(Controller *controller);

// Runs one teardown step.  When it has not returned within the limit (VISTREL_TEARDOWN_LIMIT_MS,
// else 60 s) the test program ends with a failure that names the running test, so that a
// teardown that hangs fails by name rather than at CTest's time limit.
void runBounded(const char *what, const std::function<void()> &step);

#endif // PIPELINETEARDOWN_H
