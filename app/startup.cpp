/*
 * Startup steps that share one piece of state, splashScreen, which showSplash sets and closeSplash
 * deletes and clears. The splash calls must therefore run in the order showSplash, waitWithSplash,
 * closeSplash, as showMainWindowAfterSplash does, with closeSplash once per showSplash. The other
 * steps touch only application-wide settings and the translator they are given.
 */
#include "startup.h"

#include "globelsettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>

QSplashScreen *splashScreen = nullptr;

void initResources()
{
    Q_INIT_RESOURCE(vistrel);
}

void setApplicationFont()
{
    QApplication::setFont(QFont("Arial", 9, QFont::Normal, false));
}

void setApplicationNames()
{
    QCoreApplication::setOrganizationName("VistrelPlus");
    QCoreApplication::setOrganizationDomain("VistrelPlus");
    QCoreApplication::setApplicationName("VistrelPlus");
}

bool loadTranslation(QTranslator *translator, GlobelSettings *settings, const QString &systemLanguage)
{
    const QString appFolder = QCoreApplication::applicationDirPath() + "/";
    QString language = settings->language;
    bool translationLoaded = translator->load(appFolder + language);
    if (!translationLoaded) {
        language = systemLanguage;
        translationLoaded = translator->load(appFolder + language);
    }
    if (translationLoaded) {
        QCoreApplication::installTranslator(translator);
        // Stores the language that actually loaded, so a stored language whose file is missing is
        // replaced by the system language.
        settings->language = language;
    }
    return translationLoaded;
}

QPixmap splashPicture(const QString &configured)
{
    QPixmap picture(configured.isEmpty() ? QStringLiteral("splash.png") : configured);
    if (picture.isNull())
        picture = QPixmap(":/new/res/tessik.png");
    return picture;
}

void showSplash(const QString &configured)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Made without a picture and given one afterwards, so that width() and height() below are the
    // picture's size.
    splashScreen = new QSplashScreen(QPixmap(), Qt::WindowFlags());
    splashScreen->setPixmap(splashPicture(configured));
    // For a 1920 x 1080 screen and a 600 x 400 picture, the splash goes to (660, 340).
    splashScreen->move((screen.width() - splashScreen->width()) / 2,
                       (screen.height() - splashScreen->height()) / 2);
    splashScreen->show();
    splashScreen->showMessage(QObject::tr("Loading..."), Qt::AlignLeft | Qt::AlignBottom, Qt::blue);
}

void waitWithSplash()
{
    // Keeps handling events (the splash paints and stays responsive) without spinning.
    QElapsedTimer shown;
    shown.start();
    // A pass can return before its timer's full span; the loop then waits out the rest. For
    // example, quitting at 1999 ms leaves a second pass with a 1 ms timer.
    while (shown.elapsed() < splashMinimumMs) {
        QEventLoop loop;
        QTimer::singleShot(int(splashMinimumMs - shown.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void closeSplash(QWidget *mainWindow)
{
    // finish() waits for the main window to be shown before hiding the splash, so the delete can
    // follow straight away.
    splashScreen->finish(mainWindow);
    delete splashScreen;
    splashScreen = nullptr;
}
