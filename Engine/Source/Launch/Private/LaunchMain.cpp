// The executable's entry point.
#include "Launch.h"

int main(int ArgC, char** ArgV)
{
	return FLaunch::Run(ArgC, ArgV);
}
