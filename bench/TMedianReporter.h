// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Console output as usual, keeping the median of every repeated benchmark so
// that a program can print ratios of the same run at the end.
class TMedianReporter : public benchmark::ConsoleReporter {
 public:
  struct TTimes {
    double Real = 0.0;  // in the benchmark's time unit
    double Cpu = 0.0;
  };
  // Medians by argument text ("2000/200"), of one benchmark function.
  using TByArgs = std::map<std::string, TTimes>;

  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& run : Runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        Medians[run.run_name.function_name][run.run_name.args] =
            TTimes{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      }
    }
    ConsoleReporter::ReportRuns(Runs);
  }

  // The medians of a function, or nullptr when it did not run.
  const TByArgs* Function(const std::string& Name) const {
    const auto f = Medians.find(Name);
    return f == Medians.end() ? nullptr : &f->second;
  }

  // One median, or nullptr.
  const TTimes* Find(const std::string& Name, const std::string& Args) const {
    const TByArgs* byArgs = Function(Name);
    if (byArgs == nullptr) return nullptr;
    const auto a = byArgs->find(Args);
    return a == byArgs->end() ? nullptr : &a->second;
  }

 private:
  std::map<std::string, TByArgs> Medians;
};
