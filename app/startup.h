#ifndef STARTUP_H
#define STARTUP_H

class QSplashScreen;

// The splash screen while the main window is being built; null at every other time.
// The galleries show their loading progress on it.
extern QSplashScreen *splashScreen;

#endif // STARTUP_H
