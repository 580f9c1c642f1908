// Reading sprite assets and making their UPaperSprite objects.
#include "SpriteAssets.h"

#include "PaperSprite.h"
#include "UObject/UObjectGlobals.h"

namespace OrbitContent
{
	namespace
	{
		// An array is read as a bare location and leaves the rotation at zero; the object form may
		// add one. Out is written only after every read has succeeded.
		bool ReadSocket(const FJsonValue& Value, FTransform& Out, FContentError& OutError)
		{
			FVector Location;
			FRotator Rotation(0.0f, 0.0f, 0.0f);
			if (Value->is_array())
			{
				if (!ReadVector(Value, Location, ENumberRule::Any, OutError))
				{
					return false;
				}
			}
			else
			{
				if (!Value->is_object())
				{
					return Value.Fail(OutError, TEXT("a location [x, y, z] or { \"location\": [x, y, z], \"rotation\": [pitch, yaw, roll] }"));
				}
				// The order matters: || stops at the first failure, so the location is fetched
				// only from an object whose keys passed.
				if (!ExpectObject(Value, {"location"}, {"rotation"}, OutError) ||
					!ReadVector(Value.Child("location"), Location, ENumberRule::Any, OutError))
				{
					return false;
				}
				FJsonValue RotationValue = Value;
				if (Value.TryChild("rotation", RotationValue) && !ReadRotator(RotationValue, Rotation, OutError))
				{
					return false;
				}
			}
			Out = FTransform(Rotation, Location);
			return true;
		}
	}

	// Everything is read into a local description that is moved to Out at the very end, so a
	// failure halfway leaves Out as it was.
	bool ParseSpriteAsset(const FJsonValue& Root, FSpriteDescription& Out, FContentError& OutError)
	{
		if (!ExpectObject(Root, {"type", "size"}, {"sockets", "collision"}, OutError))
		{
			return false;
		}
		FSpriteDescription Sprite;
		if (!ReadVector2D(Root.Child("size"), Sprite.Size, ENumberRule::Positive, OutError))
		{
			return false;
		}
		FJsonValue Sockets = Root;
		if (Root.TryChild("sockets", Sockets))
		{
			// items() would walk an array too, with its indexes as keys, so the kind is checked
			// before the loop.
			if (!Sockets->is_object())
			{
				return Sockets.Fail(OutError, TEXT("an object of socket names and their places"));
			}
			for (const auto& Item : Sockets->items())
			{
				// Fetched before the name is checked, so that an error about an empty name is
				// reported through the socket's own value.
				const FJsonValue Socket = Sockets.Child(Item.key());
				if (Item.key().empty())
				{
					return Socket.FailWith(OutError, TEXT("expected a non-empty socket name"));
				}
				FTransform Transform;
				if (!ReadSocket(Socket, Transform, OutError))
				{
					return false;
				}
				Sprite.Sockets.emplace_back(FName(Item.key().c_str()), Transform);
			}
		}
		FJsonValue Collision = Root;
		if (Root.TryChild("collision", Collision))
		{
			if (!ExpectObject(Collision, {"extent"}, {"offset"}, OutError) ||
				!ReadVector(Collision.Child("extent"), Sprite.CollisionExtent, ENumberRule::NonNegative, OutError))
			{
				return false;
			}
			// CollisionOffset has no default in the struct, so it is zeroed here for a collision
			// box given without an offset.
			Sprite.CollisionOffset = FVector(0.0f, 0.0f, 0.0f);
			FJsonValue Offset = Collision;
			if (Collision.TryChild("offset", Offset) && !ReadVector(Offset, Sprite.CollisionOffset, ENumberRule::Any, OutError))
			{
				return false;
			}
			Sprite.bHasCollisionBox = true;
		}
		Out = std::move(Sprite);
		return true;
	}

	UPaperSprite* CreateSpriteAsset(const FSpriteDescription& Description, UObject* Outer, const FString& AssetPath)
	{
		// Object names cannot hold the path's slashes; the loader finds sprites by path anyway.
		FString BaseName = AssetPath;
		for (int32 Index = 0; Index < BaseName.Len(); ++Index)
		{
			if (BaseName[Index] == '/')
			{
				BaseName[Index] = '_';
			}
		}
		// Different paths can flatten to one name: "A/B" and "A_B" both become "A_B".
		// MakeUniqueObjectName keeps the second from clashing with the first in Outer.
		const FName Name = MakeUniqueObjectName(Outer, UPaperSprite::StaticClass(), FName(*BaseName));
		UPaperSprite* Sprite = NewObject<UPaperSprite>(Outer, Name);
		Sprite->SetSize(Description.Size);
		for (const auto& Socket : Description.Sockets)
		{
			Sprite->AddSocket(Socket.first, Socket.second);
		}
		// The extent and offset hold meaningful values only when this flag is set.
		if (Description.bHasCollisionBox)
		{
			Sprite->SetCollisionBox(Description.CollisionExtent, Description.CollisionOffset);
		}
		return Sprite;
	}
}
