// A main for benchmark programs that, besides Google Benchmark's usual output, prints the ratio
// of pairs of benchmarks run in the same process: a cost measured against its baseline on the
// same machine at the same moment, which is the figure that means something on a shared machine.
#pragma once

namespace BenchRatio
{
	// After the run, prints Numerator's time per item over Denominator's (time per iteration for
	// benchmarks that count no items); with repetitions, the medians are compared.
	void Register(const char* Label, const char* Numerator, const char* Denominator);

	// Runs the registered benchmarks with the given command line and prints the ratios.
	int RunAndReport(int argc, char** argv);
}
