// The response rule (the lesser of both directions), the response container and which
// collision-enabled states queries see.
#include "CollisionTypes.h"

#include <gtest/gtest.h>

TEST(CollisionResponse, MutualResponseIsTheLesserOfBothDirections)
{
	struct FCase
	{
		ECollisionResponse AToB;
		ECollisionResponse BToA;
		ECollisionResponse Expected;
	};
	// All nine combinations of three responses. Wherever one side ignores the result is ignore,
	// and block needs both sides to block.
	const FCase Cases[] = {
		{ECR_Ignore, ECR_Ignore, ECR_Ignore},
		{ECR_Ignore, ECR_Overlap, ECR_Ignore},
		{ECR_Ignore, ECR_Block, ECR_Ignore},
		{ECR_Overlap, ECR_Ignore, ECR_Ignore},
		{ECR_Overlap, ECR_Overlap, ECR_Overlap},
		{ECR_Overlap, ECR_Block, ECR_Overlap},
		{ECR_Block, ECR_Ignore, ECR_Ignore},
		{ECR_Block, ECR_Overlap, ECR_Overlap},
		{ECR_Block, ECR_Block, ECR_Block},
	};
	for (const FCase& Case : Cases)
	{
		// A is a pawn that asks the vehicle channel; B is a vehicle. Other entries are set to the
		// opposite extreme so that reading the wrong channel shows.
		FCollisionResponseContainer AResponses(Case.AToB == ECR_Block ? ECR_Ignore : ECR_Block);
		// A response is stored under the other party's object type: A holds its answer to B under
		// the vehicle channel, B its answer to A under the pawn channel.
		AResponses.SetResponse(ECC_Vehicle, Case.AToB);
		FCollisionResponseContainer BResponses(Case.BToA == ECR_Block ? ECR_Ignore : ECR_Block);
		BResponses.SetResponse(ECC_Pawn, Case.BToA);

		EXPECT_EQ(GetMutualResponse(ECC_Pawn, AResponses, ECC_Vehicle, BResponses), Case.Expected)
			<< "A->B " << int(Case.AToB) << " B->A " << int(Case.BToA);
		// The same pair with the sides swapped, which must give the same result.
		EXPECT_EQ(GetMutualResponse(ECC_Vehicle, BResponses, ECC_Pawn, AResponses), Case.Expected) << "the rule is symmetric";
	}
}

TEST(CollisionResponse, ContainerHoldsOneResponsePerChannel)
{
	FCollisionResponseContainer Responses;
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		EXPECT_EQ(Responses.GetResponse(ECollisionChannel(Channel)), ECR_Block) << "a fresh container blocks channel " << Channel;
	}

	Responses.SetAllChannels(ECR_Overlap);
	// Two single changes on top of a uniform fill. The loop then visits every channel, so a write
	// that spills into a neighbour is noticed.
	Responses.SetResponse(ECC_GameTraceChannel18, ECR_Ignore);
	Responses.SetResponse(ECC_WorldStatic, ECR_Block);
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		const ECollisionResponse Expected =
			Channel == ECC_GameTraceChannel18 ? ECR_Ignore : (Channel == ECC_WorldStatic ? ECR_Block : ECR_Overlap);
		EXPECT_EQ(Responses.GetResponse(ECollisionChannel(Channel)), Expected) << "channel " << Channel;
	}

	FCollisionResponseContainer Copy = Responses;
	EXPECT_TRUE(Copy == Responses);
	// One differing channel is enough to make two containers unequal, and changing the copy is
	// what sets them apart.
	Copy.SetResponse(ECC_Camera, ECR_Ignore);
	EXPECT_TRUE(Copy != Responses);
}

TEST(CollisionResponse, ResponsesAreOrderedIgnoreOverlapBlock)
{
	// Taking the lesser of two responses as the mutual one works because of this order;
	// renumbering the enum would break the rule without any compile error.
	EXPECT_LT(ECR_Ignore, ECR_Overlap);
	EXPECT_LT(ECR_Overlap, ECR_Block);
	// Game trace channels 1 to 18 take the values 8 to 25, right up to ECC_MAX, so loops below
	// ECC_MAX cover every channel.
	EXPECT_EQ(int(ECC_GameTraceChannel1), 8);
	EXPECT_EQ(int(ECC_GameTraceChannel18) + 1, int(ECC_MAX));
}

TEST(CollisionResponse, OnlyQueryEnabledStatesTakePartInQueries)
{
	EXPECT_FALSE(CollisionEnabledHasQuery(ECollisionEnabled::NoCollision));
	EXPECT_TRUE(CollisionEnabledHasQuery(ECollisionEnabled::QueryOnly));
	// Having physics is not enough; the query part is what counts.
	EXPECT_FALSE(CollisionEnabledHasQuery(ECollisionEnabled::PhysicsOnly));
	EXPECT_TRUE(CollisionEnabledHasQuery(ECollisionEnabled::QueryAndPhysics));
}
