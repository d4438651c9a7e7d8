#ifndef RECORDINGWATCH_H
#define RECORDINGWATCH_H

#include <QElapsedTimer>
#include <QString>

#include <opencv2/core.hpp>

// Keeps a running recording from going on while nothing of it is stored.  The video writer
// writes as it runs and reports nothing, so the watch looks at what the writer leaves behind: the
// free space of the disk that holds the file, and whether the file still grows.  It looks twice
// a second at most, whatever the frame rate, so the frames themselves cost it a clock reading.
class RecordingWatch
{
public:
    enum Verdict {
        Room,           // go on
        DiskAlmostFull, // less free than the reserve: stop while the file can still be finished
        NotStored       // the file no longer grows although frames are handed to the writer
    };

    // The free bytes of the file system that holds the folder, -1 when it cannot be told.
    using FreeSpaceQuery = qint64 (*)(const QString &folder);
    // Replaces the file system's own answer (null: back to it).  Tests use it to play a disk
    // that fills; it may be called while a recording runs.
    static void setFreeSpaceQuery(FreeSpaceQuery query);
    static qint64 freeSpace(const QString &folder);

    // What a recording of frames of this size at this rate needs kept free once framesWritten
    // frames are in its file.
    static qint64 reserve(const cv::Size &frameSize, double fps, quint64 framesWritten = 0);
    // Whether a recording starting now has room: more free space than its reserve, or a file
    // system that cannot tell.  The free bytes found and the reserve go to freeBytes and
    // neededBytes when given.
    static bool hasRoom(const QString &file, const cv::Size &frameSize, double fps, qint64 *freeBytes = nullptr,
                        qint64 *neededBytes = nullptr);

    // Whether the recording's file was finished: its chunks end where the file ends, each with
    // the size the writer puts in once the file is complete.
    static bool isComplete(const QString &file);

    // Watches the file from its start.
    void start(const QString &file, const cv::Size &frameSize, double fps);
    // After each frame handed to the writer.
    Verdict frameWritten();

private:
    Verdict check();

    QString folder;
    QString file;
    cv::Size size;
    double fps = 0.0;
    QElapsedTimer sinceCheck;
    quint64 frames = 0;
    qint64 storedSize = 0;
    quint64 framesWhenGrown = 0;
    quint64 mostFramesHeldBack = 0;
};

#endif // RECORDINGWATCH_H
