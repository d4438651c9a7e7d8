/*
 * Tests GlobelSettings against a store file in the native QSettings format and a separate branding
 * INI file, both placed in a fresh temporary folder for each test. The tests check the defaults on
 * a first start, how the branding file's keys are read, how empty folder text is handled, that
 * default folders are created again, and what saveSettings writes. Each GlobelSettings is built
 * from the two file paths and reads both files when it is constructed. Only saveSettings writes
 * the store, while the branding file is only ever read. The last test uses the shared instance,
 * which reads the user's own store.
 */
#include "globelsettings.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestGlobelSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartGivesDefaults();
    void branding_data();
    void branding();
    void emptyFolderTextIsIgnored();
    void deletedDefaultFolderIsMadeAgain();
    void saveWritesAllKeysAndReadsBack();
    void saveWritesUnchangedDefaults();
    void instanceUsesTheUserStore();

private:
    // The store file does not exist until something writes it, so a GlobelSettings built in a test
    // starts from its defaults unless the test fills the store first.
    QString storeFile() const { return m_dir->filePath("store.conf"); }
    QString brandingFile() const { return m_dir->filePath("settings.ini"); }
    // The default video and photo folders are made under this location, so it must not already
    // exist when firstStartGivesDefaults runs.
    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    // Replaced in init before every test; the previous QTemporaryDir is destroyed at that point
    // and takes its store and branding files with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestGlobelSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestGlobelSettings::firstStartGivesDefaults()
{
    QVERIFY(!documents().isEmpty());
    // The Documents folder must be absent before construction, so the existsence checks below show
    // that the constructor creates the default folders along with any parents.
    QVERIFY(!QDir(documents()).exists());

    GlobelSettings s(storeFile(), brandingFile());
    QCOMPARE(s.videoDir, documents() + "/Vistrel_Video");
    QCOMPARE(s.photoDir, documents() + "/Vistrel_Photo");
    QVERIFY(QDir(s.videoDir).exists());
    QVERIFY(QDir(s.photoDir).exists());
    QCOMPARE(s.systemMagnification, 0.0f);
    QCOMPARE(s.showCrossing, true);
    QCOMPARE(s.language, QString("en_US"));
    QCOMPARE(s.videoSize, QSize(320, 240));
    // A still size of 0 by 0 is the stored default; saveWritesUnchangedDefaults expects the same
    // value to come back from the store.
    QCOMPARE(s.stillSize, QSize(0, 0));
    QCOMPARE(s.showDateTime, false);
    QCOMPARE(s.lastDeviceType, 0);
    QCOMPARE(s.splash, QString("splash.png"));
    QCOMPARE(s.icon, QString("mainicon.png"));
    QVERIFY(s.copyright.isEmpty());
    QVERIFY(s.version.isEmpty());
    QVERIFY(s.appName.isEmpty());
    // With no branding file appName stays empty, so appTitle falls back to the built-in name.
    QCOMPARE(s.appTitle(), QString("Vistrel Plus"));
    QCOMPARE(videoFileSuffix, QString(".avi"));
}

