// Command-line parsing with CLI11. Numbers that make no sense for a fixed-step run (NaN, zero,
// negative, endless) are refused here, so the loop can trust what it gets.
#include "LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <ostream>
#include <string>

namespace
{
	// CLI11's PositiveNumber lets NaN through (every comparison with NaN is false).
	const CLI::Validator FinitePositive(
		[](std::string& Text) -> std::string
		{
			// lexical_cast fails on text that is not a number, and isfinite turns away NaN and
			// infinity. CLI11 reads the returned string as an error message, so an empty one means
			// the value passed.
			double Value = 0.0;
			if (!CLI::detail::lexical_cast(Text, Value) || !std::isfinite(Value) || Value <= 0.0)
			{
				return "Value must be a finite number above 0: " + Text;
			}
			return std::string();
		},
		"POSITIVE");
}

// Rounds up, so a last part of a frame is played as a whole one: 1 s at 0.3 s gives 3.33 and so 4
// frames. The division needs FixedDeltaSeconds above 0, which the check in Parse ensures for
// values from the command line.
int64 FLaunchOptions::GetFrameCount() const
{
	// The small slack keeps 60 s at 1/60 s at 3600 frames despite the rounding of 1/60.
	return static_cast<int64>(std::ceil(Seconds / FixedDeltaSeconds - 1e-6));
}

bool FLaunchCommandLine::Parse(int ArgC, const char* const* ArgV, FLaunchOptions& Options, int32& OutExitCode,
	std::ostream& Out, std::ostream& Err)
{
	CLI::App App("Plays an OrbitRunner map headless at a fixed frame time and prints an account of the play.",
		ArgC > 0 ? ArgV[0] : "OrbitRunner");

	// CLI11 fills these locals; they stay empty when their option is absent and are copied into
	// Options once the parse has succeeded.
	std::string MapName;
	std::string InputFile;
	std::string LogFile;
	std::string ProjectDir;

	App.add_flag("--list-types", Options.bListTypes,
		"Print the registered types of the project's script package and exit");
	App.add_option("--map", MapName, "Map to play (default: the configured default map)");
	App.add_option("--seconds", Options.Seconds, "Simulated seconds to play")
		->check(FinitePositive)
		->capture_default_str();
	App.add_option("--fixed-dt", Options.FixedDeltaSeconds, "Frame time in seconds")
		->check(FinitePositive)
		->capture_default_str();
	App.add_option("--seed", Options.Seed, "Seed of the random source")->capture_default_str();
	CLI::Option* Input = App.add_option("--input", InputFile,
		"Scripted input timeline (JSON; default: the project's demo timeline)");
	CLI::Option* NoInput = App.add_flag("--no-input", Options.bNoInput, "Play with no scripted input at all");
	// Giving both --input and --no-input makes the parse fail.
	Input->excludes(NoInput);
	App.add_option("--log", LogFile, "Also write every log line, the account included, to this file");
	App.add_flag("--quiet", Options.bQuiet, "Print only errors on the console");
	App.add_option("--project", ProjectDir, "Folder that holds Config/ and Content/ (default: this build's project)");

	try
	{
		App.parse(ArgC, ArgV);
	}
	catch (const CLI::ParseError& Error)
	{
		// A request for help arrives as an exception too: App.exit prints the help to Out or the
		// error to Err and returns the matching exit code, 0 for help.
		OutExitCode = App.exit(Error, Out, Err);
		return false;
	}

	Options.MapName = FString(MapName);
	Options.InputFile = FString(InputFile);
	Options.LogFile = FString(LogFile);
	Options.ProjectDir = FString(ProjectDir);

	// Listing types plays no frames, so the limit is not applied to it.
	if (!Options.bListTypes && Options.GetFrameCount() > MaxFrames)
	{
		Err << "--seconds " << Options.Seconds << " at --fixed-dt " << Options.FixedDeltaSeconds << " needs "
			<< Options.GetFrameCount() << " frames; at most " << MaxFrames << " are allowed\n";
		OutExitCode = static_cast<int32>(CLI::ExitCodes::ValidationError);
		return false;
	}
	OutExitCode = 0;
	return true;
}
