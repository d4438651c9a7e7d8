#ifndef PIPELINETEARDOWN_H
#define PIPELINETEARDOWN_H

class Controller;

// The main window's teardown of a pipeline, step by step, for tests that drive a Controller
// themselves.  The controller itself is left for the caller to delete.
void tearDownPipeline(Controller *controller);

#endif // PIPELINETEARDOWN_H
