/*
 * runWithRatios hands a RatioReporter to the benchmark library, which passes it each finished
 * batch of runs. The reporter prints them as the console reporter does and keeps one time per case
 * name, with the options stripped. Only in Finalize, when every time is known, does it pair cases
 * with baselines that share their arguments and print the ratios.
 */
#ifndef BENCHRATIO_H
#define BENCHRATIO_H

// Runs the registered benchmarks and then prints each case's time as a ratio to its baseline
// measured in the same run.  A case "BM_Case/640/480" is paired with "BM_Base/640/480".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Aggregates other than the median are skipped. Once caseName strips "_median", the
            // median maps to the same name as the plain runs, so whichever comes later in runs
            // wins.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            times[caseName(run.benchmark_name())] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios to the baseline (lower is faster):\n");
        for (const auto &[name, time] : times) {
            for (const auto &[casePrefix, basePrefix] : pairs) {
                // rfind at 0 is a prefix test; the slash keeps BM_Case from matching BM_CaseX/640.
                if (name.rfind(casePrefix + "/", 0) != 0)
                    continue;
                // args keeps its leading slash ("/640/480"), so basePrefix + args gives
                // "BM_Base/640/480".
                const std::string args = name.substr(casePrefix.size());
                const auto base = times.find(basePrefix + args);
                // A missing or zero baseline prints nothing rather than dividing by zero.
                if (base != times.end() && base->second > 0)
                    std::printf("  %-45s %8.2fx %s\n", name.c_str(), time / base->second, basePrefix.c_str());
            }
        }
    }

private:
    // "BM_X/1280/1024/iterations:5/manual_time_median" -> "BM_X/1280/1024"
    static std::string caseName(const std::string &full)
    {
        std::string out;
        size_t start = 0;
        while (start <= full.size()) {
            size_t end = full.find('/', start);
            if (end == std::string::npos)
                end = full.size();
            std::string part = full.substr(start, end - start);
            const auto aggregate = part.find("_median");
            if (aggregate != std::string::npos)
                part.erase(aggregate);
            // Parts with a colon, like "iterations:5", and the time-mode markers are options, not
            // arguments.
            const bool option = part.find(':') != std::string::npos || part == "manual_time" || part == "real_time";
            if (!option && !part.empty())
                out += (out.empty() ? "" : "/") + part;
            start = end + 1;
        }
        return out;
    }

    std::vector<std::pair<std::string, std::string>> pairs;
    // std::map keeps names sorted, so ratios print in name order.
    std::map<std::string, double> times;
};

inline int runWithRatios(int argc, char **argv, std::vector<std::pair<std::string, std::string>> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

#endif // BENCHRATIO_H
