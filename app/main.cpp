#include "globelsettings.h"
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    initResources();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    setApplicationFont();
    setApplicationNames();

    GlobelSettings *settings = GlobelSettings::instance();
    const QString systemLanguage = QLocale::system().name();
    // Owned by the application object, so it lives as long as the texts it translates.
    QTranslator *translator = new QTranslator(&app);
    const bool translationLoaded = loadTranslation(translator, settings, systemLanguage);

    // Destroyed before the application object, which shuts the camera pipeline down first.
    // The language menu is set up before the window is shown.
    std::unique_ptr<MainWindow> window = showMainWindowAfterSplash(settings->splash, [&] {
        auto built = std::make_unique<MainWindow>();
        built->initLanguage(translationLoaded, translator);
        return built;
    });

    return app.exec();
}
