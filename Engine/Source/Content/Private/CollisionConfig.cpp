// Reading the collision configuration. Channel and profile names are checked against a
// registry of our own that starts like a world's, so that a name the configuration uses before
// defining it, or one that clashes with a built-in channel, is caught before any world sees it.
#include "CollisionConfig.h"

namespace OrbitContent
{
	namespace
	{
		// Matches the whole word with regard to letter case, so "queryonly" is refused. Out is
		// written only on a match.
		bool ReadEnabled(const FJsonValue& Value, ECollisionEnabled::Type& Out, FContentError& OutError)
		{
			static const struct
			{
				const char* Name;
				ECollisionEnabled::Type Value;
			} Table[] = {
				{"NoCollision", ECollisionEnabled::NoCollision},
				{"QueryOnly", ECollisionEnabled::QueryOnly},
				{"PhysicsOnly", ECollisionEnabled::PhysicsOnly},
				{"QueryAndPhysics", ECollisionEnabled::QueryAndPhysics},
			};
			// The type is tested first because get<std::string>() is only valid on a string; a
			// number or null ends in the same error as an unknown word.
			if (Value->is_string())
			{
				for (const auto& Entry : Table)
				{
					if (Value->get<std::string>() == Entry.Name)
					{
						Out = Entry.Value;
						return true;
					}
				}
			}
			return Value.Fail(OutError, TEXT("one of \"NoCollision\", \"QueryOnly\", \"PhysicsOnly\", \"QueryAndPhysics\""));
		}

		bool ReadResponse(const FJsonValue& Value, ECollisionResponse& Out, FContentError& OutError)
		{
			static const struct
			{
				const char* Name;
				ECollisionResponse Value;
			} Table[] = {
				{"Ignore", ECR_Ignore},
				{"Overlap", ECR_Overlap},
				{"Block", ECR_Block},
			};
			if (Value->is_string())
			{
				for (const auto& Entry : Table)
				{
					if (Value->get<std::string>() == Entry.Name)
					{
						Out = Entry.Value;
						return true;
					}
				}
			}
			return Value.Fail(OutError, TEXT("one of \"Ignore\", \"Overlap\", \"Block\""));
		}

		// Turns a channel name into its channel by asking Registry, so the answer depends on what
		// has been added to it by then. ParseCollisionConfig therefore reads "channels" before
		// "profiles".
		bool ReadChannel(const FJsonValue& Value, const FCollisionProfileRegistry& Registry, ECollisionChannel& Out, FContentError& OutError)
		{
			FName Name;
			if (!ReadName(Value, Name, OutError))
			{
				return false;
			}
			if (!Registry.FindChannel(Name, Out))
			{
				return Value.Fail(OutError, TEXT("a built-in channel (\"WorldStatic\", \"WorldDynamic\", \"Pawn\", \"Visibility\", "
												 "\"Camera\", \"PhysicsBody\", \"Vehicle\", \"Destructible\") or one listed in \"channels\""));
			}
			return true;
		}
	}

	// Builds the result in a local and moves it into Out as the last step, so a failure at any
	// point leaves Out as the caller had it. Both keys are optional; an empty object gives an
	// empty configuration.
	bool ParseCollisionConfig(const FJsonValue& Root, FCollisionConfig& Out, FContentError& OutError)
	{
		if (!ExpectObject(Root, {}, {"channels", "profiles"}, OutError))
		{
			return false;
		}
		FCollisionConfig Config;
		// Takes the channels as they are read. Profiles do not go into it, so repeated profile
		// names are looked for in Config.Profiles instead.
		FCollisionProfileRegistry Staging;

		FJsonValue Channels = Root;
		if (Root.TryChild("channels", Channels))
		{
			if (!ExpectArray(Channels, OutError))
			{
				return false;
			}
			// Keeps the cast below inside the enum: the last index allowed is MaxChannels - 1,
			// which lands on ECC_MAX - 1.
			const int32 MaxChannels = ECC_MAX - ECC_GameTraceChannel1;
			if (Channels->size() > static_cast<std::size_t>(MaxChannels))
			{
				return Channels.Fail(OutError, FString::Printf(TEXT("at most %d channels"), MaxChannels));
			}
			for (int32 Index = 0; Index < static_cast<int32>(Channels->size()); ++Index)
			{
				const FJsonValue Entry = Channels.Element(Index);
				FName Name;
				if (!ReadName(Entry, Name, OutError))
				{
					return false;
				}
				// The position in the list decides the channel: entry 0 becomes
				// ECC_GameTraceChannel1, entry 1 the one after it. Inserting a name in the middle
				// of the file renumbers all that follow.
				if (!Staging.AddChannel(Name, static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + Index)))
				{
					return Entry.Fail(OutError, TEXT("a channel name that is neither built in nor listed before"));
				}
				Config.Channels.Add(Name);
			}
		}

