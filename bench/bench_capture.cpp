// Conversion for display and the frame buffer round trip, each beside a single-threaded
// memcpy of the same bytes measured in the same run.
#include "benchratio.h"
#include "imagebuffer.h"
#include "mattoqimage.h"

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include <cstring>
#include <vector>

namespace {

// Width and height pairs; each one is a separate run of every benchmark that applies sizes.
const int kSizes[][2] = {{640, 480}, {1280, 1024}, {1920, 1080}, {2592, 1944}};

cv::Mat testFrame(int w, int h)
{
    cv::Mat m(h, w, CV_8UC3);
    cv::randu(m, 0, 256);
    return m;
}

void BM_Memcpy(benchmark::State &state)
{
    // Three bytes per pixel, as in the CV_8UC3 test frames; 1920 x 1080 gives 6,220,800 bytes.
    const size_t bytes = size_t(state.range(0)) * size_t(state.range(1)) * 3;
    std::vector<unsigned char> src(bytes, 1), dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        // Together with ClobberMemory, this keeps the compiler from dropping a copy whose result
        // is never read.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BM_MatToQImage(benchmark::State &state)
{
    const cv::Mat frame = testFrame(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QImage image = MatToQImage(frame);
        benchmark::DoNotOptimize(image.constBits());
    }
    // The same byte count as BM_Memcpy at this size, so the two throughputs compare like for like.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.total() * 3));
}

void BM_ImageBufferRoundTrip(benchmark::State &state)
{
    const cv::Mat frame = testFrame(int(state.range(0)), int(state.range(1)));
    ImageBuffer buffer(5);
    for (auto _ : state) {
        buffer.addFrame(frame);
        cv::Mat out = buffer.getFrame();
        benchmark::DoNotOptimize(out.data);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.total() * 3));
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (const auto &s : kSizes)
        b->Args({s[0], s[1]});
}

} // namespace

BENCHMARK(BM_Memcpy)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatToQImage)->Apply(sizes)->Unit(benchmark::kMicrosecond);
// Only the largest frame size.
BENCHMARK(BM_ImageBufferRoundTrip)->Args({2592, 1944})->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Each pair names a benchmark and the memcpy baseline it is measured against.
    return runWithRatios(argc, argv,
                         {{"BM_MatToQImage", "BM_Memcpy"}, {"BM_ImageBufferRoundTrip", "BM_Memcpy"}});
}
