// A small recursive-descent reader over the token stream of a header.
#include "HeaderParser.h"

#include "HeaderToolError.h"
#include "StringUtils.h"
#include "Tokenizer.h"

#include <cstddef>

namespace
{
// Turns the source of one header into a record of its includes and reflected types, and throws a
// located error at the first construct it cannot represent. The text is tokenized once, then a
// single forward cursor walks the tokens. The top-level loop steps over ordinary C++ and hands
// marked types to the type parser, whose body loop collects properties, functions and
// constructors. Each helper starts at the cursor and leaves it just past what it read, except
// where noted. An interface is completed in two steps: its marked class first, then its native
// class later in the same header.
bool IsMarkupName(const std::string& Text)
{
	return Text == "UCLASS" || Text == "USTRUCT" || Text == "UINTERFACE" || Text == "UPROPERTY" || Text == "UFUNCTION" ||
		Text == "UENUM" || Text == "UDELEGATE" || Text == "UPARAM" || Text == "UMETA" || IsGeneratedBodyName(Text);
}

// Tokens is filled in the constructor and not changed afterwards, so references returned by Cur()
// and Ahead() stay valid while Index moves. Many methods rely on this by holding a token for an
// error message after parsing past it.
class FParser
{
public:
	FParser(const std::string& InSource, const std::string& InPath)
		: Source(InSource)
		, Path(InPath)
		, Tokens(Tokenize(InSource, InPath))
	{
	}

	// Scopes are not tracked here, so a marked type inside a namespace is found like one at file
	// level. Unmarked code is passed one token at a time.
	FParsedHeader Run()
	{
		FParsedHeader Header;
		Header.Path = Path;
		// Indices are kept instead of pointers because a later push_back into Header.Types may
		// reallocate it.
		std::vector<std::size_t> PendingInterfaces; // indices into Header.Types
		while (!AtEnd())
		{
			const FToken& Token = Cur();
			if (Token.Type == ETokenType::Directive)
			{
				ReadDirective(Token, Header);
				++Index;
				continue;
			}
			if (Token.IsIdentifier())
			{
				if (Token.Text == "UCLASS" || Token.Text == "USTRUCT" || Token.Text == "UINTERFACE")
				{
					Header.Types.push_back(ParseType());
					if (Header.Types.back().Kind == ETypeKind::Interface)
					{
						PendingInterfaces.push_back(Header.Types.size() - 1);
					}
					continue;
				}
				// A false result leaves Index on "class", so control falls through and the keyword
				// is skipped like other code. The marked class has to come first: while nothing is
				// pending, the native class is not recognised and its generated-body macro ends in
				// the error below.
				if (Token.Text == "class" && !PendingInterfaces.empty() && TryParseNativeInterface(Header, PendingInterfaces))
				{
					continue;
				}
				if (Token.Text == "UENUM")
				{
					Fail(Token, "UENUM is not supported by this header tool");
				}
				if (Token.Text == "UDELEGATE")
				{
					Fail(Token, "UDELEGATE is not supported by this header tool");
				}
				// Markup that reaches this point belongs to no parsed type, so it is reported
				// instead of being dropped.
				if (IsMarkupName(Token.Text))
				{
					Fail(Token, Token.Text + " outside a reflected class or struct");
				}
			}
			++Index;
		}
		// Entries are erased as their native class is found. Anything left is unmatched, and the
		// first one in source order is thrown, so the body runs at most once.
		for (std::size_t InterfaceIndex : PendingInterfaces)
		{
			const FTypeDecl& Interface = Header.Types[InterfaceIndex];
			throw FHeaderToolError(Path, Interface.Line,
				"interface '" + Interface.CppName + "' has no native side 'class " + Interface.NativeInterfaceName + "' in this header");
		}
		return Header;
	}

private:
	const FToken& Cur() const { return Tokens[Index]; }
	// Looking past the end yields the last token, so callers can peek without a bounds check.
	const FToken& Ahead(std::size_t N) const { return Tokens[Index + N < Tokens.size() ? Index + N : Tokens.size() - 1]; }
	bool AtEnd() const { return Cur().Type == ETokenType::End; }

	[[noreturn]] void Fail(const FToken& Token, const std::string& Message) const
	{
		throw FHeaderToolError(Path, Token.Line, Message);
	}

