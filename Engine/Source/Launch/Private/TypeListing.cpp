// The registered-types table. Everything is read back from the built class objects and the
// records they were built from, so the table shows what registration really produced.
#include "TypeListing.h"

#include "Containers/Array.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UECodeGen.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <string>

namespace
{
	// Class flags the getter always passes; the table shows what a class adds to them.
	constexpr uint32 AlwaysGetterFlags = CLASS_Intrinsic;

	// Pads to eight digits, so 0x80 prints as 0x00000080 and flag values line up.
	FString Hex(uint32 Value)
	{
		return FString::Printf(TEXT("0x%08X"), Value);
	}

	// Compares the names' characters by value, so case counts: "Zed" sorts before "alpha".
	bool ByName(const UObject* A, const UObject* B)
	{
		return A->GetName().GetStdString() < B->GetName().GetStdString();
	}

	// An empty list becomes "-", so that its column does not look as if a cell were missing.
	FString JoinNames(const TArray<FString>& Names)
	{
		if (Names.Num() == 0)
		{
			return FString(TEXT("-"));
		}
		FString Joined;
		for (int32 Index = 0; Index < Names.Num(); ++Index)
		{
			if (Index > 0)
			{
				Joined += TEXT(", ");
			}
			Joined += Names[Index];
		}
		return Joined;
	}

	// Walks from the class up to its root, so its own interfaces come first. An interface listed
	// at two levels appears twice, the inherited one marked with the class it comes through.
	FString DescribeInterfaces(const UClass* Class)
	{
		TArray<FString> Names;
		for (const UClass* Owner = Class; Owner; Owner = Owner->GetSuperClass())
		{
			for (const FImplementedInterface& Entry : Owner->Interfaces)
			{
				if (!Entry.Class)
				{
					continue;
				}
				FString Name = Entry.Class->GetName();
				// The "(content)" mark is given only to the class's own entries; an inherited one
				// names its owner instead.
				if (Owner != Class)
				{
					Name += FString::Printf(TEXT(" (through %s)"), *FTypeListing::GetNativeName(Owner));
				}
				else if (Entry.bImplementedByK2)
				{
					Name += TEXT(" (content)");
				}
				Names.Add(Name);
			}
		}
		return JoinNames(Names);
	}

	FString DescribeFunctions(const UClass* Class)
	{
		TArray<const UFunction*> Functions;
		for (const auto& Pair : Class->GetFunctionMap())
		{
			// Keeps only functions whose outer is this class, so that a function belonging to
			// another class is not repeated in this row.
			if (Pair.Value && Pair.Value->GetOuter() == Class)
			{
				Functions.Add(Pair.Value);
			}
		}
		// Sorting makes the cell independent of the map's iteration order.
		std::sort(Functions.GetData(), Functions.GetData() + Functions.Num(), ByName);
		TArray<FString> Names;
		for (const UFunction* Function : Functions)
		{
			Names.Add(FString::Printf(TEXT("%s (%s)"), *Function->GetName(), *FTypeListing::DescribeFunctionKind(Function)));
		}
		return JoinNames(Names);
	}

	// Widths needs an entry for each cell but the last, which AppendTable ensures by measuring the
	// same rows.
	void AppendRow(FString& Out, const TArray<FString>& Cells, const TArray<int32>& Widths)
	{
		FString Line;
		for (int32 Index = 0; Index < Cells.Num(); ++Index)
		{
			Line += Cells[Index];
			if (Index + 1 < Cells.Num())
			{
				// Pads to the column width plus a gap of two. In a column 9 wide, a cell of 4
				// characters gets 7 spaces and the next starts at offset 11. The last cell gets
				// none, so lines have no trailing padding.
				for (int32 Pad = Cells[Index].Len(); Pad < Widths[Index] + 2; ++Pad)
				{
					Line += TEXT(" ");
				}
			}
		}
		Out += Line;
		Out += TEXT("\n");
	}

	// Two passes, because no row can be padded before the widest cell of each column is known.
	// Rows may differ in length.
	void AppendTable(FString& Out, const TArray<TArray<FString>>& Rows)
	{
		TArray<int32> Widths;
		for (const TArray<FString>& Row : Rows)
		{
			for (int32 Index = 0; Index < Row.Num(); ++Index)
			{
				// Index rises by one from 0, so a single Add is enough to make room for it.
				if (Widths.Num() <= Index)
				{
					Widths.Add(0);
				}
				Widths[Index] = std::max(Widths[Index], Row[Index].Len());
			}
		}
		for (const TArray<FString>& Row : Rows)
		{
			AppendRow(Out, Row, Widths);
		}
	}
}

// Rebuilds the C++ prefix, which the registered name lacks: "Pawn" gives "APawn" if it derives
// from AActor, otherwise "UPawn".
FString FTypeListing::GetNativeName(const UClass* Class)
{
	const TCHAR* Prefix = Class->IsChildOf(AActor::StaticClass()) ? TEXT("A") : TEXT("U");
	return FString(Prefix) + Class->GetName();
}