void TestGlobelSettings::branding_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("splash");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("title");

    // A null file means no branding file is written; the rows show that the defaults apply only
    // when Appname is missing.
    QTest::newRow("no file") << QByteArray() << "" << "" << "" << "splash.png" << "mainicon.png"
                             << "Vistrel Plus";
    // Without an Appname key every other branding key is ignored as well, including Version, and
    // splash and icon keep their defaults.
    QTest::newRow("no Appname")
        << QByteArray("[settings]\nCopyright=ACME\nCopyright2=Lab\nSplash=brand.png\n"
                      "Icon=brand.ico\nVersion=9.9\n")
        << "" << "" << "" << "splash.png" << "mainicon.png" << "Vistrel Plus";
    // Once Appname is present, a missing Splash or Icon key gives an empty string instead of the
    // default file name.
    QTest::newRow("only Appname") << QByteArray("[settings]\nAppname=Brand Scope\n")
                                  << "Brand Scope" << "" << "" << "" << "" << "Brand Scope";
    QTest::newRow("everything")
        << QByteArray("[settings]\nAppname=Brand\nCopyright=ACME\nCopyright2=Lab\n"
                      "Splash=brand.png\nIcon=brand.ico\nVersion=9.9\n")
        << "Brand" << "ACME,Lab" << "9.9" << "brand.png" << "brand.ico" << "Brand";
    QTest::newRow("empty Copyright2")
        << QByteArray("[settings]\nAppname=Brand\nCopyright=ACME\nCopyright2=\n")
        << "Brand" << "ACME" << "" << "" << "" << "Brand";
    QTest::newRow("only Copyright2")
        << QByteArray("[settings]\nAppname=Brand\nCopyright2=Lab\n")
        << "Brand" << ",Lab" << "" << "" << "" << "Brand";
    // An empty Appname is not the same as a missing one: Version is still read and splash and icon
    // are empty. Only the title falls back.
    QTest::newRow("empty Appname") << QByteArray("[settings]\nAppname=\nVersion=9.9\n")
                                   << "" << "" << "9.9" << "" << "" << "Vistrel Plus";
}