	std::string Describe(const FToken& Token) const
	{
		if (Token.Type == ETokenType::End)
		{
			return "end of file";
		}
		return "'" + Token.Text + "'";
	}

	void Expect(const char* Symbol, const char* Context)
	{
		if (!Cur().Is(Symbol))
		{
			Fail(Cur(), std::string("expected '") + Symbol + "' " + Context + ", found " + Describe(Cur()));
		}
		++Index;
	}

	// C++ keywords count as identifiers in this token stream, so this accepts them as well.
	// Callers that must refuse a keyword test for it first.
	std::string ExpectIdentifier(const char* What)
	{
		if (!Cur().IsIdentifier())
		{
			Fail(Cur(), std::string("expected ") + What + ", found " + Describe(Cur()));
		}
		return Tokens[Index++].Text;
	}

	void ReadDirective(const FToken& Token, FParsedHeader& Header)
	{
		// Dropping the first character and trimming lets spaces stand between the hash and the
		// directive name. For `#include "Foo.h"` the text becomes `include "Foo.h"`, then
		// `"Foo.h"`. The closing quote is at 6, so substr(1, 5) gives Foo.h. Directives other than
		// includes, and includes without a quote or angle bracket, leave the header unchanged.
		std::string Text = Trim(Token.Text.substr(1));
		if (Text.compare(0, 7, "include") != 0)
		{
			return;
		}
		Text = Trim(Text.substr(7));
		if (Text.size() >= 2 && (Text[0] == '"' || Text[0] == '<'))
		{
			const char Close = Text[0] == '"' ? '"' : '>';
			const std::size_t End = Text.find(Close, 1);
			if (End != std::string::npos)
			{
				Header.Includes.push_back({Text.substr(1, End - 1), Token.Line});
			}
		}
	}

	// Skips a balanced group starting at the current opening token; reports markup found inside,
	// which would otherwise be silently lost.
	void SkipBalanced(const char* Open, const char* Close, bool bRejectMarkup)
	{
		// Kept so that a missing closer is reported at the opening token and not at the end of the
		// file.
		const FToken& Start = Cur();
		int Depth = 0;
		// The test comes last because Depth is 0 until the opener has been counted. For `(a(b))`
		// Depth goes 1, 2, 1, 0 and Index ends just past the final ')'. Only the given pair is
		// counted; other bracket kinds pass as plain tokens.
		do
		{
			if (AtEnd())
			{
				Fail(Start, std::string("no matching '") + Close + "' for this '" + Open + "'");
			}
			const FToken& Token = Cur();
			if (Token.Is(Open))
			{
				++Depth;
			}
			else if (Token.Is(Close))
			{
				--Depth;
			}
			else if (bRejectMarkup && Token.IsIdentifier() && IsMarkupName(Token.Text))
			{
				Fail(Token, Token.Text + " inside a nested scope is not supported");
			}
			++Index;
		} while (Depth > 0);
	}

	// `( Key, Key = Value, meta = (Key = "Value", Key) )`
	FMarkup ParseMarkup()
	{
		FMarkup Markup;
		Markup.Line = Cur().Line;
		const std::string Macro = Tokens[Index++].Text;
		if (!Cur().Is("("))
		{
			Fail(Cur(), "expected '(' after " + Macro);
		}
		++Index;
		// The test at the top also accepts empty parentheses and a comma before the closing one.
		while (!Cur().Is(")"))
		{
			FSpecifier Specifier;
			Specifier.Line = Cur().Line;
			Specifier.Key = ExpectIdentifier("a specifier");
			if (Cur().Is("="))
			{
				++Index;
				Specifier.bHasValue = true;
				// The key is compared without regard to case. The contents of meta go to
				// Markup.Meta, and the word itself is not added to Specifiers.
				if (ToLower(Specifier.Key) == "meta")
				{
					ParseMeta(Markup);
				}
				else
				{
					Specifier.Value = ParseSpecifierValue();
				}
			}
			else if (ToLower(Specifier.Key) == "meta")
			{
				Fail(Cur(), "expected '=' after meta");
			}
			if (ToLower(Specifier.Key) != "meta")
			{
				Markup.Specifiers.push_back(Specifier);
			}
			if (Cur().Is(","))
			{
				++Index;
				continue;
			}
			if (!Cur().Is(")"))
			{
				Fail(Cur(), "expected ',' or ')' in " + Macro + ", found " + Describe(Cur()));
			}
		}
		++Index;
		return Markup;
	}

