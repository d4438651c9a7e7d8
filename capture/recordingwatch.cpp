#include "recordingwatch.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sys/statvfs.h>

#include <atomic>
#include <cstring>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// The reserve: four seconds of the recording at the most its encoder gives a frame (a third of
// a byte per pixel, what a frame of pure noise takes), and 16 bytes of index for every frame in
// the file, which the writer adds when it finishes the file; at least 16 MiB, at most 64 MiB.
// That covers the frames still on their way (five in the frame buffer, half a second between
// two looks), the block the writer holds back, and the finishing, with room to spare.
constexpr double kReserveSeconds = 4.0;
constexpr double kMostBytesPerPixel = 1.0 / 3.0;
constexpr qint64 kIndexBytesPerFrame = 16;
constexpr qint64 kLeastReserve = 16 * kMiB;
constexpr qint64 kMostReserve = 64 * kMiB;

// How often the watch looks at the disk and the file.
constexpr qint64 kCheckIntervalMs = 500;

// The writer hands the file its data in blocks of 256 KiB, so a file grows in steps, and a still
// picture may take hundreds of frames to fill a block.  The least a frame can add (a still,
// black picture adds about one and a half times this) bounds how many frames a block can hold.
// The file that has not grown over more frames than one block and a quarter can hold takes no
// more of what it is given.
constexpr qint64 kHeldBackBytes = 256 * 1024 + 64 * 1024;
qint64 leastFrameBytes(const cv::Size &size)
{
    return 16 + qint64(size.width) * size.height / 1024;
}

qint64 fileSystemFreeSpace(const QString &folder)
{
    struct statvfs fs;
    if (statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    // What an ordinary user's program may still write: root's reserved blocks do not count.
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

std::atomic<RecordingWatch::FreeSpaceQuery> freeSpaceQuery{nullptr};

} // namespace

void RecordingWatch::setFreeSpaceQuery(FreeSpaceQuery query)
{
    freeSpaceQuery = query;
}

qint64 RecordingWatch::freeSpace(const QString &folder)
{
    const FreeSpaceQuery query = freeSpaceQuery;
    return query ? query(folder) : fileSystemFreeSpace(folder);
}

qint64 RecordingWatch::reserve(const cv::Size &frameSize, double fps, quint64 framesWritten)
{
    const double perSecond = double(frameSize.width) * frameSize.height * kMostBytesPerPixel * qMax(fps, 1.0);
    const double needed = kReserveSeconds * perSecond + double(kIndexBytesPerFrame) * double(framesWritten);
    return qBound(kLeastReserve, qint64(qMin(needed, double(kMostReserve))), kMostReserve);
}

bool RecordingWatch::hasRoom(const QString &file, const cv::Size &frameSize, double fps, qint64 *freeBytes,
                             qint64 *neededBytes)
{
    const qint64 free = freeSpace(QFileInfo(file).absolutePath());
    const qint64 needed = reserve(frameSize, fps);
    if (freeBytes)
        *freeBytes = free;
    if (neededBytes)
        *neededBytes = needed;
    return free < 0 || free > needed;
}

bool RecordingWatch::isComplete(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const qint64 end = in.size();
    if (end == 0)
        return false;
    // One RIFF chunk, or more for a file past its first GiB; the writer fills in each chunk's
    // size only when it finishes the file.
    qint64 at = 0;
    while (at < end) {
        uchar header[8];
        if (!in.seek(at) || in.read(reinterpret_cast<char *>(header), 8) != 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(header + 4);
        if (memcmp(header, "RIFF", 4) != 0 || size == 0xFFFFFFFFu)
            return false;
        at += 8 + qint64(size) + (size & 1);
    }
    return at == end;
}

void RecordingWatch::start(const QString &fileName, const cv::Size &frameSize, double rate)
{
    file = fileName;
    folder = QFileInfo(fileName).absolutePath();
    size = frameSize;
    fps = rate;
    frames = 0;
    storedSize = 0;
    framesWhenGrown = 0;
    mostFramesHeldBack = quint64(kHeldBackBytes / leastFrameBytes(frameSize)) + 1;
    sinceCheck.start();
}

RecordingWatch::Verdict RecordingWatch::frameWritten()
{
    ++frames;
    if (sinceCheck.elapsed() < kCheckIntervalMs)
        return Room;
    sinceCheck.start();
    return check();
}

RecordingWatch::Verdict RecordingWatch::check()
{
    const qint64 free = freeSpace(folder);
    if (free >= 0 && free < reserve(size, fps, frames))
        return DiskAlmostFull;
    const qint64 stored = QFileInfo(file).size();
    if (stored > storedSize) {
        storedSize = stored;
        framesWhenGrown = frames;
    } else if (frames - framesWhenGrown > mostFramesHeldBack) {
        return NotStored;
    }
    return Room;
}
