// A record of what the test classes were told, in order, so a test can check a sequence.
#pragma once

#include "CoreMinimal.h"

#include <string>
#include <vector>

std::vector<std::string>& GetEngineTestLog();
void LogEngineTestEvent(const std::string& Event);