	// Returns one value as text, for both specifiers and meta entries: a list without its outer
	// parentheses, a string without its quotes, or a name or number joined with its qualifiers.
	std::string ParseSpecifierValue()
	{
		const FToken& Token = Cur();
		if (Token.Is("("))
		{
			// A list such as `HideCategories=(Input, Rendering)`: kept as written.
			const std::size_t Begin = Token.Begin;
			// Markup names are allowed here, since the list is kept as text and nothing in it is
			// parsed.
			SkipBalanced("(", ")", false);
			const std::size_t End = Tokens[Index - 1].End;
			// End is one past the ')', so 2 is taken off for the two parentheses. With `(Input,
			// Rendering)` at offset 20, End is 38 and substr(21, 16) gives `Input, Rendering`.
			return Source.substr(Begin + 1, End - Begin - 2);
		}
		if (Token.Type == ETokenType::String)
		{
			++Index;
			return Unquote(Token.Text);
		}
		if (Token.Type == ETokenType::Identifier || Token.Type == ETokenType::Number)
		{
			std::string Value = Tokens[Index++].Text;
			// Joins qualified names such as `EMode::Fast` into one value. A dot is taken only when
			// an identifier follows, while '::' must be followed by one or parsing fails.
			while (Cur().Is("::") || (Cur().Is(".") && Ahead(1).IsIdentifier()))
			{
				Value += Tokens[Index++].Text;
				Value += ExpectIdentifier("a name");
			}
			return Value;
		}
		Fail(Token, "expected a specifier value, found " + Describe(Token));
	}

	void ParseMeta(FMarkup& Markup)
	{
		Expect("(", "after meta=");
		while (!Cur().Is(")"))
		{
			const std::string Key = ExpectIdentifier("a meta key");
			std::string Value;
			if (Cur().Is("="))
			{
				++Index;
				Value = ParseSpecifierValue();
			}
			// Keys are stored in lower case, so lookups must use lower case too. A repeated key
			// keeps its last value, and a key without '=' is stored with an empty one.
			Markup.Meta[ToLower(Key)] = Value;
			if (Cur().Is(","))
			{
				++Index;
				continue;
			}
			if (!Cur().Is(")"))
			{
				Fail(Cur(), "expected ',' or ')' in meta, found " + Describe(Cur()));
			}
		}
		++Index;
	}

	// [const] [class|struct|enum] Name[::Name] [<Args>] [const] {*} [&]
	FTypeSyntax ParseTypeSyntax()
	{
		FTypeSyntax Type;
		Type.Line = Cur().Line;
		if (Cur().Is("const"))
		{
			Type.bConst = true;
			++Index;
		}
		// The keyword and a leading '::' are dropped, so `class ::UFoo*` and `UFoo*` give the same
		// Name and PointerDepth.
		if (Cur().Is("class") || Cur().Is("struct") || Cur().Is("enum") || Cur().Is("typename"))
		{
			++Index;
		}
		if (Cur().Is("::"))
		{
			++Index;
		}
		// Without this check `unsigned int X` would parse as a type named unsigned with a member
		// named int.
		if (Cur().Is("unsigned") || Cur().Is("signed") || Cur().Is("long") || Cur().Is("short"))
		{
			Fail(Cur(), "type '" + Cur().Text + "' is not supported by reflection; use the engine's sized types (int32, uint32, ...)");
		}
		Type.Name = ExpectIdentifier("a type");
		while (Cur().Is("::"))
		{
			++Index;
			Type.Name += "::" + ExpectIdentifier("a type name after '::'");
		}
		if (Cur().Is("<"))
		{
			++Index;
			while (true)
			{
				if (!Cur().IsIdentifier() && !Cur().Is("::"))
				{
					Fail(Cur(), "expected a type argument of '" + Type.Name + "', found " + Describe(Cur()));
				}
				// Arguments are full types, so nesting is handled by recursion. In `TMap<FName,
				// TArray<int32>>` each level consumes one '>' token of its own.
				Type.TemplateArgs.push_back(ParseTypeSyntax());
				if (Cur().Is(","))
				{
					++Index;
					continue;
				}
				Expect(">", ("to close the type arguments of '" + Type.Name + "'").c_str());
				break;
			}
		}
		// A const after the name sets the same flag as one before it, so `const FFoo&` and `FFoo
		// const&` come out alike.
		if (Cur().Is("const"))
		{
			Type.bConst = true;
			++Index;
		}
		while (Cur().Is("*"))
		{
			++Type.PointerDepth;
			++Index;
			if (Cur().Is("const"))
			{
				Fail(Cur(), "const pointers are not supported by reflection");
			}
		}
		if (Cur().Is("&"))
		{
			Type.bReference = true;
			++Index;
			if (Cur().Is("&"))
			{
				Fail(Cur(), "rvalue references are not supported by reflection");
			}
		}
		return Type;
	}

