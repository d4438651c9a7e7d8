#include "startup.h"

QSplashScreen *splashScreen = nullptr;
