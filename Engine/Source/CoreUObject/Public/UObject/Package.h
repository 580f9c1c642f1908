// UPackage: the outermost object. Every native module's classes and structs live in its script
// package ("/Script/<Module>"); objects made without an outer live in the transient package.
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/ObjectMacros.h"

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_INTRINSIC_CLASS(UPackage, UObject, CLASS_None)

public:
	explicit UPackage(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags |= NewFlags; }
	bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != 0; }

	// Checksums of the reflected declarations the header tool computed for a script package.
	uint32 BodyCRC = 0;
	uint32 DeclarationsCRC = 0;
	// The record the package was built from, for a script package.
	const UECodeGen_Private::FPackageParams* PackageParams = nullptr;

private:
	EPackageFlags PackageFlags = PKG_None;
};