	// Starts on the markup macro and ends past the ';' after the closing brace. The name is
	// checked before the body is read, so a bad prefix is reported ahead of errors in the members.
	FTypeDecl ParseType()
	{
		const FToken& MarkupToken = Cur();
		FTypeDecl Type;
		Type.Line = MarkupToken.Line;
		const std::string Macro = MarkupToken.Text;
		Type.Kind = Macro == "USTRUCT" ? ETypeKind::Struct : Macro == "UINTERFACE" ? ETypeKind::Interface : ETypeKind::Class;
		const std::size_t DeclBegin = MarkupToken.Begin;
		Type.Markup = ParseMarkup();

		const char* Keyword = Type.Kind == ETypeKind::Struct ? "struct" : "class";
		if (!Cur().Is(Keyword))
		{
			Fail(Cur(), Macro + " must be followed by a " + Keyword + " declaration, found " + Describe(Cur()));
		}
		++Index;
		// An identifier ending in _API between the keyword and the name is taken as the export
		// macro, so it does not become the type name.
		if (Cur().IsIdentifier() && EndsWith(Cur().Text, "_API"))
		{
			Type.ApiMacro = Tokens[Index++].Text;
		}
		const FToken& NameToken = Cur();
		Type.CppName = ExpectIdentifier("the type name");
		CheckTypeName(Type, NameToken);
		if (Cur().Is("final"))
		{
			++Index;
		}
		if (Cur().Is(":"))
		{
			++Index;
			while (true)
			{
				if (Cur().Is("public") || Cur().Is("protected") || Cur().Is("private"))
				{
					if (!Cur().Is("public"))
					{
						Fail(Cur(), "reflected types need public bases");
					}
					++Index;
				}
				if (Cur().Is("virtual"))
				{
					Fail(Cur(), "virtual bases are not supported by reflection");
				}
				const FTypeSyntax Base = ParseTypeSyntax();
				// Only the name of a base is stored, so a spelling with template arguments, a
				// pointer, a reference or const is refused instead of being cut down to its name.
				if (!Base.TemplateArgs.empty() || Base.PointerDepth != 0 || Base.bReference || Base.bConst)
				{
					Fail(NameToken, "base '" + Base.Spelling() + "' of '" + Type.CppName + "' is not a class name");
				}
				Type.Bases.push_back(Base.Name);
				if (Cur().Is(","))
				{
					++Index;
					continue;
				}
				break;
			}
		}
		if (Cur().Is(";"))
		{
			Fail(Cur(), Macro + " on a forward declaration of '" + Type.CppName + "'");
		}
		if (!Cur().Is("{"))
		{
			Fail(Cur(), "expected '{' to open '" + Type.CppName + "', found " + Describe(Cur()));
		}
		++Index;
		ParseBody(Type);
		// ParseBody stops on the closing brace.
		const std::size_t DeclEnd = Cur().End;
		Type.EndLine = Cur().Line;
		++Index;
		if (!Cur().Is(";"))
		{
			Fail(Cur(), "expected ';' after the declaration of '" + Type.CppName + "'");
		}
		++Index;
		// Covers the text from the markup macro through the closing brace, without the ';'.
		Type.DeclarationText = Source.substr(DeclBegin, DeclEnd - DeclBegin);
		if (Type.Kind == ETypeKind::Interface)
		{
			// UFoo gives IFoo. CheckTypeName has already required two characters, so a name is
			// left after the prefix is removed. TryParseNativeInterface matches on this string.
			Type.NativeInterfaceName = "I" + Type.CppName.substr(1);
		}
		return Type;
	}

