// Scanning Content/ and checking asset references. The scan is the only place that touches
// the file system for content, so a reference can only ever name a file the scan accepted.
#include "ContentPaths.h"

#include <algorithm>

namespace OrbitContent
{
	namespace
	{
		bool IsInside(const std::filesystem::path& Root, const std::filesystem::path& Candidate)
		{
			const auto Mismatch = std::mismatch(Root.begin(), Root.end(), Candidate.begin(), Candidate.end());
			return Mismatch.first == Root.end();
		}

		FString ToGeneric(const std::filesystem::path& Path) { return FString(Path.generic_string()); }
	}

	bool ScanContentFolder(const std::filesystem::path& ContentDir, std::vector<FContentFile>& OutFiles, FContentError& OutError)
	{
		std::error_code Error;
		if (!std::filesystem::is_directory(ContentDir, Error))
		{
			OutError.File = TEXT("Content");
			OutError.JsonPath = FString();
			OutError.Expected = TEXT("expected the folder Content/ to exist");
			return false;
		}
		// Link targets are made canonical further down, so Root has to be as well; otherwise a
		// Content/ reached through a link would make its own files look as if they lay outside.
		const std::filesystem::path Root = std::filesystem::canonical(ContentDir, Error);
		if (Error)
		{
			OutError.File = TEXT("Content");
			OutError.Expected = TEXT("expected a readable folder Content/");
			return false;
		}

		// Collected locally so that OutFiles keeps its old contents when the scan fails.
		std::vector<FContentFile> Files;
		std::filesystem::recursive_directory_iterator It(Root, std::filesystem::directory_options::none, Error);
		// The error_code overloads report failure through Error instead of throwing. A failed step
		// ends the loop just as a finished walk does, so Error is checked again after it.
		for (; !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error))
		{
			const std::filesystem::directory_entry& Entry = *It;
			const std::filesystem::path Relative = Entry.path().lexically_relative(Root);
			const FString File = FString(TEXT("Content/")) + ToGeneric(Relative);
			std::filesystem::path Real = Entry.path();
			if (Entry.is_symlink(Error))
			{
				Real = std::filesystem::canonical(Entry.path(), Error);
				if (Error)
				{
					OutError.File = File;
					OutError.JsonPath = FString();
					OutError.Expected = TEXT("expected a link to an existing file inside Content/, found a broken link");
					return false;
				}
				if (!IsInside(Root, Real))
				{
					OutError.File = File;
					OutError.JsonPath = FString();
					OutError.Expected = TEXT("expected a file inside Content/, found a link that leads outside it");
					return false;
				}
				if (std::filesystem::is_directory(Real, Error))
				{
					// Its files are listed where they really are; entering it could loop.
					continue;
				}
			}
			// The type is tested on the link's target but the extension on the entry's own name. A
			// link B.json to A.json therefore gives a second asset, B, whose Absolute is the path
			// of A.json.
			if (!std::filesystem::is_regular_file(Real, Error) || Relative.extension() != ".json")
			{
				continue;
			}
			std::filesystem::path Stem = Relative;
			// Drops only the last extension: "Sprites/Ship.v2.json" becomes "Sprites/Ship.v2".
			Stem.replace_extension();
			Files.push_back({ToGeneric(Stem), File, Real});
		}
		if (Error)
		{
			OutError.File = TEXT("Content");
			OutError.JsonPath = FString();
			OutError.Expected = FString(TEXT("expected a readable folder Content/ (")) + FString(Error.message()) + TEXT(")");
			return false;
		}
		std::sort(Files.begin(), Files.end(), [](const FContentFile& A, const FContentFile& B) { return A.AssetPath < B.AssetPath; });
		OutFiles = std::move(Files);
		return true;
	}

	bool ReadAssetPath(const FJsonValue& Value, FString& OutAssetPath, FContentError& OutError)
	{
		static const TCHAR* Expected = TEXT("an asset path inside Content/ such as \"Sprites/PlayerShip\" (relative, \"/\"-separated, "
											"no \".\" or \"..\" parts, no extension)");
		if (!Value->is_string())
		{
			return Value.Fail(OutError, Expected);
		}
		const std::string Text = Value->get<std::string>();
		// The empty test comes first because front() and back() need at least one character.
		bool bValid = !Text.empty() && Text.front() != '/' && Text.back() != '/' && Text.find('\\') == std::string::npos &&
					  Text.find(':') == std::string::npos && Text.find('\0') == std::string::npos;
		if (bValid)
		{
			std::size_t Start = 0;
			while (bValid && Start <= Text.size())
			{
				// Without a further "/" find gives npos, which min cuts down to the text's length.
				// For "A/B" the parts are [0,1) and [2,3); Start then becomes 4, past the size of
				// 3, and the loop ends. "A//B" gives an empty part and is refused.
				const std::size_t End = std::min(Text.find('/', Start), Text.size());
				const std::string Part = Text.substr(Start, End - Start);
				bValid = !Part.empty() && Part != "." && Part != "..";
				Start = End + 1;
			}
		}
		// The length test keeps size() - 5 from wrapping round on shorter texts.
		if (bValid && Text.size() >= 5 && Text.compare(Text.size() - 5, 5, ".json") == 0)
		{
			bValid = false;
		}
		if (!bValid)
		{
			return Value.Fail(OutError, Expected);
		}
		OutAssetPath = FString(Text);
		return true;
	}
}
