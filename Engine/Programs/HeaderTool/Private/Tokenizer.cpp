// Tokenizer for the subset of C++ that reflected headers are written in.
#include "Tokenizer.h"

#include "HeaderToolError.h"

#include <cctype>

namespace
{
// The cast matters for bytes above 127, which may be negative as char and are then not valid input
// for isalpha.
bool IsIdentStart(char C)
{
	return std::isalpha(static_cast<unsigned char>(C)) || C == '_';
}

bool IsIdentChar(char C)
{
	return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
}

// Makes one forward pass with Pos and Line as the shared cursor. Run picks a reader from the
// current character; the reader leaves Pos just past what it consumed and adds to Line for each
// newline it crosses, so a new reader must do both. Begin and End are half-open byte offsets into
// Source. Source and FileName are references and must outlive the object.
class FTokenizer
{
public:
	FTokenizer(const std::string& InSource, const std::string& InFileName)
		: Source(InSource)
		, FileName(InFileName)
	{
	}

	std::vector<FToken> Run()
	{
		std::vector<FToken> Tokens;
		// Whitespace and comments leave this flag alone, so an indented # still opens a directive,
		// while a # after another token on the line becomes a plain symbol.
		bool bAtLineStart = true;
		while (Pos < Source.size())
		{
			const char C = Source[Pos];
			if (C == '\n')
			{
				++Line;
				++Pos;
				bAtLineStart = true;
				continue;
			}
			if (C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
			{
				++Pos;
				continue;
			}
			// A continued line still counts for line numbers, but it does not reset bAtLineStart,
			// because logically the same line goes on.
			if (C == '\\' && Peek(1) == '\n')
			{
				Pos += 2;
				++Line;
				continue;
			}
			if (C == '/' && Peek(1) == '/')
			{
				SkipLineComment();
				continue;
			}
			if (C == '/' && Peek(1) == '*')
			{
				SkipBlockComment();
				continue;
			}
			if (C == '#' && bAtLineStart)
			{
				Tokens.push_back(ReadDirective());
				continue;
			}
			bAtLineStart = false;
			if (IsIdentStart(C))
			{
				Tokens.push_back(ReadIdentifierOrPrefixedLiteral());
			}
			else if (std::isdigit(static_cast<unsigned char>(C)) || (C == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
			{
				Tokens.push_back(ReadNumber());
			}
			else if (C == '"')
			{
				Tokens.push_back(ReadQuoted(Pos, '"', ETokenType::String));
			}
			else if (C == '\'')
			{
				Tokens.push_back(ReadQuoted(Pos, '\'', ETokenType::Char));
			}
			else
			{
				FToken Token;
				Token.Type = ETokenType::Symbol;
				Token.Line = Line;
				Token.Begin = Pos;
				// Only the double colon is joined. Other operators arrive one character at a time,
				// so the >> that closes nested templates gives two > tokens.
				if (C == ':' && Peek(1) == ':')
				{
					Pos += 2;
				}
				else
				{
					++Pos;
				}
				Token.End = Pos;
				Token.Text = Source.substr(Token.Begin, Token.End - Token.Begin);
				Tokens.push_back(Token);
			}
		}
		// The list ends with this marker even for empty source. It has an empty range at the end
		// of the text and the last line number.
		FToken EndToken;
		EndToken.Type = ETokenType::End;
		EndToken.Line = Line;
		EndToken.Begin = EndToken.End = Source.size();
		Tokens.push_back(EndToken);
		return Tokens;
	}

private:
	char Peek(std::size_t Ahead) const
	{
		// Returning a null character past the end lets callers look ahead without a bounds check
		// of their own.
		return Pos + Ahead < Source.size() ? Source[Pos + Ahead] : '\0';
	}

	void SkipLineComment()
	{
		// Stops in front of the newline, so that the caller still sees it and Run can count it.
		while (Pos < Source.size() && Source[Pos] != '\n')
		{
			// A backslash at the end of a line comment continues the comment onto the next line.
			if (Source[Pos] == '\\' && Peek(1) == '\n')
			{
				++Line;
				++Pos;
			}
			++Pos;
		}
	}

	void SkipBlockComment()
	{
		// Kept because Line moves on during the scan, and an unterminated comment is reported
		// where it opened.
		const int StartLine = Line;
		Pos += 2;
		while (Pos < Source.size() && !(Source[Pos] == '*' && Peek(1) == '/'))
		{
			if (Source[Pos] == '\n')
			{
				++Line;
			}
			++Pos;
		}
		if (Pos >= Source.size())
		{
			throw FHeaderToolError(FileName, StartLine, "unterminated comment");
		}
		Pos += 2;
	}

	// A preprocessor line, continuations included, with its comments removed.
	FToken ReadDirective()
	{
		FToken Token;
		Token.Type = ETokenType::Directive;
		Token.Line = Line;
		Token.Begin = Pos;
		// Text is the cleaned form, while Begin and End span the raw source, so the two can differ
		// in length.
		std::string Text;
		while (Pos < Source.size() && Source[Pos] != '\n')
		{
			const char C = Source[Pos];
			if (C == '\\' && Peek(1) == '\n')
			{
				// The space keeps words apart that only the continuation separated; the block
				// comment case below does the same.
				Text += ' ';
				Pos += 2;
				++Line;
				continue;
			}
			if (C == '/' && Peek(1) == '/')
			{
				SkipLineComment();
				break;
			}
			if (C == '/' && Peek(1) == '*')
			{
				SkipBlockComment();
				Text += ' ';
				continue;
			}
			// Literals are read whole so that comment marks inside them, as in "a//b", stay part
			// of the text.
			if (C == '"' || C == '\'')
			{
				const FToken Quoted = ReadQuoted(Pos, C, ETokenType::String);
				Text += Quoted.Text;
				continue;
			}
			Text += C;
			++Pos;
		}
		Token.End = Pos;
		Token.Text = Text;
		return Token;
	}

	// Reads the word first and then looks at the next character, since a literal prefix looks like
	// an identifier. L"x" becomes one String token, but TEXT("x") stays an identifier, a
	// parenthesis and a string.
	FToken ReadIdentifierOrPrefixedLiteral()
	{
		const std::size_t Start = Pos;
		while (Pos < Source.size() && IsIdentChar(Source[Pos]))
		{
			++Pos;
		}
		const std::string Ident = Source.substr(Start, Pos - Start);
		if (Pos < Source.size() && Source[Pos] == '"')
		{
			if (Ident == "R" || Ident == "u8R" || Ident == "LR" || Ident == "uR" || Ident == "UR")
			{
				return ReadRawString(Start);
			}
			if (Ident == "u8" || Ident == "L" || Ident == "u" || Ident == "U")
			{
				return ReadQuoted(Start, '"', ETokenType::String);
			}
		}
		if (Pos < Source.size() && Source[Pos] == '\'' && (Ident == "u8" || Ident == "L" || Ident == "u" || Ident == "U"))
		{
			return ReadQuoted(Start, '\'', ETokenType::Char);
		}
		FToken Token;
		Token.Type = ETokenType::Identifier;
		Token.Line = Line;
		Token.Begin = Start;
		Token.End = Pos;
		Token.Text = Ident;
		return Token;
	}

	FToken ReadNumber()
	{
		FToken Token;
		Token.Type = ETokenType::Number;
		Token.Line = Line;
		Token.Begin = Pos;
		while (Pos < Source.size())
		{
			const char C = Source[Pos];
			// Accepts suffixes, hex digits and digit separators without checking them, so 1'000u
			// is one token.
			if (IsIdentChar(C) || C == '.' || C == '\'')
			{
				++Pos;
			}
			else if ((C == '+' || C == '-') && Pos > Token.Begin)
			{
				// A sign belongs to the number only right after an exponent letter: 1e-5 is one
				// token, while 1-5 is three.
				const char Prev = static_cast<char>(std::tolower(static_cast<unsigned char>(Source[Pos - 1])));
				if (Prev != 'e' && Prev != 'p')
				{
					break;
				}
				++Pos;
			}
			else
			{
				break;
			}
		}
		Token.End = Pos;
		Token.Text = Source.substr(Token.Begin, Token.End - Token.Begin);
		return Token;
	}

	// Reads from Start (which may sit on a prefix) through the closing quote at or after Pos.
	FToken ReadQuoted(std::size_t Start, char Quote, ETokenType Type)
	{
		FToken Token;
		Token.Type = Type;
		Token.Line = Line;
		Token.Begin = Start;
		++Pos; // opening quote
		while (Pos < Source.size() && Source[Pos] != Quote)
		{
			// Skipping two characters keeps an escaped quote from closing the literal. If the
			// backslash is the last character, Pos ends one past the size, which is why the check
			// after the loop uses >=.
			if (Source[Pos] == '\\')
			{
				if (Peek(1) == '\n')
				{
					++Line;
				}
				Pos += 2;
				continue;
			}
			if (Source[Pos] == '\n')
			{
				throw FHeaderToolError(FileName, Token.Line, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
			}
			++Pos;
		}
		if (Pos >= Source.size())
		{
			throw FHeaderToolError(FileName, Token.Line, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
		}
		++Pos; // closing quote
		Token.End = Pos;
		Token.Text = Source.substr(Token.Begin, Token.End - Token.Begin);
		return Token;
	}

	// Backslashes, quotes and newlines are plain content here, so only the exact closing sequence
	// ends the literal. For R"x(a"b)x" that sequence is )x" and the inner quote is passed over.
	FToken ReadRawString(std::size_t Start)
	{
		FToken Token;
		Token.Type = ETokenType::String;
		Token.Line = Line;
		Token.Begin = Start;
		++Pos; // the quote
		const std::size_t DelimStart = Pos;
		while (Pos < Source.size() && Source[Pos] != '(' && Source[Pos] != '\n')
		{
			++Pos;
		}
		if (Pos >= Source.size() || Source[Pos] != '(')
		{
			throw FHeaderToolError(FileName, Token.Line, "malformed raw string literal");
		}
		const std::string Closing = ")" + Source.substr(DelimStart, Pos - DelimStart) + "\"";
		const std::size_t Found = Source.find(Closing, Pos);
		if (Found == std::string::npos)
		{
			throw FHeaderToolError(FileName, Token.Line, "unterminated raw string literal");
		}
		// The search jumped straight to the end, so the newlines in between are counted here to
		// keep later line numbers right.
		for (std::size_t I = Pos; I < Found; ++I)
		{
			if (Source[I] == '\n')
			{
				++Line;
			}
		}
		Pos = Found + Closing.size();
		Token.End = Pos;
		Token.Text = Source.substr(Token.Begin, Token.End - Token.Begin);
		return Token;
	}

	const std::string& Source;
	const std::string& FileName;
	std::size_t Pos = 0;
	int Line = 1;
};
} // namespace

// The tokenizer is a temporary that refers to the caller's strings, which live until Run has
// returned.
std::vector<FToken> Tokenize(const std::string& Source, const std::string& FileName)
{
	return FTokenizer(Source, FileName).Run();
}
