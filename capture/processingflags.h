#ifndef PROCESSINGFLAGS_H
#define PROCESSINGFLAGS_H

#include <QMetaType>

// The switches of the processing loop, sent by value from the main window.
struct ProcessingFlags
{
    bool smoothOn = false;
    bool dilateOn = false;
    bool erodeOn = false;
    bool flipOn = false;
    bool dateTimeOn = false;
};

Q_DECLARE_METATYPE(ProcessingFlags)

#endif // PROCESSINGFLAGS_H
