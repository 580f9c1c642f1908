// Scratch source trees for the header tool tests.
#include "HeaderToolSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
// Builds temporary source trees, fills them with miniature engine headers and runs the header tool
// on them in-process. The base class owns the folder and turns root-relative names into tool
// options. The derived class's constructor writes the headers and generates three modules in
// dependency order, keeping the manifest paths. Later game runs write their headers into the same
// tree and hand those manifests to the tool. Two free functions cut pieces out of generated text
// so that tests can compare them.
std::string MakeRoot()
{
	std::string Pattern = (fs::temp_directory_path() / "HeaderToolTest.XXXXXX").string();
	// mkdtemp replaces the six trailing X characters in place, so it needs a writable buffer that
	// ends in them; afterwards the same string holds the real folder name.
	if (!mkdtemp(Pattern.data()))
	{
		throw std::runtime_error("cannot create a scratch folder");
	}
	return Pattern;
}

const char* const ObjectHeader = R"(#pragma once
#include "UObject/UObjectBase.h"
#include "Object.generated.h"

UCLASS()
class COREUOBJECT_API UObject : public UObjectBase
{
	GENERATED_BODY()
public:
	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
};
)";

const char* const InterfaceHeader = R"(#pragma once
#include "UObject/Object.h"
#include "Interface.generated.h"

UINTERFACE(MinimalAPI)
class UInterface : public UObject
{
	GENERATED_BODY()
};

class COREUOBJECT_API IInterface
{
	GENERATED_BODY()
};
)";

// Unlike the other fixtures, these structs sit behind a macro and have no GENERATED_BODY(). The
// manifest test expects FVector to be recorded with noexport=1.
const char* const NoExportHeader = R"(#pragma once
#include "Math/Vector.h"
#include "NoExportTypes.generated.h"
#ifdef ORBIT_HEADER_TOOL
USTRUCT(noexport)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Z;
};
USTRUCT(noexport)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Y;
};
#endif
)";

// Component is the member that refers to a component class. ManifestTests expects the struct to be
// recorded with instanced=1, and PropertyFlagTests expects an FHitResult member to carry
// CPF_ContainsInstancedReference.
const char* const EngineTypesHeader = R"(#pragma once
#include "UObject/Object.h"
#include "EngineTypes.generated.h"

class AActor;
class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()
	UPROPERTY()
	bool bBlockingHit = false;
	UPROPERTY()
	FVector Location;
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;
	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;
};
)";

// ManifestTests pins the flags these specifiers produce: 0x00900080 for AActor, 0x00900280 for the
// NotPlaceable AController and 0x00900288 for AGameModeBase. Editing a specifier here means
// updating those numbers.
const char* const ActorHeader = R"(#pragma once
#include "UObject/Object.h"
#include "Actor.generated.h"

class USceneComponent;

UCLASS()
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()
public:
	AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
protected:
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTick(float DeltaSeconds);
	UPROPERTY()
	USceneComponent* RootComponent;
};

UCLASS(config=Game)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()
};

UCLASS(NotPlaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()
};

UCLASS(config=Game, NotPlaceable, Transient)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()
};
)";

const char* const ComponentsHeader = R"(#pragma once
#include "UObject/Object.h"
#include "Components.generated.h"

UCLASS(Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()
};

UCLASS()
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};

UCLASS()
class ENGINE_API UArrowComponent : public USceneComponent
{
	GENERATED_BODY()
};
)";

const char* const PaperHeader = R"(#pragma once
#include "Components/Components.h"
#include "PaperSpriteComponent.generated.h"

UCLASS()
class PAPER2D_API UPaperSpriteComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};

UCLASS()
class PAPER2D_API UPaperFlipbook : public UObject
{
	GENERATED_BODY()
};
)";
} // namespace

FHeaderToolSandbox::FHeaderToolSandbox()
	: Root(MakeRoot())
{
}

FHeaderToolSandbox::~FHeaderToolSandbox()
{
	// The error_code overload reports file system errors without throwing. An exception leaving
	// this destructor would terminate the test program.
	std::error_code Ignored;
	fs::remove_all(Root, Ignored);
}

std::string FHeaderToolSandbox::Write(const std::string& RelativePath, const std::string& Text) const
{
	// The path has to be relative: joining with an absolute one would drop Root and write outside
	// the sandbox.
	const fs::path File = fs::path(Root) / RelativePath;
	// ofstream creates files but not folders, so the parents must exist first.
	fs::create_directories(File.parent_path());
	// Truncation lets a test write a header again under the same name; binary mode keeps line ends
	// as given.
	std::ofstream Out(File, std::ios::binary | std::ios::trunc);
	Out << Text;
	return File.string();
}

std::string FHeaderToolSandbox::Read(const std::string& AbsolutePath) const
{
	// A file that cannot be opened reads as an empty string.
	std::ifstream In(AbsolutePath, std::ios::binary);
	std::ostringstream Text;
	Text << In.rdbuf();
	return Text.str();
}

