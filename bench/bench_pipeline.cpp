// One processing pass (copy into the working image, date-and-time stamp, conversion for
// display) beside a memcpy of the same bytes, the recording's cost per written frame beside
// FFmpeg's own mpeg4 encoder fed the same raw frames, the recording with its disk watch beside
// the recording without it, and the recording of frames that must be scaled to the file's size
// beside that of frames of its own size, all measured in the same run.
#include "framefitter.h"
#include "framepool.h"
#include "mattoqimage.h"
#include "processingthread.h"
#include "recordingwatch.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

cv::Mat noiseFrame(int w, int h)
{
    cv::Mat m(h, w, CV_8UC3);
    cv::randu(m, 0, 256);
    return m;
}

// Frames that move and compress like a camera's picture.
std::vector<cv::Mat> sceneFrames(int w, int h, int count)
{
    std::vector<cv::Mat> frames;
    cv::Mat grain(h, w, CV_8UC3);
    for (int i = 0; i < count; ++i) {
        cv::Mat m(h, w, CV_8UC3);
        for (int y = 0; y < h; ++y)
            m.row(y).setTo(cv::Scalar(40 + y * 150 / h, 80, 200 - y * 150 / h));
        cv::circle(m, cv::Point((i * 12) % w, h / 2), h / 5, cv::Scalar(230, 230, 230), cv::FILLED);
        cv::rectangle(m, cv::Rect(w / 3, (i * 8) % (h - h / 4), w / 4, h / 4), cv::Scalar(0, 160, 40), cv::FILLED);
        cv::randn(grain, 0, 4);
        m += grain;
        frames.push_back(m);
    }
    return frames;
}

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The pass as the loop runs it: into the working image, the stamp, and the conversion into
// display memory from the pool (the image last sent stays held until the next replaces it).
// Without displayMemory, the conversion allocates its image the ordinary way instead.
double processingPass(const cv::Mat &frame, cv::Mat &frameCopy, QImage &outputImage, FramePool *displayMemory)
{
    const Clock::time_point t = Clock::now();
    cv::Mat region = frameCopy(cv::Rect(0, 0, frame.cols, frame.rows));
    frame.copyTo(region);
    ProcessingThread::stampDateTime(region);
    outputImage = MatToQImage(frameCopy, displayMemory);
    benchmark::DoNotOptimize(outputImage.constBits());
    return seconds(t);
}