void TestGlobelSettings::branding()
{
    QFETCH(QByteArray, file);
    // An empty QByteArray that is not null would still create the file, so the test checks isNull
    // and not isEmpty.
    if (!file.isNull()) {
        QFile f(brandingFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }

    GlobelSettings s(storeFile(), brandingFile());
    QTEST(s.appName, "appName");
    QTEST(s.copyright, "copyright");
    QTEST(s.version, "version");
    QTEST(s.splash, "splash");
    QTEST(s.icon, "icon");
    QTEST(s.appTitle(), "title");
    // The branding file is only read.
    QCOMPARE(QFile::exists(brandingFile()), !file.isNull());
}

void TestGlobelSettings::emptyFolderTextIsIgnored()
{
    GlobelSettings s(storeFile(), brandingFile());
    // Any non-empty path is accepted even if it does not exist; the empty calls below, null or "",
    // must leave the earlier values unchanged.
    s.setPhotoDir("/data/photos");
    s.setVideoDir("/data/videos");
    s.setPhotoDir(QString());
    s.setVideoDir("");
    QCOMPARE(s.photoDir, QString("/data/photos"));
    QCOMPARE(s.videoDir, QString("/data/videos"));
}

void TestGlobelSettings::deletedDefaultFolderIsMadeAgain()
{
    const QString elsewhere = m_dir->filePath("chosen");
    {
        // The QSettings is destroyed at the end of this scope, which flushes the values to the
        // file before GlobelSettings reads it.
        QSettings store(storeFile(), QSettings::NativeFormat);
        store.setValue("Directorys/Video", elsewhere + "/video");
        store.setValue("Directorys/Photo", elsewhere + "/photo");
    }
    {
        // A first construction creates the Documents default folders even though the stored video
        // and photo folders point elsewhere.
        GlobelSettings first(storeFile(), brandingFile());
    }
    QVERIFY(QDir(documents() + "/Vistrel_Video").removeRecursively());
    QVERIFY(QDir(documents() + "/Vistrel_Photo").removeRecursively());

    // A second construction makes the deleted default folders again, while the stored choices
    // still win for videoDir and photoDir.
    GlobelSettings again(storeFile(), brandingFile());
    QVERIFY(QDir(documents() + "/Vistrel_Video").exists());
    QVERIFY(QDir(documents() + "/Vistrel_Photo").exists());
    QCOMPARE(again.videoDir, elsewhere + "/video");
    QCOMPARE(again.photoDir, elsewhere + "/photo");
    // The chosen folders are not made here.
    QVERIFY(!QDir(elsewhere).exists());
}

// The complete set of keys saveSettings writes; the branding values (Appname, Version and so on)
// are never among them.
static const QStringList nineKeys = {"Directorys/Video", "Directorys/Photo", "SystemMagnification",
                                     "ShowCrossing", "Language", "VideoSize", "StillSize",
                                     "ShowDateTimeString", "LastDeviceType"};

void TestGlobelSettings::saveWritesAllKeysAndReadsBack()
{
    {
        QFile f(brandingFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[settings]\nAppname=Brand\nVersion=9.9\n");
    }
    GlobelSettings s(storeFile(), brandingFile());
    s.setVideoDir("/data/videos");
    s.setPhotoDir("/data/photos");
    // 12.345f has to round-trip exactly through the store, because QCOMPARE on floats allows only
    // a tiny relative difference.
    s.systemMagnification = 12.345f;
    s.showCrossing = false;
    s.language = "de_DE";
    s.videoSize = QSize(1280, 1024);
    s.stillSize = QSize(2592, 1944);
    s.showDateTime = true;
    s.lastDeviceType = 4;
    s.saveSettings();

    QSettings store(storeFile(), QSettings::NativeFormat);
    QStringList keys = store.allKeys();
    keys.sort();
    QStringList expected = nineKeys;
    expected.sort();
    // Both lists are sorted so that the comparison does not depend on the order allKeys returns.
    QCOMPARE(keys, expected);

    GlobelSettings back(storeFile(), brandingFile());
    QCOMPARE(back.videoDir, QString("/data/videos"));
    QCOMPARE(back.photoDir, QString("/data/photos"));
    QCOMPARE(back.systemMagnification, 12.345f);
    QCOMPARE(back.showCrossing, false);
    QCOMPARE(back.language, QString("de_DE"));
    QCOMPARE(back.videoSize, QSize(1280, 1024));
    QCOMPARE(back.stillSize, QSize(2592, 1944));
    QCOMPARE(back.showDateTime, true);
    QCOMPARE(back.lastDeviceType, 4);
    // Branding values stay in the branding file.
    QCOMPARE(back.appName, QString("Brand"));
    QCOMPARE(back.version, QString("9.9"));
}

void TestGlobelSettings::saveWritesUnchangedDefaults()
{
    {
        GlobelSettings s(storeFile(), brandingFile());
        // Saving without any changes still writes all nine keys, defaults included.
        s.saveSettings();
    }
    QSettings store(storeFile(), QSettings::NativeFormat);
    for (const QString &key : nineKeys)
        QVERIFY2(store.contains(key), qPrintable(key));
    QCOMPARE(store.value("StillSize").toSize(), QSize(0, 0));
    QCOMPARE(store.value("VideoSize").toSize(), QSize(320, 240));
    QCOMPARE(store.value("Directorys/Video").toString(), documents() + "/Vistrel_Video");
    // Deleting the settings does not save them.
    QVERIFY(QFile::remove(storeFile()));
    {
        GlobelSettings s(storeFile(), brandingFile());
        s.language = "fr_FR";
    }
    QVERIFY(!QFile::exists(storeFile()));
}

void TestGlobelSettings::instanceUsesTheUserStore()
{
    // Called before the first instance() call so that the shared object's store is the
    // application's user store rather than a test file.
    setApplicationNames();
    GlobelSettings *s = GlobelSettings::instance();
    QVERIFY(s);
    // A second call returns the same object, so changes made through one pointer are seen through
    // every other.
    QCOMPARE(GlobelSettings::instance(), s);
    QCOMPARE(s->language, QString("en_US"));

    s->language = "it_IT";
    s->saveSettings();
    // The native store of the application "VistrelPlus", in the (private) user config folder.
    QSettings user("VistrelPlus", "Settings");
    QVERIFY(user.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QVERIFY(QFile::exists(user.fileName()));
    QCOMPARE(user.value("Language").toString(), QString("it_IT"));
}

QTEST_GUILESS_MAIN(TestGlobelSettings)
#include "tst_globelsettings.moc"
