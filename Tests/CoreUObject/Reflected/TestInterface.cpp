// Native body of the interface implementer.
#include "Reflected/TestInterface.h"

void UTestDamageable::HandleDamage(int32 Damage, FName SourceProfile)
{
	Health -= Damage;
	LastSource = SourceProfile;
}