	// The length is tested first, since a prefix alone is not a usable name. Structs need F,
	// interfaces U, and classes U or A.
	void CheckTypeName(const FTypeDecl& Type, const FToken& NameToken) const
	{
		const std::string& Name = Type.CppName;
		const char Prefix = Name.empty() ? '\0' : Name[0];
		if (Name.size() < 2)
		{
			Fail(NameToken, "reflected type name '" + Name + "' is too short");
		}
		if (Type.Kind == ETypeKind::Struct && Prefix != 'F')
		{
			Fail(NameToken, "struct '" + Name + "' must be named with the prefix 'F'");
		}
		if (Type.Kind == ETypeKind::Interface && Prefix != 'U')
		{
			Fail(NameToken, "interface '" + Name + "' must be named with the prefix 'U'");
		}
		if (Type.Kind == ETypeKind::Class && Prefix != 'U' && Prefix != 'A')
		{
			Fail(NameToken, "class '" + Name + "' must be named with the prefix 'U' or 'A'");
		}
	}

	// Reads up to (not past) the closing brace of a class or struct body.
	void ParseBody(FTypeDecl& Type)
	{
		// Follows the C++ defaults. Access then changes with each label and is copied into every
		// property and function read after it.
		EAccess Access = Type.Kind == ETypeKind::Struct ? EAccess::Public : EAccess::Private;
		while (!Cur().Is("}"))
		{
			const FToken& Token = Cur();
			if (AtEnd())
			{
				Fail(Token, "end of file inside the declaration of '" + Type.CppName + "'");
			}
			// Directives are stepped over without being evaluated by this loop.
			if (Token.Type == ETokenType::Directive)
			{
				++Index;
				continue;
			}
			if ((Token.Is("public") || Token.Is("protected") || Token.Is("private")) && Ahead(1).Is(":"))
			{
				Access = Token.Text == "public" ? EAccess::Public : Token.Text == "protected" ? EAccess::Protected : EAccess::Private;
				Index += 2;
				continue;
			}
			// Must come before the general markup check below, because IsMarkupName also accepts
			// generated-body names and would report them as unsupported. A line of 0 means that
			// none has been seen yet.
			if (Token.IsIdentifier() && IsGeneratedBodyName(Token.Text))
			{
				if (Type.GeneratedBodyLine != 0)
				{
					Fail(Token, "second " + Token.Text + "() in '" + Type.CppName + "'");
				}
				Type.GeneratedBodyLine = Token.Line;
				++Index;
				Expect("(", ("after " + Token.Text).c_str());
				Expect(")", ("after " + Token.Text + "(").c_str());
				// The generated body of a class ends in a private section.
				if (Type.Kind != ETypeKind::Struct)
				{
					Access = EAccess::Private;
				}
				continue;
			}
			if (Token.Is("UPROPERTY"))
			{
				Type.Properties.push_back(ParseProperty(Type, Access));
				continue;
			}
			if (Token.Is("UFUNCTION"))
			{
				if (Type.Kind == ETypeKind::Struct)
				{
					Fail(Token, "UFUNCTION in struct '" + Type.CppName + "': structs cannot have reflected functions");
				}
				Type.Functions.push_back(ParseFunction(Access));
				continue;
			}
			if (Token.IsIdentifier() && IsMarkupName(Token.Text))
			{
				Fail(Token, Token.Text + " is not supported inside '" + Type.CppName + "'");
			}
			// Skips nested types and inline bodies whole, so their names do not enter Identifiers,
			// while markup inside them is an error.
			if (Token.Is("{"))
			{
				SkipBalanced("{", "}", true);
				continue;
			}
			// The type's own name before '(' is a constructor unless '~' makes it a destructor or
			// '::' makes it part of a qualified name.
			if (Token.IsIdentifier() && Token.Text == Type.CppName && Ahead(1).Is("(") && !PreviousIs("~") && !PreviousIs("::"))
			{
				ReadConstructor(Type);
				continue;
			}
			if (Token.IsIdentifier())
			{
				// Collects the names left at body level after the branches above, including types
				// and parameter names of unreflected members.
				Type.Identifiers.insert(Token.Text);
			}
			++Index;
		}
	}

	bool PreviousIs(const char* Symbol) const
	{
		return Index > 0 && Tokens[Index - 1].Is(Symbol);
	}