FHeaderToolOptions FHeaderToolSandbox::Options(const std::string& Module, const std::vector<std::string>& Headers,
	const std::vector<std::string>& Manifests) const
{
	// Headers arrive relative to the root and are made absolute below, while manifest paths pass
	// through unchanged. "Game" gives the package "/Script/Game" and the folder
	// Root/Generated/Game.
	FHeaderToolOptions Options;
	Options.Module = Module;
	Options.Package = "/Script/" + Module;
	Options.OutputDir = Path("Generated/" + Module);
	Options.SourceRoot = Root;
	Options.TypeManifests = Manifests;
	for (const std::string& Header : Headers)
	{
		Options.Headers.push_back(Path(Header));
	}
	return Options;
}

std::string FHeaderToolSandbox::GenerateDependency(const std::string& Module, const std::vector<std::string>& Headers,
	const std::vector<std::string>& Manifests) const
{
	// The whole module is generated before the first write, so an exception from the tool leaves
	// no partial output.
	for (const FOutputFile& File : GenerateModule(Options(Module, Headers, Manifests)))
	{
		WriteFileIfChanged(File.Path, File.Content);
	}
	// The path is composed, not looked up among the files, and relies on the tool naming its
	// manifest after the module: Generated/Engine/Engine.types for "Engine".
	return Path("Generated/" + Module + "/" + Module + ".types");
}

FEngineSandbox::FEngineSandbox()
{
	Write("Engine/Source/CoreUObject/Public/UObject/Object.h", ObjectHeader);
	Write("Engine/Source/CoreUObject/Public/UObject/Interface.h", InterfaceHeader);
	Write("Engine/Source/CoreUObject/Public/UObject/NoExportTypes.h", NoExportHeader);
	Write("Engine/Source/Engine/Public/Engine/EngineTypes.h", EngineTypesHeader);
	Write("Engine/Source/Engine/Public/GameFramework/Actor.h", ActorHeader);
	Write("Engine/Source/Engine/Public/Components/Components.h", ComponentsHeader);
	Write("Engine/Source/Paper2D/Public/PaperSpriteComponent.h", PaperHeader);
	// The order matters: each run reads the manifests of the earlier ones. UPaperSpriteComponent
	// needs UPrimitiveComponent from Engine, which in turn needs UObject from CoreUObject.
	const std::string Core = GenerateDependency("CoreUObject",
		{"Engine/Source/CoreUObject/Public/UObject/Object.h", "Engine/Source/CoreUObject/Public/UObject/Interface.h",
			"Engine/Source/CoreUObject/Public/UObject/NoExportTypes.h"});
	const std::string Engine = GenerateDependency("Engine",
		{"Engine/Source/Engine/Public/Components/Components.h", "Engine/Source/Engine/Public/Engine/EngineTypes.h",
			"Engine/Source/Engine/Public/GameFramework/Actor.h"},
		{Core});
	const std::string Paper = GenerateDependency("Paper2D", {"Engine/Source/Paper2D/Public/PaperSpriteComponent.h"}, {Core, Engine});
	// Tests index this list, so CoreUObject stays at 0 and Engine at 1.
	Manifests = {Core, Engine, Paper};
}

FModuleRun FEngineSandbox::RunGame(const std::vector<std::pair<std::string, std::string>>& Headers) const
{
	std::vector<std::string> Paths;
	for (const auto& [RelativePath, Text] : Headers)
	{
		Write(RelativePath, Text);
		Paths.push_back(RelativePath);
	}
	// The outputs come back in the result; a test that needs the game manifest on disk writes it
	// itself.
	return RunModule(Options("Game", Paths, Manifests));
}

FModuleRun FEngineSandbox::RunGame(const std::string& Stem, const std::string& Text) const
{
	return RunGame({{"Source/Game/" + Stem + ".h", Text}});
}

std::string FEngineSandbox::GameError(const std::string& Stem, const std::string& Text) const
{
	try
	{
		// The result is dropped because just the message matters. Exceptions of other types pass
		// through and fail the test.
		RunGame(Stem, Text);
	}
	catch (const FHeaderToolError& Error)
	{
		return Error.what();
	}
	return "";
}

std::string Between(const std::string& Text, const std::string& Begin, const std::string& End)
{
	const std::size_t Start = Text.find(Begin);
	if (Start == std::string::npos)
	{
		return "";
	}
	// End is searched for only after Begin, so "a[b]c" with "[" and "]" gives From 2, Stop 3 and
	// "b". With no End, the rest of the text is returned.
	const std::size_t From = Start + Begin.size();
	const std::size_t Stop = Text.find(End, From);
	return Text.substr(From, Stop == std::string::npos ? std::string::npos : Stop - From);
}

std::vector<std::string> PropPointerRecords(const std::string& Source, const std::string& Statics)
{
	const std::string Block = Between(Source, Statics + "::PropPointers[] = {\n", "};");
	const std::string Marker = Statics + "::";
	std::vector<std::string> Records;
	std::size_t At = 0;
	while ((At = Block.find(Marker, At)) != std::string::npos)
	{
		At += Marker.size();
		const std::size_t End = Block.find(',', At);
		// Each entry runs from behind the marker to the next comma. If no comma follows, the
		// length is still larger than what remains, and substr stops at the end of the block.
		Records.push_back(Block.substr(At, End - At));
	}
	return Records;
}
