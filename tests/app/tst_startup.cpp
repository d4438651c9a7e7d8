/*
 * Tests the startup helpers: the application font and names, choosing and loading a translation,
 * picking the splash picture, and showing the splash before the main window. initTestCase checks
 * the fixtures that later tests rely on. The temporary directory m_dir is shared by every test for
 * settings files and pictures. The translation and splash picture tests are data driven: each row
 * gives the inputs and the expected result. The last test records the splash's state from inside
 * the window factory, while the splash is still on screen.
 */
#include "globelsettings.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontAndNames();
    void translation_data();
    void translation();
    void splashPicture_data();
    void splashPicture();
    void splashStaysBeforeMainWindow();

private:
    QTemporaryDir m_dir;
};

// The picture compiled into the resources; rows with an empty expected size compare the result
// against it pixel by pixel.
static QImage builtInSplash()
{
    return QPixmap(":/new/res/tessik.png").toImage();
}

void TestStartup::initTestCase()
{
    // Runs before any resource picture is read, so the built-in splash check below can find it.
    initResources();
    QVERIFY(m_dir.isValid());
    // The fixtures lie beside the test program, as the translation files lie beside the application.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/fr_FR.qm"));
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/de_DE.qm"));
    QVERIFY(!builtInSplash().isNull());
}

void TestStartup::fontAndNames()
{
    setApplicationFont();
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QString("Arial"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.weight(), int(QFont::Normal));
    QCOMPARE(font.italic(), false);

    setApplicationNames();
    QCOMPARE(QCoreApplication::organizationName(), QString("VistrelPlus"));
    QCOMPARE(QCoreApplication::organizationDomain(), QString("VistrelPlus"));
    QCOMPARE(QCoreApplication::applicationName(), QString("VistrelPlus"));
}

void TestStartup::translation_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("loadingText");

    // The stored language wins when its .qm file exists, and the system language comes next. For
    // example, stored "it_IT" with system "de_DE" has no it_IT.qm but has de_DE.qm, so the
    // language becomes "de_DE". When neither file exists, the stored value stays, loaded is false
    // and the text is untranslated.
    QTest::newRow("stored language has a file")
        << "fr_FR" << "de_DE" << true << "fr_FR" << "Chargement...";
    QTest::newRow("stored None, system file") << "None" << "de_DE" << true << "de_DE" << "Wird geladen...";
    QTest::newRow("stored without file, system file")
        << "it_IT" << "de_DE" << true << "de_DE" << "Wird geladen...";
    QTest::newRow("neither has a file") << "it_IT" << "es_ES" << false << "it_IT" << "Loading...";
    QTest::newRow("None and no system file") << "None" << "es_ES" << false << "None" << "Loading...";
}

void TestStartup::translation()
{
    QFETCH(QString, stored);
    QFETCH(QString, system);

    // Both paths lie in the temporary directory, and the second names a file that is never
    // created.
    GlobelSettings settings(m_dir.filePath("store.conf"), m_dir.filePath("missing.ini"));
    settings.language = stored;
    QTranslator translator;
    const bool loaded = loadTranslation(&translator, &settings, system);

    QTEST(loaded, "loaded");
    QTEST(settings.language, "language");
    QTEST(QCoreApplication::translate("QObject", "Loading..."), "loadingText");
    // Removed so that the next row's translate call does not see this row's language.
    QCoreApplication::removeTranslator(&translator);
}

void TestStartup::splashPicture_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("fileInWorkingDir");
    QTest::addColumn<QSize>("size");  // empty: the built-in picture

    const QString branded = m_dir.filePath("branded.png");
    QVERIFY(QPixmap(90, 60).save(branded));
    // The junk file is removed and rewritten each time the data function runs, so it holds only
    // the text below.
    QFile::remove(m_dir.filePath("notapicture.png"));
    QFile junk(m_dir.filePath("notapicture.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a picture");
    junk.close();

    // A configured picture that loads is used as is. A configured file that is missing or
    // unreadable falls back to the built-in picture, even with splash.png in the working
    // directory. An empty setting uses splash.png from the working directory (50x40), or else the
    // built-in picture.
    QTest::newRow("configured picture") << branded << false << QSize(90, 60);
    QTest::newRow("configured picture missing") << m_dir.filePath("nowhere.png") << true << QSize();
    QTest::newRow("configured file unreadable") << m_dir.filePath("notapicture.png") << true << QSize();
    QTest::newRow("empty, splash.png present") << QString() << true << QSize(50, 40);
    QTest::newRow("empty, nothing present") << QString() << false << QSize();
}

void TestStartup::splashPicture()
{
    QFETCH(QString, configured);
    QFETCH(bool, fileInWorkingDir);
    QFETCH(QSize, size);

    QTemporaryDir workingDir;
    // The working directory changes so that the relative name "splash.png" resolves inside
    // workingDir. It is restored before the comparisons, so a failing row never leaves it pointing
    // at a folder that is removed at the end of scope.
    QVERIFY(QDir::setCurrent(workingDir.path()));
    if (fileInWorkingDir)
        QVERIFY(QPixmap(50, 40).save("splash.png"));

    const QPixmap picture = ::splashPicture(configured);
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    if (size.isEmpty())
        QCOMPARE(picture.toImage(), builtInSplash());
    else
        QCOMPARE(picture.size(), size);
}

void TestStartup::splashStaysBeforeMainWindow()
{
    bool eventsRan = false;
    // Fires during the splash's wait, which shows that events keep running while the splash is up.
    QTimer::singleShot(100, [&] { eventsRan = true; });

    qint64 builtAfter = -1;
    bool splashShown = false;
    QString message;
    QPoint splashPos;
    QImage splashImage;

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QWidget> window =
        showMainWindowAfterSplash(m_dir.filePath("nowhere.png"), [&] {
            // Measured from just before the call, so it covers the whole time the splash was held
            // before the window was built.
            builtAfter = clock.elapsed();
            splashShown = splashScreen && splashScreen->isVisible();
            if (splashScreen) {
                message = splashScreen->message();
                splashPos = splashScreen->pos();
                splashImage = splashScreen->grab().toImage().convertToFormat(QImage::Format_RGB32);
            }
            return std::make_unique<QWidget>();
        });

    QVERIFY(splashShown);
    QVERIFY2(builtAfter >= splashMinimumMs, qPrintable(QString::number(builtAfter)));
    QVERIFY(eventsRan);
    QCOMPARE(message, QString("Loading..."));
    // Once the window is returned, the global splash pointer has been cleared.
    QVERIFY(!splashScreen);
    QVERIFY(window->isVisible());

    // Centred on the screen; the missing picture fell back to the built-in one.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(splashImage.size(), QSize(400, 320));
    // On a 1920x1080 screen, for example, the expected position is ((1920-400)/2, (1080-320)/2) =
    // (760, 380).
    QCOMPARE(splashPos, QPoint((screen.width() - 400) / 2, (screen.height() - 320) / 2));

    // The message is blue, at the bottom left.
    auto bluePixels = [&](const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = splashImage.pixelColor(x, y);
                // A pixel counts as blue when blue is above 180 and red and green are below 90.
                // The message must light the bottom-left 200x40 area, and nothing in the
                // bottom-right or top 240 rows.
                n += c.blue() > 180 && c.red() < 90 && c.green() < 90;
            }
        return n;
    };
    QVERIFY(bluePixels(QRect(0, 280, 200, 40)) > 20);
    QCOMPARE(bluePixels(QRect(200, 280, 200, 40)), 0);
    QCOMPARE(bluePixels(QRect(0, 0, 400, 240)), 0);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
