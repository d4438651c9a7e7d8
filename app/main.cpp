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
    loadTranslation(translator, settings, systemLanguage);

    // Destroyed before the application object, which shuts the camera pipeline down first.
    std::unique_ptr<MainWindow> window =
        showMainWindowAfterSplash(settings->splash, [] { return std::make_unique<MainWindow>(); });

    return app.exec();
}
