#include "startup.h"

#include "globelsettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QScreen>
#include <QSplashScreen>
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
    splashScreen = new QSplashScreen(QPixmap(), Qt::WindowFlags());
    splashScreen->setPixmap(splashPicture(configured));
    splashScreen->move((screen.width() - splashScreen->width()) / 2,
                       (screen.height() - splashScreen->height()) / 2);
    splashScreen->show();
    splashScreen->showMessage(QObject::tr("Loading..."), Qt::AlignLeft | Qt::AlignBottom, Qt::blue);
}

void waitWithSplash()
{
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < splashMinimumMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void closeSplash(QWidget *mainWindow)
{
    splashScreen->finish(mainWindow);
    delete splashScreen;
    splashScreen = nullptr;
}
