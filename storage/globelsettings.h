#ifndef GLOBELSETTINGS_H
#define GLOBELSETTINGS_H

#include <QObject>
#include <QSize>
#include <QString>

// Suffix of recorded video files.
extern const QString videoFileSuffix;

// The application's persistent settings, loaded once at start-up from the user's native store and
// the optional branding file "settings.ini" beside the executable, and written back to the native
// store when the main window closes. Everybody reads and assigns the members directly (GUI thread).
class GlobelSettings : public QObject
{
    Q_OBJECT

public:
    static GlobelSettings *instance();

    // instance() passes empty paths: the user's native store named after the application, and
    // "settings.ini" in the executable's folder. Tests pass their own files.
    explicit GlobelSettings(const QString &storeFile = QString(),
                            const QString &brandingFile = QString());
    ~GlobelSettings() override;

    void saveSettings();
    void setPhotoDir(const QString &dir);
    void setVideoDir(const QString &dir);
    QString appTitle() const;

    QString videoDir;
    QString photoDir;
    float systemMagnification;
    bool showCrossing;
    QString language;
    QSize videoSize;
    QSize stillSize;
    bool showDateTime;
    int lastDeviceType;
    QString splash;
    QString icon;
    QString copyright;
    QString version;
    QString appName;

signals:
    void MagnificationChanged(float);

private:
    void loadSettings();
    void loadBranding();

    QString m_storeFile;
    QString m_brandingFile;
};

#endif // GLOBELSETTINGS_H