	// Stops after the parameter list, so ParseBody goes on to read any initializer list and skip
	// the body.
	void ReadConstructor(FTypeDecl& Type)
	{
		++Index; // name
		// With the name at token 10, '(' is at 11 and ParamsBegin is 12. For an empty list ')' is
		// also at 12, so both bounds are equal. For `(void)` ParamsEnd is 13, and the single token
		// decides.
		const std::size_t ParamsBegin = Index + 1;
		SkipBalanced("(", ")", true);
		const std::size_t ParamsEnd = Index - 1; // the ')'
		bool bObjectInitializer = false;
		bool bVTableHelper = false;
		for (std::size_t I = ParamsBegin; I < ParamsEnd; ++I)
		{
			bObjectInitializer = bObjectInitializer || Tokens[I].Text == "FObjectInitializer";
			bVTableHelper = bVTableHelper || Tokens[I].Text == "FVTableHelper";
		}
		const bool bEmpty = ParamsBegin == ParamsEnd || (ParamsEnd == ParamsBegin + 1 && Tokens[ParamsBegin].Text == "void");
		if (bVTableHelper)
		{
			// The engine's hot-reload constructor, which the tool would otherwise declare itself.
			Type.bHasVTableHelperConstructor = true;
			return;
		}
		// Reached only by constructors other than the helper one, which returned above and so does
		// not count as declared by the class. Other parameter lists set this flag alone.
		Type.bDeclaresConstructor = true;
		if (bEmpty)
		{
			Type.bHasDefaultConstructor = true;
		}
		else if (bObjectInitializer)
		{
			Type.bHasObjectInitializerConstructor = true;
		}
	}

	FPropertyDecl ParseProperty(const FTypeDecl& Owner, EAccess Access)
	{
		FPropertyDecl Property;
		Property.Access = Access;
		Property.Line = Cur().Line;
		Property.Markup = ParseMarkup();
		if (Cur().Is("static"))
		{
			Fail(Cur(), "static members cannot be reflected");
		}
		if (Cur().Is("mutable"))
		{
			++Index;
		}
		if (!Cur().IsIdentifier() && !Cur().Is("::"))
		{
			Fail(Cur(), "expected a member declaration after UPROPERTY, found " + Describe(Cur()));
		}
		Property.Type = ParseTypeSyntax();
		// Moves the line from the macro to the declaration, which may be further down. The macro's
		// own line stays in Markup.Line.
		Property.Line = Property.Type.Line;
		const FToken& NameToken = Cur();
		// A '(' right after the type means there is no member name, as with a constructor.
		if (NameToken.Is("("))
		{
			Fail(NameToken, "UPROPERTY on a function; use UFUNCTION");
		}
		Property.Name = ExpectIdentifier("the member name");
		if (Cur().Is("("))
		{
			Fail(Cur(), "UPROPERTY on function '" + Property.Name + "'; use UFUNCTION");
		}
		if (Cur().Is("["))
		{
			Fail(Cur(), "fixed-size array members cannot be reflected ('" + Property.Name + "')");
		}
		if (Cur().Is(","))
		{
			Fail(Cur(), "one member per UPROPERTY ('" + Property.Name + "' is followed by another)");
		}
		if (Cur().Is(":"))
		{
			++Index;
			if (Cur().Type != ETokenType::Number || Cur().Text != "1")
			{
				Fail(Cur(), "bit field '" + Property.Name + "' must be one bit wide to be reflected");
			}
			++Index;
			Property.bBitField = true;
		}
		if (Cur().Is("="))
		{
			SkipInitializer(Property.Name);
		}
		else if (Cur().Is("{"))
		{
			SkipBalanced("{", "}", true);
		}
		if (!Cur().Is(";"))
		{
			Fail(Cur(), "expected ';' after member '" + Property.Name + "' of '" + Owner.CppName + "', found " + Describe(Cur()));
		}
		++Index;
		return Property;
	}

