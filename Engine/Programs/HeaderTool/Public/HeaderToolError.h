// The one way the header tool reports a problem: a message tied to a file and line, printed as
// "file:line: message" so that editors and build logs can jump to the markup at fault.
#pragma once

#include <stdexcept>
#include <string>

class FHeaderToolError : public std::runtime_error
{
public:
	FHeaderToolError(std::string InFile, int InLine, const std::string& InMessage)
		: std::runtime_error(Format(InFile, InLine, InMessage))
		, File(std::move(InFile))
		, Line(InLine)
		, Message(InMessage)
	{
	}

	const std::string File;
	const int Line;
	const std::string Message;

private:
	static std::string Format(const std::string& File, int Line, const std::string& Message)
	{
		if (Line > 0)
		{
			return File + ":" + std::to_string(Line) + ": " + Message;
		}
		return File + ": " + Message;
	}
};
