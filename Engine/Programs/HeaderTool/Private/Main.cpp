// Entry point of the header tool, which the build runs once per reflected module.
#include "HeaderTool.h"

#include <iostream>

int main(int ArgCount, char** Args)
{
	return RunHeaderTool(std::vector<std::string>(Args + 1, Args + ArgCount), std::cerr);
}