	// `= value` up to the ';' that ends the member.
	void SkipInitializer(const std::string& Name)
	{
		++Index;
		// Stops on the ';' and leaves it for ParseProperty to check. Groups are skipped whole, so
		// a ';' inside a lambda body does not end the member. A '}' outside any group can only
		// close an enclosing scope, so it means the ';' is missing.
		while (!Cur().Is(";"))
		{
			if (AtEnd() || Cur().Is("}"))
			{
				Fail(Cur(), "unterminated initializer of '" + Name + "'");
			}
			if (Cur().Is("("))
			{
				SkipBalanced("(", ")", true);
			}
			else if (Cur().Is("{"))
			{
				SkipBalanced("{", "}", true);
			}
			else
			{
				++Index;
			}
		}
	}

	FFunctionDecl ParseFunction(EAccess Access)
	{
		FFunctionDecl Function;
		Function.Access = Access;
		Function.Line = Cur().Line;
		Function.Markup = ParseMarkup();
		while (Cur().Is("virtual") || Cur().Is("static") || Cur().Is("inline") || Cur().Is("FORCEINLINE") || Cur().Is("explicit"))
		{
			if (Cur().Is("virtual"))
			{
				Function.bVirtual = true;
			}
			if (Cur().Is("static"))
			{
				Function.bStatic = true;
			}
			++Index;
		}
		if (!Cur().IsIdentifier() && !Cur().Is("::"))
		{
			Fail(Cur(), "expected a function declaration after UFUNCTION, found " + Describe(Cur()));
		}
		// In `UFoo(` the first name is followed directly by '(', so there is no return type. This
		// is caught before ParseTypeSyntax would take the name as one.
		if (Ahead(1).Is("("))
		{
			Fail(Cur(), "UFUNCTION on a constructor or a declaration without a return type");
		}
		Function.ReturnType = ParseTypeSyntax();
		Function.Line = Function.ReturnType.Line;
		Function.Name = ExpectIdentifier("the function name");
		if (!Cur().Is("("))
		{
			Fail(Cur(), "UFUNCTION on member '" + Function.Name + "', which is not a function; use UPROPERTY");
		}
		++Index;
		// Only a lone void means no parameters; `void* Data` fails the second test and is read as
		// a parameter.
		if (Cur().Is("void") && Ahead(1).Is(")"))
		{
			++Index;
		}
		while (!Cur().Is(")"))
		{
			if (Cur().Is("UPARAM"))
			{
				Fail(Cur(), "UPARAM is not supported by this header tool");
			}
			FParamDecl Param;
			Param.Line = Cur().Line;
			if (!Cur().IsIdentifier() && !Cur().Is("::"))
			{
				Fail(Cur(), "expected a parameter of '" + Function.Name + "', found " + Describe(Cur()));
			}
			Param.Type = ParseTypeSyntax();
			if (!Cur().IsIdentifier())
			{
				Fail(Cur(), "parameter " + std::to_string(Function.Params.size() + 1) + " of reflected function '" + Function.Name + "' needs a name");
			}
			Param.Name = Tokens[Index++].Text;
			if (Cur().Is("["))
			{
				Fail(Cur(), "array parameters are not supported by reflection");
			}
			if (Cur().Is("="))
			{
				++Index;
				// The default value is passed over and not stored. Commas inside parentheses or
				// braces belong to the skipped group, so `FVector(0, 0, 0)` does not start new
				// parameters.
				while (!Cur().Is(",") && !Cur().Is(")"))
				{
					if (AtEnd())
					{
						Fail(Cur(), "unterminated default argument of '" + Param.Name + "'");
					}
					if (Cur().Is("("))
					{
						SkipBalanced("(", ")", true);
					}
					else if (Cur().Is("{"))
					{
						SkipBalanced("{", "}", true);
					}
					else
					{
						++Index;
					}
				}
			}
			Function.Params.push_back(Param);
			if (Cur().Is(","))
			{
				++Index;
				continue;
			}
			if (!Cur().Is(")"))
			{
				Fail(Cur(), "expected ',' or ')' in the parameters of '" + Function.Name + "', found " + Describe(Cur()));
			}
		}
		++Index;
		// Trailing qualifiers are accepted in any order, but only const is recorded.
		while (true)
		{
			if (Cur().Is("const"))
			{
				Function.bConst = true;
				++Index;
			}
			else if (Cur().Is("override") || Cur().Is("final") || Cur().Is("noexcept"))
			{
				++Index;
			}
			else
			{
				break;
			}
		}
		if (Cur().Is("="))
		{
			Fail(Cur(), "reflected function '" + Function.Name + "' cannot be pure, defaulted or deleted");
		}
		if (Cur().Is("{"))
		{
			Function.bHasBody = true;
			SkipBalanced("{", "}", true);
			// A ';' after an inline body is optional and is consumed here if present.
			if (Cur().Is(";"))
			{
				++Index;
			}
			return Function;
		}
		if (!Cur().Is(";"))
		{
			Fail(Cur(), "expected ';' after the declaration of '" + Function.Name + "', found " + Describe(Cur()));
		}
		++Index;
		return Function;
	}

