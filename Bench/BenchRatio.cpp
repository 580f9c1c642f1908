// Collects the benchmark results as they are reported and prints the registered ratios at the end.
#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
	struct FRatio
	{
		std::string Label;
		std::string Numerator;
		std::string Denominator;
	};

	// A function-local static is built on first use, so Register finds a live list however early
	// it is called.
	std::vector<FRatio>& GetRatios()
	{
		static std::vector<FRatio> Ratios;
		return Ratios;
	}

	// Seconds per item of each benchmark; a median aggregate overrides single runs.
	class FRatioReporter final : public benchmark::ConsoleReporter
	{
	public:
		void ReportRuns(const std::vector<Run>& Runs) override
		{
			// The base class prints the usual console table; the loop after it only collects.
			benchmark::ConsoleReporter::ReportRuns(Runs);
			for (const Run& Result : Runs)
			{
				if (Result.error_occurred)
				{
					continue;
				}
				const bool bMedian = Result.run_type == Run::RT_Aggregate && Result.aggregate_name == "median";
				if (Result.run_type == Run::RT_Aggregate && !bMedian)
				{
					continue;
				}
				// The run name leaves out the aggregate's suffix, so a median and its single
				// repetitions share one key. It does carry suffixes such as a fixed iteration
				// count, which registered names must then repeat.
				const std::string Name = Result.run_name.str();
				if (!bMedian && Medians.count(Name) != 0)
				{
					continue;
				}
				// The adjusted time is per iteration in the benchmark's own unit: 2.5 ms divided
				// by 1,000 gives 0.0025 s.
				double Seconds = Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit);
				const auto Items = Result.counters.find("items_per_second");
				// A benchmark that counts items is compared by its rate instead: 4,000,000 items
				// per second become 250 ns per item.
				if (Items != Result.counters.end() && Items->second.value > 0.0)
				{
					Seconds = 1.0 / Items->second.value;
				}
				SecondsPerItem[Name] = Seconds;
				if (bMedian)
				{
					Medians[Name] = true;
				}
			}
		}

		void PrintRatios() const
		{
			if (GetRatios().empty())
			{
				return;
			}
			std::printf("\nRatios (time per item, numerator / denominator):\n");
			for (const FRatio& Ratio : GetRatios())
			{
				const auto Numerator = SecondsPerItem.find(Ratio.Numerator);
				const auto Denominator = SecondsPerItem.find(Ratio.Denominator);
				// A misspelt name, a filtered benchmark and one that ended in an error all end up
				// here, as does a zero baseline that cannot be divided by.
				if (Numerator == SecondsPerItem.end() || Denominator == SecondsPerItem.end() || Denominator->second <= 0.0)
				{
					std::printf("  %-40s not measured (filtered out?)\n", Ratio.Label.c_str());
					continue;
				}
				std::printf("  %-40s %8.3f   (%.1f ns / %.1f ns)\n", Ratio.Label.c_str(), Numerator->second / Denominator->second,
					Numerator->second * 1e9, Denominator->second * 1e9);
			}
			std::fflush(stdout);
		}

	private:
		std::map<std::string, double> SecondsPerItem;
		std::map<std::string, bool> Medians;
	};
}

namespace BenchRatio
{
	void Register(const char* Label, const char* Numerator, const char* Denominator)
	{
		GetRatios().push_back(FRatio{Label, Numerator, Denominator});
	}

	int RunAndReport(int argc, char** argv)
	{
		// Initialize takes the flags it knows out of argv, so what is left is a mistake and ends
		// the program before anything runs.
		benchmark::Initialize(&argc, argv);
		if (benchmark::ReportUnrecognizedArguments(argc, argv))
		{
			return 1;
		}
		FRatioReporter Reporter;
		benchmark::RunSpecifiedBenchmarks(&Reporter);
		Reporter.PrintRatios();
		benchmark::Shutdown();
		return 0;
	}
}
