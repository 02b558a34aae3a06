#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The console report, remembering each benchmark's time per iteration, by its name with its
// arguments ("BM_Hit/10"), so that a benchmark can print its figures as ratios after the run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions the median stands for the benchmark.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                const std::string name = run.run_name.function_name
                    + (run.run_name.args.empty() ? std::string() : "/" + run.run_name.args);
                m_cpuTimes[name] = run.GetAdjustedCPUTime();
                m_realTimes[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // CPU time of the benchmark's thread: steadier on a shared machine than wall time.
    double cpuTime(const std::string &name) const { return find(m_cpuTimes, name); }
    // Wall time: also counts what the measured work hands to other threads.
    double realTime(const std::string &name) const { return find(m_realTimes, name); }

private:
    static double find(const std::map<std::string, double> &times, const std::string &name)
    {
        const auto found = times.find(name);
        return found == times.end() ? 0 : found->second;
    }

    std::map<std::string, double> m_cpuTimes;
    std::map<std::string, double> m_realTimes;
};
