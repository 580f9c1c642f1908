// Spelling helpers of the declaration model.
#include "ReflectionModel.h"

#include <utility>

// Turns parts of the declaration model back into C++ text: access keywords, type spellings and
// flag expressions. Type spelling is recursive, since a template argument is spelled by the same
// code as the type that holds it. Each flag function owns a constant table of bits and names and
// passes it to one shared joiner, which builds a cast expression. No changing state is kept, so
// the calls can come in any order.
const char* AccessName(EAccess Access)
{
	switch (Access)
	{
	case EAccess::Public: return "public";
	case EAccess::Protected: return "protected";
	case EAccess::Private: return "private";
	}
	return "public";
}

namespace
{
// Leaves out the outer const and reference, so that Spelling can add them and ValueSpelling can do
// without. Template arguments go through Spelling and keep their own: TMap with the arguments
// FName and UObject at pointer depth 1 gives TMap<FName, UObject*>.
std::string BaseSpelling(const FTypeSyntax& Type)
{
	std::string Text = Type.Name;
	if (!Type.TemplateArgs.empty())
	{
		Text += '<';
		for (std::size_t I = 0; I < Type.TemplateArgs.size(); ++I)
		{
			if (I > 0)
			{
				Text += ", ";
			}
			Text += Type.TemplateArgs[I].Spelling();
		}
		Text += '>';
	}
	// Depth 0 adds nothing and depth 2 adds two stars. The depth must not be negative, because the
	// cast would turn it into a huge count.
	Text.append(static_cast<std::size_t>(Type.PointerDepth), '*');
	return Text;
}
} // namespace

std::string FTypeSyntax::Spelling() const
{
	std::string Text = bConst ? "const " : "";
	Text += BaseSpelling(*this);
	if (bReference)
	{
		Text += '&';
	}
	return Text;
}

std::string FTypeSyntax::ValueSpelling() const
{
	return BaseSpelling(*this);
}

namespace
{
// Names come out in table order, whatever the bit values are. A set bit without a table row is
// dropped silently. TFF_Final and TFF_Native together give
// (EFunctionFlags)(FUNC_Final|FUNC_Native).
template <typename T>
std::string JoinFlags(T Flags, const std::pair<T, const char*>* Table, std::size_t Count, const char* Cast)
{
	std::string Text;
	for (std::size_t I = 0; I < Count; ++I)
	{
		if (Flags & Table[I].first)
		{
			if (!Text.empty())
			{
				Text += '|';
			}
			Text += Table[I].second;
		}
	}
	// Reached for zero flags and also when no set bit has a row; the cast keeps the expression
	// typed, as in (EPropertyFlags)0.
	if (Text.empty())
	{
		return std::string("(") + Cast + ")0";
	}
	return std::string("(") + Cast + ")(" + Text + ")";
}
} // namespace

// A new property flag needs a row here, or it vanishes from the text without an error. Moving rows
// changes the text produced for the same flags.
std::string PropertyFlagsExpression(uint64_t Flags)
{
	static const std::pair<uint64_t, const char*> Table[] = {
		{TPF_Edit, "CPF_Edit"},
		{TPF_ConstParm, "CPF_ConstParm"},
		{TPF_BlueprintVisible, "CPF_BlueprintVisible"},
		{TPF_ExportObject, "CPF_ExportObject"},
		{TPF_BlueprintReadOnly, "CPF_BlueprintReadOnly"},
		{TPF_Parm, "CPF_Parm"},
		{TPF_OutParm, "CPF_OutParm"},
		{TPF_ReturnParm, "CPF_ReturnParm"},
		{TPF_Transient, "CPF_Transient"},
		{TPF_Config, "CPF_Config"},
		{TPF_EditConst, "CPF_EditConst"},
		{TPF_InstancedReference, "CPF_InstancedReference"},
		{TPF_ReferenceParm, "CPF_ReferenceParm"},
		{TPF_ContainsInstancedReference, "CPF_ContainsInstancedReference"},
		{TPF_Protected, "CPF_Protected"},
		{TPF_ExposeOnSpawn, "CPF_ExposeOnSpawn"},
		{TPF_UObjectWrapper, "CPF_UObjectWrapper"},
		{TPF_NativeAccessSpecifierPublic, "CPF_NativeAccessSpecifierPublic"},
		{TPF_NativeAccessSpecifierProtected, "CPF_NativeAccessSpecifierProtected"},
		{TPF_NativeAccessSpecifierPrivate, "CPF_NativeAccessSpecifierPrivate"},
	};
	return JoinFlags<uint64_t>(Flags, Table, sizeof(Table) / sizeof(Table[0]), "EPropertyFlags");
}

std::string FunctionFlagsExpression(uint32_t Flags)
{
	static const std::pair<uint32_t, const char*> Table[] = {
		{TFF_Final, "FUNC_Final"},
		{TFF_Native, "FUNC_Native"},
		{TFF_Event, "FUNC_Event"},
		{TFF_Public, "FUNC_Public"},
		{TFF_Private, "FUNC_Private"},
		{TFF_Protected, "FUNC_Protected"},
		{TFF_Static, "FUNC_Static"},
		{TFF_BlueprintCallable, "FUNC_BlueprintCallable"},
		{TFF_BlueprintEvent, "FUNC_BlueprintEvent"},
		{TFF_BlueprintPure, "FUNC_BlueprintPure"},
		{TFF_HasOutParms, "FUNC_HasOutParms"},
		{TFF_Const, "FUNC_Const"},
	};
	return JoinFlags<uint32_t>(Flags, Table, sizeof(Table) / sizeof(Table[0]), "EFunctionFlags");
}
