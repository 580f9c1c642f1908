// The tokenizer and parser see markup only where the compiler would: not in comments, strings
// or raw strings, and with the right line numbers across all of them.
#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "Tokenizer.h"

#include <gtest/gtest.h>

namespace
{
// Leaves out the End token so that expected lists hold just what the source spells. Types and line
// numbers are checked on the tokens themselves.
std::vector<std::string> Texts(const std::vector<FToken>& Tokens)
{
	std::vector<std::string> Result;
	for (const FToken& Token : Tokens)
	{
		if (Token.Type != ETokenType::End)
		{
			Result.push_back(Token.Text);
		}
	}
	return Result;
}

TEST(Tokenizer, SkipsCommentsAndKeepsLiteralsWhole)
{
	const std::string Source = "A // UPROPERTY()\n"
							   "/* UFUNCTION()\n */ B \"UCLASS() \\\" x\" 'c' R\"tag(UPROPERTY() )\" )tag\" C::D 1.5e-3f\n"
							   "#define X(a) \\\n  a // tail\n"
							   "E";
	const std::vector<FToken> Tokens = Tokenize(Source, "T.h");
	EXPECT_EQ(Texts(Tokens), (std::vector<std::string>{"A", "B", "\"UCLASS() \\\" x\"", "'c'", "R\"tag(UPROPERTY() )\" )tag\"", "C", "::", "D", "1.5e-3f",
								 "#define X(a)    a ", "E"}));
	EXPECT_EQ(Tokens[0].Line, 1);
	EXPECT_EQ(Tokens[1].Line, 3);
	EXPECT_EQ(Tokens[9].Type, ETokenType::Directive);
	EXPECT_EQ(Tokens[9].Line, 4);
	EXPECT_EQ(Tokens[10].Line, 6);
	EXPECT_EQ(Tokens.back().Type, ETokenType::End);
}

TEST(Tokenizer, ReportsUnterminatedLiterals)
{
	// The line reported is the one where the literal or comment opens. A newline ends the search
	// for a closing quote in an ordinary string, whereas a raw string may run on to the end of the
	// text.
	const std::vector<std::pair<std::string, std::string>> Cases = {
		{"a\n/* open", "T.h:2: unterminated comment"},
		{"a\n\"open\nb", "T.h:2: unterminated string literal"},
		{"'x", "T.h:1: unterminated character literal"},
		{"\n\nR\"d(never", "T.h:3: unterminated raw string literal"},
	};
	for (const auto& [Source, Message] : Cases)
	{
		try
		{
			// Reaching the next statement means nothing was thrown, which is itself a failure.
			Tokenize(Source, "T.h");
			ADD_FAILURE() << Message;
		}
		catch (const FHeaderToolError& Error)
		{
			EXPECT_EQ(std::string(Error.what()), Message);
		}
	}
}

TEST(HeaderParser, ReadsDeclarationsThroughOrdinaryCode)
{
	const FParsedHeader Header = ParseHeader(R"HDR(#pragma once
#include "Thing.generated.h"
// UCLASS() in a comment
static const char* Text = "UPROPERTY()";
namespace Helpers { inline int Twice(int X) { return X * 2; } }

UCLASS(config=Game, meta=(DisplayName="A \"thing\"", ShortTooltip))
class GAME_API AThing final : public AActor, public IDamageInterface
{
	GENERATED_BODY()
	int32 Hidden = 0;
	struct FLocal { int32 A; };
public:
	AThing();
	~AThing();
	UPROPERTY(EditAnywhere, Category = "Ship|Movement") float Speed = Helpers::Twice(3) > 2 ? 1.f : 2.f;
	UPROPERTY() TArray<TSubclassOf<AThing>> Kinds{};
	UPROPERTY() uint32 bA : 1;
	void Plain() { if (Speed > 0) { Speed = 0; } }
protected:
	UFUNCTION(BlueprintCallable)
	virtual FVector Where(const FHitResult& Hit, int32 Count = Helpers::Twice(2)) const override;
};
)HDR",
		"T.h");
	// Stops the test before Types[0] could be read from an empty list. The unmarked FLocal inside
	// the class must not count as a type.
	ASSERT_EQ(Header.Types.size(), 1u);
	const FTypeDecl& Type = Header.Types[0];
	EXPECT_EQ(Type.CppName, "AThing");
	EXPECT_EQ(Type.ApiMacro, "GAME_API");
	EXPECT_EQ(Type.Bases, (std::vector<std::string>{"AActor", "IDamageInterface"}));
	EXPECT_EQ(Type.Line, 7);
	EXPECT_EQ(Type.GeneratedBodyLine, 10);
	EXPECT_EQ(Type.EndLine, 23);
	// Meta keys are looked up in lower case. The value loses its outer quotes but keeps the
	// backslashes of the inner ones, and a key without a value, such as ShortTooltip, is still
	// present.
	EXPECT_EQ(Type.Markup.Meta.at("displayname"), "A \\\"thing\\\"");
	EXPECT_EQ(Type.Markup.Meta.count("shorttooltip"), 1u);
	// The meta list is kept apart, which leaves config=Game as the sole specifier.
	ASSERT_EQ(Type.Markup.Specifiers.size(), 1u);
	EXPECT_EQ(Type.Markup.Specifiers[0].Value, "Game");
	EXPECT_TRUE(Type.bHasDefaultConstructor);
	// Hidden carries no UPROPERTY and is left out, just as Plain is left out of the functions.
	ASSERT_EQ(Type.Properties.size(), 3u);
	EXPECT_EQ(Type.Properties[0].Name, "Speed");
	EXPECT_EQ(Type.Properties[0].Access, EAccess::Public);
	EXPECT_EQ(Type.Properties[0].Markup.Specifiers[1].Value, "Ship|Movement");
	EXPECT_EQ(Type.Properties[1].Type.Spelling(), "TArray<TSubclassOf<AThing>>");
	EXPECT_TRUE(Type.Properties[2].bBitField);
	ASSERT_EQ(Type.Functions.size(), 1u);
	const FFunctionDecl& Where = Type.Functions[0];
	EXPECT_EQ(Where.Name, "Where");
	EXPECT_EQ(Where.Access, EAccess::Protected);
	EXPECT_TRUE(Where.bVirtual);
	EXPECT_TRUE(Where.bConst);
	ASSERT_EQ(Where.Params.size(), 2u);
	EXPECT_EQ(Where.Params[0].Type.Spelling(), "const FHitResult&");
	// The value spelling drops both const and the reference.
	EXPECT_EQ(Where.Params[0].Type.ValueSpelling(), "FHitResult");
	// The parentheses in the default value Helpers::Twice(2) must not end the parameter list
	// early.
	EXPECT_EQ(Where.Params[1].Name, "Count");
	EXPECT_EQ(Header.Includes.size(), 1u);
	EXPECT_EQ(Type.DeclarationText.substr(0, 7), "UCLASS(");
	// The declaration runs from the markup to the closing brace.
	EXPECT_EQ(Type.DeclarationText.substr(Type.DeclarationText.size() - 11), "override;\n}");
}
} // namespace
