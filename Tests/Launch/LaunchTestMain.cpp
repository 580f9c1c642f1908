// The launcher test program: the object system starts (every reflected class registered and
// built) before any test runs, as it does in the executable, and shuts down after the last.
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	ProcessNewlyLoadedUObjects();
	const int Result = RUN_ALL_TESTS();
	StaticExit();
	return Result;
}
