#ifndef STARTUP_H
#define STARTUP_H

#include <QPixmap>
#include <QString>

class GlobelSettings;
class QSplashScreen;
class QTranslator;
class QWidget;

// The splash screen while the main window is being built; null at every other time.
// The galleries show their loading progress on it.
extern QSplashScreen *splashScreen;

// How long the splash stays up at least, however fast the main window could be built.
constexpr int splashMinimumMs = 2000;

// Registers the compiled-in pictures. The resource initialiser lives in a static library, where
// the linker would drop it unless something refers to it; calling this again does no harm.
void initResources();

// The application-wide font: Arial, 9 points, normal weight.
void setApplicationFont();

// Organisation name, organisation domain and application name; the settings store is named
// after the application, so this comes before the first GlobelSettings::instance().
void setApplicationNames();

// Loads the stored language's translation file from the executable's folder, else the system
// language's; installs the translator and names the loaded language in the settings when one
// loaded. Returns whether a translation was loaded.
bool loadTranslation(QTranslator *translator, GlobelSettings *settings, const QString &systemLanguage);

// The configured splash picture (empty: "splash.png" in the working directory), or the
// built-in one when that does not load.
QPixmap splashPicture(const QString &configured);

// Creates the splash screen with that picture centred on the primary screen, shows it with
// "Loading..." at the bottom left in blue and publishes it in splashScreen.
void showSplash(const QString &configured);

// Keeps the splash up for splashMinimumMs while processing events, so that it paints.
void waitWithSplash();

// Closes the splash once the main window is on screen, deletes it and clears splashScreen.
void closeSplash(QWidget *mainWindow);

// The steps from the splash to the shown main window: the splash stays splashMinimumMs, then
// build() makes the main window, which is shown before the splash closes. Returns the window.
template<typename Build>
auto showMainWindowAfterSplash(const QString &configuredSplash, Build build)
{
    showSplash(configuredSplash);
    waitWithSplash();
    auto window = build();
    window->show();
    closeSplash(window.get());
    return window;
}

#endif // STARTUP_H