		FJsonValue Profiles = Root;
		if (Root.TryChild("profiles", Profiles))
		{
			if (!ExpectArray(Profiles, OutError))
			{
				return false;
			}
			for (int32 Index = 0; Index < static_cast<int32>(Profiles->size()); ++Index)
			{
				const FJsonValue Entry = Profiles.Element(Index);
				if (!ExpectObject(Entry, {"name", "objectType"}, {"collisionEnabled", "defaultResponse", "responses"}, OutError))
				{
					return false;
				}
				FCollisionProfile Profile;
				if (!ReadName(Entry.Child("name"), Profile.Name, OutError) ||
					!ReadChannel(Entry.Child("objectType"), Staging, Profile.ObjectType, OutError))
				{
					return false;
				}
				for (const FCollisionProfile& Earlier : Config.Profiles)
				{
					if (Earlier.Name == Profile.Name)
					{
						return Entry.Child("name").Fail(OutError, TEXT("a profile name not defined before in this file"));
					}
				}
				// Only a starting value; TryChild points it at each optional key in turn.
				FJsonValue Field = Entry;
				if (Entry.TryChild("collisionEnabled", Field) && !ReadEnabled(Field, Profile.CollisionEnabled, OutError))
				{
					return false;
				}
				ECollisionResponse Default = ECR_Block;
				if (Entry.TryChild("defaultResponse", Field) && !ReadResponse(Field, Default, OutError))
				{
					return false;
				}
				// The default has to be laid down before the single answers, or it would wipe them
				// out. With "defaultResponse" "Ignore" and "responses" {"EnemyShip": "Block"}, all
				// channels are set to ignore and then EnemyShip alone to block. Without a
				// "defaultResponse" the base is ECR_Block.
				Profile.Responses.SetAllChannels(Default);
				if (Entry.TryChild("responses", Field))
				{
					if (!Field->is_object())
					{
						return Field.Fail(OutError, TEXT("an object of channel names and responses"));
					}
					// Channel names ignore letter case: "Pawn" and "pawn" would be one channel
					// answered twice, the later answer silently winning.
					bool bAnswered[ECC_MAX] = {};
					for (const auto& Item : Field->items())
					{
						const FJsonValue Response = Field.Child(Item.key());
						ECollisionChannel Channel;
						ECollisionResponse Value;
						// IsNameText comes first so that no FName is made from a key that is not
						// fit to be a name.
						if (!IsNameText(Item.key()) || !Staging.FindChannel(FName(Item.key().c_str()), Channel))
						{
							return Response.FailWith(OutError,
								FString::Printf(TEXT("expected a built-in channel or one listed in \"channels\", found \"%s\""),
									Item.key().c_str()));
						}
						if (bAnswered[Channel])
						{
							return Response.FailWith(OutError, FString::Printf(TEXT("expected each channel once, but \"%s\" names %s again"),
																   Item.key().c_str(), *Staging.GetChannelName(Channel).ToString()));
						}
						bAnswered[Channel] = true;
						if (!ReadResponse(Response, Value, OutError))
						{
							return false;
						}
						Profile.Responses.SetResponse(Channel, Value);
					}
				}
				Config.Profiles.Add(Profile);
			}
		}
		Out = std::move(Config);
		return true;
	}

	// Only a channel can make this fail. OutProblem is written only then, and Registry is assigned
	// only after every channel and profile has gone into the copy.
	bool ApplyCollisionConfig(const FCollisionConfig& Config, FCollisionProfileRegistry& Registry, FString& OutProblem)
	{
		// Into a copy first, so a registry that refuses one channel keeps all it had.
		FCollisionProfileRegistry Staged = Registry;
		for (int32 Index = 0; Index < Config.Channels.Num(); ++Index)
		{
			const ECollisionChannel Channel = static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + Index);
			ECollisionChannel Existing;
			// A channel that already has this very name is left alone, so the same configuration
			// can be applied twice. A name held by a different channel does not pass this test and
			// goes on to AddChannel, which refuses it.
			if (Staged.FindChannel(Config.Channels[Index], Existing) && Existing == Channel)
			{
				continue;
			}
			if (!Staged.AddChannel(Config.Channels[Index], Channel))
			{
				// Index counts from 0 and game trace channels from 1, so the first entry is
				// reported as channel 1.
				OutProblem = FString::Printf(TEXT("the world's collision settings already use game trace channel %d or the name \"%s\""),
					Index + 1, *Config.Channels[Index].ToString());
				return false;
			}
		}
		for (const FCollisionProfile& Profile : Config.Profiles)
		{
			Staged.AddProfile(Profile);
		}
		Registry = Staged;
		return true;
	}
}