// The pass beside a memcpy of the frame, and beside the same pass converting into a freshly
// allocated image, taken in turns within the same run.
void BM_ProcessingPassVsMemcpy(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const cv::Mat frame = noiseFrame(w, h);
    cv::Mat frameCopy(h, w, CV_8UC3);
    const size_t bytes = frame.total() * frame.elemSize();
    std::vector<unsigned char> target(bytes);
    const std::shared_ptr<FramePool> displayMemory = FramePool::create(2);
    QImage pooledImage, freshImage;
    // Past the first faulting-in of each side's memory: a live session runs for hours.
    for (int i = 0; i < 3; ++i) {
        processingPass(frame, frameCopy, pooledImage, displayMemory.get());
        processingPass(frame, frameCopy, freshImage, nullptr);
    }
    double passTime = 0, freshTime = 0, copyTime = 0;
    bool first = true;
    for (auto _ : state) {
        const Clock::time_point t = Clock::now();
        std::memcpy(target.data(), frame.data, bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        copyTime += seconds(t);

        // In turns first and second: the second pass finds more of the frame in the cache.
        if (first) {
            passTime += processingPass(frame, frameCopy, pooledImage, displayMemory.get());
            freshTime += processingPass(frame, frameCopy, freshImage, nullptr);
        } else {
            freshTime += processingPass(frame, frameCopy, freshImage, nullptr);
            passTime += processingPass(frame, frameCopy, pooledImage, displayMemory.get());
        }
        first = !first;
    }
    const double n = double(state.iterations());
    state.counters["pass_us"] = passTime / n * 1e6;
    state.counters["fresh_image_pass_us"] = freshTime / n * 1e6;
    state.counters["memcpy_us"] = copyTime / n * 1e6;
    state.counters["ratio"] = passTime / copyTime;
    state.counters["ratio_to_fresh"] = passTime / freshTime;
}

constexpr int kRecordedFrames = 60;
constexpr double kRate = 15.0;

// As the processing loop records: each frame fitted to the file's size (the frames' own when
// none is given), and with the watch, followed by its look at the disk and the file, and the
// finished file checked.
double recordWithOpenCv(const std::vector<cv::Mat> &frames, const QString &file, bool watched = false,
                        cv::Size fileSize = cv::Size())
{
    if (fileSize.empty())
        fileSize = frames.front().size();
    const Clock::time_point t = Clock::now();
    cv::VideoWriter writer(file.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('m', 'p', '4', 'v'), kRate,
                           fileSize, true);
    FrameFitter fitter;
    fitter.setSize(fileSize);
    RecordingWatch watch;
    if (watched && RecordingWatch::hasRoom(file, fileSize, kRate))
        watch.start(file, fileSize, kRate);
    for (const cv::Mat &frame : frames) {
        writer.write(fitter.fit(frame));
        if (watched)
            benchmark::DoNotOptimize(watch.frameWritten());
    }
    writer.release();
    if (watched)
        benchmark::DoNotOptimize(RecordingWatch::isComplete(file));
    return seconds(t);
}

double recordWithFfmpeg(const std::vector<cv::Mat> &frames, const QString &file, const QStringList &extra)
{
    const cv::Size size = frames.front().size();
    QStringList args = {"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgr24", "-s",
                        QString("%1x%2").arg(size.width).arg(size.height), "-r", QString::number(kRate), "-i", "-",
                        "-c:v", "mpeg4"};
    args << extra << "-f" << "avi" << file;
    const Clock::time_point t = Clock::now();
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", args);
    if (!ffmpeg.waitForStarted(10000))
        return -1;
    for (const cv::Mat &frame : frames) {
        ffmpeg.write(reinterpret_cast<const char *>(frame.data), qint64(frame.total() * frame.elemSize()));
        while (ffmpeg.bytesToWrite() > 0)
            ffmpeg.waitForBytesWritten(10000);
    }
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(60000);
    return ffmpeg.exitCode() == 0 ? seconds(t) : -1;
}

// ffmpeg as it comes (its own thread choice), and held to one thread like OpenCV's writer.
void BM_RecordingVsFfmpeg(benchmark::State &state)
{
    const std::vector<cv::Mat> frames = sceneFrames(int(state.range(0)), int(state.range(1)), kRecordedFrames);
    const QStringList extra = state.range(2) ? QStringList{"-threads", "1"} : QStringList();
    QTemporaryDir dir;
    double openCvTime = 0, ffmpegTime = 0;
    for (auto _ : state) {
        openCvTime += recordWithOpenCv(frames, dir.filePath("opencv.avi"));
        const double f = recordWithFfmpeg(frames, dir.filePath("ffmpeg.avi"), extra);
        if (f < 0) {
            state.SkipWithError("ffmpeg did not run");
            return;
        }
        ffmpegTime += f;
    }
    const double written = double(state.iterations()) * kRecordedFrames;
    state.counters["recording_fps"] = written / openCvTime;
    state.counters["ffmpeg_fps"] = written / ffmpegTime;
    state.counters["ratio"] = openCvTime / ffmpegTime;
}

// The same frames recorded with and without the watch, in turns within the run.
void BM_RecordingWithWatch(benchmark::State &state)
{
    const std::vector<cv::Mat> frames = sceneFrames(int(state.range(0)), int(state.range(1)), kRecordedFrames);
    QTemporaryDir dir;
    double watchedTime = 0, plainTime = 0;
    bool first = true;
    for (auto _ : state) {
        if (first) {
            watchedTime += recordWithOpenCv(frames, dir.filePath("watched.avi"), true);
            plainTime += recordWithOpenCv(frames, dir.filePath("plain.avi"));
        } else {
            plainTime += recordWithOpenCv(frames, dir.filePath("plain.avi"));
            watchedTime += recordWithOpenCv(frames, dir.filePath("watched.avi"), true);
        }
        first = !first;
    }
    const double written = double(state.iterations()) * kRecordedFrames;
    state.counters["watched_fps"] = written / watchedTime;
    state.counters["plain_fps"] = written / plainTime;
    state.counters["ratio"] = watchedTime / plainTime;
}

// Frames of a larger camera size scaled into the file (as after a resolution change during a
// recording) beside the same number of frames of the file's own size, in turns within the run.
void BM_RecordingScaledFrames(benchmark::State &state)
{
    const cv::Size fileSize(int(state.range(2)), int(state.range(3)));
    const std::vector<cv::Mat> larger = sceneFrames(int(state.range(0)), int(state.range(1)), kRecordedFrames);
    const std::vector<cv::Mat> own = sceneFrames(fileSize.width, fileSize.height, kRecordedFrames);
    QTemporaryDir dir;
    double scaledTime = 0, ownTime = 0;
    bool first = true;
    for (auto _ : state) {
        if (first) {
            scaledTime += recordWithOpenCv(larger, dir.filePath("scaled.avi"), true, fileSize);
            ownTime += recordWithOpenCv(own, dir.filePath("own.avi"), true);
        } else {
            ownTime += recordWithOpenCv(own, dir.filePath("own.avi"), true);
            scaledTime += recordWithOpenCv(larger, dir.filePath("scaled.avi"), true, fileSize);
        }
        first = !first;
    }
    const double written = double(state.iterations()) * kRecordedFrames;
    state.counters["scaled_fps"] = written / scaledTime;
    state.counters["own_size_fps"] = written / ownTime;
    state.counters["ratio"] = scaledTime / ownTime;
}

} // namespace

BENCHMARK(BM_ProcessingPassVsMemcpy)->Args({1280, 1024})->Args({2592, 1944})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordingVsFfmpeg)
    ->ArgNames({"w", "h", "ffmpeg_one_thread"})
    ->Args({1280, 1024, 0})
    ->Args({1280, 1024, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(BM_RecordingWithWatch)
    ->ArgNames({"w", "h"})
    ->Args({1280, 1024})
    ->Args({2592, 1944})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK(BM_RecordingScaledFrames)
    ->ArgNames({"w", "h", "file_w", "file_h"})
    ->Args({2592, 1944, 1280, 1024})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK_MAIN();
