/*
 * Loads and saves the application's settings object. instance() builds one object on first use and
 * keeps it in a file-level unique_ptr until exit; tests can instead construct their own with given
 * files. The constructor reads the user's store (the native store named after the application, or
 * a given file) and then the branding INI file. saveSettings() writes the same store keys back and
 * syncs. The setters ignore empty directories, and appTitle() falls back to a built-in name when
 * branding gives none.
 */
#include "globelsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

const QString videoFileSuffix = QStringLiteral(".avi");

namespace {

// Lives from the first instance() call to process exit.
std::unique_ptr<GlobelSettings> theInstance;

// The documents folder, else the given fallback location, with sub appended; both made if missing.
QString defaultFolder(QStandardPaths::StandardLocation fallback, const QString &sub)
{
    // Documents folder first; when the platform gives none, the fallback location is used, such as
    // the movies folder for video.
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(fallback);
    // Base and subfolder are both made on every call, so loading creates the default folders even
    // when stored paths point elsewhere.
    QDir().mkpath(base);
    // sub carries its own leading slash.
    const QString folder = base + sub;
    QDir().mkpath(folder);
    return folder;
}

// The user's native store, named after the application, or the given file in the same format.
std::unique_ptr<QSettings> openStore(const QString &storeFile)
{
    // With no file, QSettings opens the native store with the application name as organisation and
    // "Settings" as application.
    if (storeFile.isEmpty())
        return std::make_unique<QSettings>(QCoreApplication::applicationName(), "Settings");
    return std::make_unique<QSettings>(storeFile, QSettings::NativeFormat);
}

} // namespace

GlobelSettings *GlobelSettings::instance()
{
    // The first call builds the object with empty paths, which select the default store and
    // branding file; later calls return the same object.
    if (!theInstance)
        theInstance.reset(new GlobelSettings);
    return theInstance.get();
}

GlobelSettings::GlobelSettings(const QString &storeFile, const QString &brandingFile)
    : QObject(nullptr),
      systemMagnification(0.0f),
      showCrossing(true),
      videoSize(-1, -1),
      stillSize(-1, -1),
      showDateTime(false),
      lastDeviceType(0),
      m_storeFile(storeFile),
      m_brandingFile(brandingFile.isEmpty()
                         ? QCoreApplication::applicationDirPath() + "/" + "settings.ini"
                         : brandingFile)
{
    // Store first, then branding; the two read different sources and fill different members.
    loadSettings();
    loadBranding();
}

GlobelSettings::~GlobelSettings() = default;

void GlobelSettings::loadSettings()
{
    std::unique_ptr<QSettings> store = openStore(m_storeFile);

    // The default folder is made before the lookup, so it exists even when the key is stored.
    const QString defaultVideo = defaultFolder(QStandardPaths::MoviesLocation, "/Vistrel_Video");
    videoDir = store->value("Directorys/Video", defaultVideo).toString();
    const QString defaultPhoto = defaultFolder(QStandardPaths::PicturesLocation, "/Vistrel_Photo");
    photoDir = store->value("Directorys/Photo", defaultPhoto).toString();

    // A missing key gives 0, that is no magnification.
    systemMagnification = store->value("SystemMagnification", QString("0.0").toFloat()).toFloat();
    showCrossing = store->value("ShowCrossing", true).toBool();
    language = store->value("Language", "en_US").toString();
    // Missing keys give 320 x 240 video and 0 x 0 stills.
    videoSize = store->value("VideoSize", QSize(320, 240)).toSize();
    stillSize = store->value("StillSize", QSize(0, 0)).toSize();
    showDateTime = store->value("ShowDateTimeString", false).toBool();
    lastDeviceType = store->value("LastDeviceType", 0).toInt();
}

void GlobelSettings::loadBranding()
{
    // Built-in file names are set before the file is read, so a missing file, or one without
    // settings/Appname, keeps them.
    splash = "splash.png";
    icon = "mainicon.png";

    QSettings branding(m_brandingFile, QSettings::IniFormat);
    if (!branding.contains("settings/Appname"))
        return;

    // A key the file lacks gives an empty text, which replaces the built-in name too.
    copyright = branding.value("settings/Copyright").toString();
    const QString copyright2 = branding.value("settings/Copyright2").toString();
    if (!copyright2.isEmpty())
        copyright += "," + copyright2;
    appName = branding.value("settings/Appname").toString();
    splash = branding.value("settings/Splash").toString();
    icon = branding.value("settings/Icon").toString();
    version = branding.value("settings/Version").toString();
}

void GlobelSettings::saveSettings()
{
    // The same keys loadSettings() reads, so saved values come back next time; branding members
    // are never written.
    std::unique_ptr<QSettings> store = openStore(m_storeFile);
    store->setValue("Directorys/Video", videoDir);
    store->setValue("Directorys/Photo", photoDir);
    store->setValue("SystemMagnification", systemMagnification);
    store->setValue("ShowCrossing", showCrossing);
    store->setValue("Language", language);
    store->setValue("VideoSize", videoSize);
    store->setValue("StillSize", stillSize);
    store->setValue("ShowDateTimeString", showDateTime);
    store->setValue("LastDeviceType", lastDeviceType);
    // Flushes to the store before it is destroyed at the end of the method.
    store->sync();
}

void GlobelSettings::setPhotoDir(const QString &dir)
{
    // An empty path is ignored and the old folder kept.
    if (!dir.isEmpty())
        photoDir = dir;
}

void GlobelSettings::setVideoDir(const QString &dir)
{
    if (!dir.isEmpty())
        videoDir = dir;
}

QString GlobelSettings::appTitle() const
{
    // Built-in title when branding gave no name or an empty one.
    return appName.isEmpty() ? QStringLiteral("Vistrel Plus") : appName;
}
