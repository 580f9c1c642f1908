// The damage contract: anything that can be hurt implements IDamageInterface natively, and every
// damage dealer finds it by casting the actor it touched. The source is always a collision
// profile name, which is how a receiver tells which side hit it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "DamageInterface.generated.h"

UINTERFACE(MinimalAPI)
class UDamageInterface : public UInterface
{
	GENERATED_BODY()
};

class ORBITRUNNER_API IDamageInterface
{
	GENERATED_BODY()

public:
	// SourceProfile is the collision profile name of whatever dealt the damage.
	virtual void HandleDamage(int32 Damage, FName SourceProfile) = 0;
	virtual int32 GetHealth() = 0;
};
