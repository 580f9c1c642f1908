// The frame times at which a cooldown or repeating delay lets something happen again, worked out
// from the rule the game follows: the next event comes on the first frame at or after the end of
// the delay that the previous event started.
#pragma once

#include <vector>

inline std::vector<double> FirstTicksAtOrAfterEachCooldown(double FirstTime, float Delay, float FrameTime, double Until)
{
	std::vector<double> Times;
	double Next = FirstTime;
	while (Next <= Until)
	{
		Times.push_back(Next);
		const double DelayEnd = Next + (double)Delay;
		double Frame = Next;
		while (Frame < DelayEnd)
		{
			Frame += (double)FrameTime;
		}
		Next = Frame;
	}
	return Times;
}