	// `class [X_API] IName [: bases] { ... GENERATED_BODY() ... };` for a pending UINTERFACE.
	bool TryParseNativeInterface(FParsedHeader& Header, std::vector<std::size_t>& Pending)
	{
		std::size_t NameAt = Index + 1;
		if (Tokens[NameAt].IsIdentifier() && EndsWith(Tokens[NameAt].Text, "_API"))
		{
			++NameAt;
		}
		const FToken& NameToken = Tokens[NameAt];
		if (!NameToken.IsIdentifier())
		{
			return false;
		}
		// The size of Pending serves as the "not found" value, since no valid index can equal it.
		std::size_t Match = Pending.size();
		for (std::size_t I = 0; I < Pending.size(); ++I)
		{
			if (Header.Types[Pending[I]].NativeInterfaceName == NameToken.Text)
			{
				Match = I;
			}
		}
		if (Match == Pending.size())
		{
			return false;
		}
		// Skip forward declarations.
		std::size_t Probe = NameAt + 1;
		// Runs over any base list. Meeting ';' before '{' means a forward declaration, so the
		// interface stays pending for the real definition.
		while (Probe < Tokens.size() && !Tokens[Probe].Is("{") && !Tokens[Probe].Is(";"))
		{
			++Probe;
		}
		if (Probe >= Tokens.size() || Tokens[Probe].Is(";"))
		{
			return false;
		}
		// The reference holds for the rest of the method because nothing is added to Header.Types
		// here.
		FTypeDecl& Interface = Header.Types[Pending[Match]];
		Index = Probe + 1;
		while (!Cur().Is("}"))
		{
			const FToken& Token = Cur();
			if (AtEnd())
			{
				Fail(Token, "end of file inside the declaration of '" + Interface.NativeInterfaceName + "'");
			}
			if (Token.IsIdentifier() && IsGeneratedBodyName(Token.Text))
			{
				if (Interface.NativeGeneratedBodyLine != 0)
				{
					Fail(Token, "second " + Token.Text + "() in '" + Interface.NativeInterfaceName + "'");
				}
				Interface.NativeGeneratedBodyLine = Token.Line;
				++Index;
				Expect("(", ("after " + Token.Text).c_str());
				Expect(")", ("after " + Token.Text + "(").c_str());
				continue;
			}
			if (Token.Is("UFUNCTION") || Token.Is("UPROPERTY"))
			{
				Fail(Token, Token.Text + " on the native side of interface '" + Interface.CppName + "' is not supported");
			}
			if (Token.IsIdentifier() && IsMarkupName(Token.Text))
			{
				Fail(Token, Token.Text + " is not supported inside '" + Interface.NativeInterfaceName + "'");
			}
			if (Token.Is("{"))
			{
				SkipBalanced("{", "}", true);
				continue;
			}
			++Index;
		}
		// Replaces the end line set by ParseType, so the interface now extends to the end of its
		// native class. The ';' after the brace is left for Run to step over.
		Interface.EndLine = Cur().Line;
		++Index;
		if (Interface.NativeGeneratedBodyLine == 0)
		{
			Fail(NameToken, "'" + Interface.NativeInterfaceName + "' has no GENERATED_BODY()");
		}
		// Removing the entry marks the interface as complete and keeps it out of the final check
		// in Run.
		Pending.erase(Pending.begin() + static_cast<std::ptrdiff_t>(Match));
		return true;
	}

	// Source and Path are references, so the caller's strings must outlive the parser. ParseHeader
	// meets this by using a temporary parser within one expression.
	const std::string& Source;
	const std::string& Path;
	std::vector<FToken> Tokens;
	std::size_t Index = 0;
};
} // namespace

FParsedHeader ParseHeader(const std::string& Source, const std::string& Path)
{
	return FParser(Source, Path).Run();
}
