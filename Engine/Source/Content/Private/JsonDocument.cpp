// The JSON reader behind every content and configuration file. It drives nlohmann's event
// parser itself rather than taking the library's tree, because the tree silently keeps the
// last of two equal keys and reports a number overflow with no place at all.
#include "JsonDocument.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace OrbitContent
{
	FString EscapePointerToken(const std::string& Token)
	{
		FString Escaped;
		for (const char Char : Token)
		{
			if (Char == '~')
			{
				Escaped += TEXT("~0");
			}
			else if (Char == '/')
			{
				Escaped += TEXT("~1");
			}
			else
			{
				Escaped += Char;
			}
		}
		return Escaped;
	}

	namespace
	{
		class FTreeBuilder
		{
		public:
			using FNumberInteger = FJson::number_integer_t;
			using FNumberUnsigned = FJson::number_unsigned_t;
			using FNumberFloat = FJson::number_float_t;
			using FString_t = FJson::string_t;
			using FBinary = FJson::binary_t;

			explicit FTreeBuilder(FJson& InRoot) : Root(InRoot) {}

			bool null() { return AddValue(FJson(nullptr)); }
			bool boolean(bool Value) { return AddValue(FJson(Value)); }
			bool number_integer(FNumberInteger Value) { return AddValue(FJson(Value)); }
			bool number_unsigned(FNumberUnsigned Value) { return AddValue(FJson(Value)); }
			bool number_float(FNumberFloat Value, const FString_t&) { return AddValue(FJson(Value)); }
			bool string(FString_t& Value) { return AddValue(FJson(Value)); }
			bool binary(FBinary&)
			{
				StructuralError = TEXT("text JSON, not binary data");
				return false;
			}

			bool start_object(std::size_t)
			{
				FJson* Added = Place(FJson::object());
				if (!Added)
				{
					return false;
				}
				Stack.push_back({Added, {}, false});
				return true;
			}

			bool key(FString_t& Key)
			{
				FFrame& Top = Stack.back();
				Top.Key = Key;
				Top.bHasKey = true;
				if (Top.Container->contains(Key))
				{
					StructuralError = FString::Printf(TEXT("each key once in an object, but \"%s\" appears twice"), Key.c_str());
					return false;
				}
				return true;
			}

			bool end_object()
			{
				Stack.pop_back();
				return true;
			}

			bool start_array(std::size_t)
			{
				FJson* Added = Place(FJson::array());
				if (!Added)
				{
					return false;
				}
				Stack.push_back({Added, {}, false});
				return true;
			}

			bool end_array()
			{
				Stack.pop_back();
				return true;
			}

			bool parse_error(std::size_t Position, const std::string& LastToken, const nlohmann::detail::exception& Exception)
			{
				ErrorPosition = Position;
				ErrorToken = LastToken;
				ErrorText = Exception.what();
				bSyntaxError = true;
				return false;
			}

			// The pointer of where the parser stood: the open containers, then the key or index
			// that was being read.
			FString CurrentPointer() const
			{
				FString Pointer;
				for (std::size_t Index = 0; Index < Stack.size(); ++Index)
				{
					const FFrame& Frame = Stack[Index];
					if (Frame.Container->is_object())
					{
						// An enclosing object's key is the one its open child sits under; the
						// innermost one has a key only while its value is being read.
						if (Index + 1 < Stack.size() || Frame.bHasKey)
						{
							Pointer += TEXT("/");
							Pointer += EscapePointerToken(Frame.Key);
						}
					}
					else
					{
						// The element being read is the next one; an enclosing array's current
						// element is the last one added.
						const std::size_t Element = Index + 1 < Stack.size() ? Frame.Container->size() - 1 : Frame.Container->size();
						Pointer += FString::Printf(TEXT("/%zu"), Element);
					}
				}
				return Pointer;
			}

			bool bSyntaxError = false;
			std::size_t ErrorPosition = 0;
			std::string ErrorToken;
			std::string ErrorText;
			FString StructuralError;

		private:
			struct FFrame
			{
				FJson* Container;
				std::string Key;
				bool bHasKey;
			};

			bool AddValue(FJson&& Value) { return Place(std::move(Value)) != nullptr; }

			FJson* Place(FJson&& Value)
			{
				if (Stack.empty())
				{
					Root = std::move(Value);
					return &Root;
				}
				FFrame& Top = Stack.back();
				if (Top.Container->is_object())
				{
					FJson& Slot = (*Top.Container)[Top.Key];
					Slot = std::move(Value);
					Top.bHasKey = false;
					return &Slot;
				}
				Top.Container->push_back(std::move(Value));
				return &Top.Container->back();
			}

			FJson& Root;
			std::vector<FFrame> Stack;
		};

		void LineAndColumn(const std::string& Text, std::size_t Position, int32& OutLine, int32& OutColumn)
		{
			OutLine = 1;
			OutColumn = 1;
			// The parser counts the character it stopped on; the column is that character's.
			const std::size_t End = Position > 0 ? std::min(Position - 1, Text.size()) : 0;
			for (std::size_t Index = 0; Index < End; ++Index)
			{
				if (Text[Index] == '\n')
				{
					++OutLine;
					OutColumn = 1;
				}
				else
				{
					++OutColumn;
				}
			}
		}

		// nlohmann's message minus its "[json.exception.parse_error.101] parse error at line 1,
		// column 2: " prefix, which would repeat the place we give ourselves.
		std::string ShortReason(const std::string& What)
		{
			std::string Reason = What;
			if (const std::size_t Bracket = Reason.find("] "); Bracket != std::string::npos)
			{
				Reason = Reason.substr(Bracket + 2);
			}
			if (const std::size_t Colon = Reason.find(": "); Reason.rfind("parse error", 0) == 0 && Colon != std::string::npos)
			{
				Reason = Reason.substr(Colon + 2);
			}
			return Reason;
		}
	}

	bool ParseJsonText(const std::string& Text, const FString& File, FJson& OutRoot, FContentError& OutError)
	{
		FJson Root;
		FTreeBuilder Builder(Root);
		bool bParsed = false;
		try
		{
			bParsed = FJson::sax_parse(Text, &Builder);
		}
		catch (const nlohmann::detail::exception& Exception)
		{
			// The event parser reports through parse_error; this is only for what it throws anyway.
			Builder.bSyntaxError = true;
			Builder.ErrorText = Exception.what();
		}
		if (bParsed)
		{
			OutRoot = std::move(Root);
			return true;
		}

		OutError.File = File;
		OutError.JsonPath = Builder.CurrentPointer();
		if (!Builder.StructuralError.IsEmpty())
		{
			OutError.Expected = FString(TEXT("expected ")) + Builder.StructuralError;
			return false;
		}
		int32 Line = 0;
		int32 Column = 0;
		LineAndColumn(Text, Builder.ErrorPosition, Line, Column);
		OutError.Expected = FString::Printf(TEXT("expected well-formed JSON (line %d, column %d: %s)"), Line, Column,
			ShortReason(Builder.ErrorText).c_str());
		return false;
	}

	bool ReadJsonFile(const std::filesystem::path& Path, const FString& File, FJson& OutRoot, FContentError& OutError)
	{
		std::error_code Error;
		if (!std::filesystem::is_regular_file(Path, Error))
		{
			OutError.File = File;
			OutError.JsonPath = FString();
			OutError.Expected = std::filesystem::exists(Path, Error) ? FString(TEXT("expected a regular file"))
																	 : FString(TEXT("expected the file to exist"));
			return false;
		}
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		if (!Stream.good() && !Stream.eof())
		{
			OutError.File = File;
			OutError.JsonPath = FString();
			OutError.Expected = TEXT("expected a readable file");
			return false;
		}
		return ParseJsonText(Buffer.str(), File, OutRoot, OutError);
	}
}
