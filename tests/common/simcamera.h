#ifndef SIMCAMERA_H
#define SIMCAMERA_H

#include <QByteArray>
#include <QString>

// Switches the simulated microscope on for the lifetime of the object and restores the
// environment afterwards.
class SimCameraEnv
{
public:
    explicit SimCameraEnv(const QByteArray &source = "pattern", const QByteArray &model = QByteArray(),
                          const QByteArray &sizes = QByteArray(), int index = 0);
    ~SimCameraEnv();

    static void disable();

private:
    struct Saved
    {
        const char *name;
        bool had;
        QByteArray value;
    };
    Saved saved[4];
};

// Writes a short test video (MJPG in AVI, numbered frames) and returns its path.
QString writeTestVideo(const QString &path, int width, int height, int frames);

#endif // SIMCAMERA_H
