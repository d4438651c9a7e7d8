#ifndef PRIVATEHOME_H
#define PRIVATEHOME_H

// Benchmarks and the soak run keep their settings, galleries and captures in a throw-away
// home folder, and draw offscreen unless told otherwise.  Call before the QApplication exists.

#include <QTemporaryDir>
#include <QtGlobal>

inline void usePrivateHome(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

#endif // PRIVATEHOME_H