FString FTypeListing::DescribeFunctionKind(const UFunction* Function)
{
	const bool bNative = Function->HasAnyFunctionFlags(FUNC_Native);
	// Both flags are required; a function with only one of them is classified by the branches
	// below.
	const bool bEvent = Function->HasAllFunctionFlags(FUNC_Event | FUNC_BlueprintEvent);
	FString Kind;
	// Events are tested first because they can be native as well. A callable native event
	// therefore reads "native event", without the "callable from content" note.
	if (bEvent)
	{
		Kind = bNative ? TEXT("native event") : TEXT("content event");
	}
	else if (bNative && Function->HasAnyFunctionFlags(FUNC_Final))
	{
		Kind = TEXT("native function");
		if (Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
		{
			Kind += TEXT(", callable from content");
		}
	}
	else
	{
		// Also reached by native functions that are not final.
		Kind = TEXT("function");
	}
	if (Function->HasAnyFunctionFlags(FUNC_Protected))
	{
		Kind += TEXT(", protected");
	}
	else if (Function->HasAnyFunctionFlags(FUNC_Private))
	{
		Kind += TEXT(", private");
	}
	// The raw flags follow the words, so bits that the wording leaves out can still be read.
	Kind += FString::Printf(TEXT(", flags %s"), *Hex(static_cast<uint32>(Function->FunctionFlags)));
	return Kind;
}

// An unknown package gives a one-line message as the result, not an error, so the caller cannot
// tell the two apart except by the text.
FString FTypeListing::DescribePackage(const TCHAR* PackageName)
{
	UPackage* Package = FindPackage(nullptr, PackageName);
	if (!Package)
	{
		return FString::Printf(TEXT("No package \"%s\" is registered.\n"), PackageName);
	}

	TArray<UClass*> Classes;
	TArray<UScriptStruct*> Structs;
	// Scans the whole object array and keeps what lies directly in the package. Slots can be
	// empty, hence the null test.
	for (int32 Index = 0; Index < FUObjectArray::GetObjectArrayNum(); ++Index)
	{
		UObject* Object = FUObjectArray::IndexToObject(Index);
		if (!Object || Object->GetOuter() != Package)
		{
			continue;
		}
		// Compares the exact class, so an object whose class merely derives from UClass is not
		// listed. The match is also what justifies the static_cast.
		if (Object->GetClass() == UClass::StaticClass())
		{
			Classes.Add(static_cast<UClass*>(Object));
		}
		else if (Object->GetClass() == UScriptStruct::StaticClass())
		{
			Structs.Add(static_cast<UScriptStruct*>(Object));
		}
	}
	std::sort(Classes.GetData(), Classes.GetData() + Classes.Num(), ByName);
	std::sort(Structs.GetData(), Structs.GetData() + Structs.Num(), ByName);

	FString Out = FString::Printf(TEXT("Registered types of \"%s\" (package flags %s): %d classes, %d structs\n\n"),
		PackageName, *Hex(static_cast<uint32>(Package->GetPackageFlags())), Classes.Num(), Structs.Num());

	TArray<TArray<FString>> Rows;
	// The header is an ordinary row, so its titles count towards the column widths. Cells added
	// below must keep its order.
	Rows.Add({ TEXT("Class"), TEXT("Native name"), TEXT("Super"), TEXT("Record flags"), TEXT("Getter flags"),
		TEXT("Config"), TEXT("Interfaces"), TEXT("Functions (kind)") });
	for (const UClass* Class : Classes)
	{
		const UClass* Super = Class->GetSuperClass();
		// A class without a registration record shows "-", which differs from a record whose flags
		// are zero.
		const FString RecordFlags = Class->ClassParams ? Hex(Class->ClassParams->ClassFlags) : FString(TEXT("-"));
		// The mask removes the bit that would appear in each row: 0x10000080 is shown as
		// 0x00000080.
		Rows.Add({ Class->GetName(), GetNativeName(Class), Super ? GetNativeName(Super) : FString(TEXT("-")), RecordFlags,
			Hex(static_cast<uint32>(Class->GetterClassFlags) & ~AlwaysGetterFlags), Class->ClassConfigName.ToString(),
			DescribeInterfaces(Class), DescribeFunctions(Class) });
	}
	AppendTable(Out, Rows);
	Out += TEXT("(getter flags: what the class-object getter passes besides CLASS_Intrinsic 0x10000000)\n");

	if (Structs.Num() > 0)
	{
		Out += TEXT("\n");
		TArray<TArray<FString>> StructRows;
		StructRows.Add({ TEXT("Struct"), TEXT("Native name"), TEXT("Struct flags"), TEXT("Size"), TEXT("Properties") });
		for (const UScriptStruct* Struct : Structs)
		{
			TArray<FString> Members;
			for (const FProperty* Property : Struct->GetOwnProperties())
			{
				Members.Add(Property->GetName());
			}
			// Structs have a single prefix, "F", so no ancestry test is needed. Size is printed in
			// decimal, unlike the flags.
			StructRows.Add({ Struct->GetName(), FString(TEXT("F")) + Struct->GetName(),
				Hex(static_cast<uint32>(Struct->StructFlags)), FString::FromInt(Struct->GetStructureSize()), JoinNames(Members) });
		}
		AppendTable(Out, StructRows);
	}
	return Out;
}
