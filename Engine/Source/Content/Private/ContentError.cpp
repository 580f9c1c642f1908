// The one-line form of a load error, as the launcher prints it before exiting.
#include "ContentError.h"

FString FContentError::ToString() const
{
	FString Line = File.IsEmpty() ? FString(TEXT("<project>")) : File;
	Line += TEXT(": ");
	if (!JsonPath.IsEmpty())
	{
		Line += JsonPath;
		Line += TEXT(": ");
	}
	Line += Expected;
	return Line;
}
