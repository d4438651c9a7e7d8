#ifndef PLAYEDDISK_H
#define PLAYEDDISK_H

#include "recordingwatch.h"

#include <QString>

#include <atomic>

// While it exists, recordings see the free space it is given instead of their disk's, so that a
// test can fill a disk without filling one.  free() may be changed while a recording runs.
class PlayedDisk
{
public:
    static constexpr qint64 MiB = 1024 * 1024;

    explicit PlayedDisk(qint64 bytes)
    {
        free() = bytes;
        RecordingWatch::setFreeSpaceQuery(query);
    }
    ~PlayedDisk() { RecordingWatch::setFreeSpaceQuery(nullptr); }

    static std::atomic<qint64> &free()
    {
        static std::atomic<qint64> bytes{-1};
        return bytes;
    }

private:
    static qint64 query(const QString &) { return free(); }
};

#endif // PLAYEDDISK_H
