// Vectors, rotators, quaternions and transforms, checked against the engine's axis conventions.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

// Readable parameter names for the tables below.
void PrintTo(const FRotator& Rotator, std::ostream* Out)
{
	*Out << *Rotator.ToString();
}

namespace
{
	::testing::AssertionResult NearlyEqual(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-4f)
	{
		// Both vectors travel in the failure message, so a failed EXPECT_TRUE around this helper
		// shows the values and not just "false".
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "got " << *Actual.ToString() << ", expected " << *Expected.ToString();
	}

	TEST(Vector, ArithmeticAndProducts)
	{
		const FVector A(1, 2, 3);
		const FVector B(4, -5, 6);
		// Exact comparison is fine in this test: small whole numbers and halves have exact float
		// values.
		EXPECT_EQ(A + B, FVector(5, -3, 9));
		EXPECT_EQ(A - B, FVector(-3, 7, -3));
		EXPECT_EQ(A * 2.0f, FVector(2, 4, 6));
		EXPECT_EQ(2.0f * A, FVector(2, 4, 6));
		EXPECT_EQ(A * B, FVector(4, -10, 18));
		EXPECT_EQ(B / 2.0f, FVector(2, -2.5f, 3));
		EXPECT_EQ(-A, FVector(-1, -2, -3));
		// The | operator is the dot product, here 12, while A * B above multiplies component by
		// component.
		EXPECT_EQ(A | B, 4.0f - 10.0f + 18.0f);
		EXPECT_EQ(FVector::DotProduct(A, B), A | B);
		// Right-handed cross product in X, Y, Z components: X ^ Y = Z.
		EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
		// Worked out, the expected vector is (27, 6, -13).
		EXPECT_EQ(FVector::CrossProduct(A, B), FVector(2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4));
		EXPECT_NE(A, B);
	}

	TEST(Vector, LengthsAndNormals)
	{
		const FVector V(3, 4, 12);
		// 9 + 16 + 144 = 169, whose root is 13. Size2D leaves Z out, so it gives the root of 25.
		EXPECT_FLOAT_EQ(V.Size(), 13.0f);
		EXPECT_FLOAT_EQ(V.SizeSquared(), 169.0f);
		EXPECT_FLOAT_EQ(V.Size2D(), 5.0f);
		EXPECT_TRUE(NearlyEqual(V.GetSafeNormal(), FVector(3.0f / 13, 4.0f / 13, 12.0f / 13)));
		// A vector this short has no usable direction, so the result is zero and not a division by
		// a tiny length.
		EXPECT_EQ(FVector(1e-5f, 0, 0).GetSafeNormal(), FVector::ZeroVector);
		EXPECT_FLOAT_EQ(FVector::Dist(FVector(1, 1, 1), FVector(4, 5, 1)), 5.0f);
		EXPECT_FLOAT_EQ(FVector::DistSquared(FVector(1, 1, 1), FVector(4, 5, 1)), 25.0f);
		EXPECT_TRUE(FVector::ZeroVector.IsZero());
		// IsZero is exact and IsNearlyZero has a tolerance; 1e-6 is chosen to fall between the
		// two.
		EXPECT_FALSE(FVector(1e-6f, 0, 0).IsZero());
		EXPECT_TRUE(FVector(1e-6f, 0, 0).IsNearlyZero());
		EXPECT_EQ(FVector(-1, 2, -3).GetAbs(), FVector(1, 2, 3));
		// The minimum is taken per component, so the result can mix both inputs: X comes from the
		// first, Y from the second.
		EXPECT_EQ(FVector(1, 5, 3).ComponentMin(FVector(2, 4, 3)), FVector(1, 4, 3));
		EXPECT_EQ(FVector(1, 5, 3).ComponentMax(FVector(2, 4, 3)), FVector(2, 5, 3));
		EXPECT_TRUE(FVector(0, std::numeric_limits<float>::quiet_NaN(), 0).ContainsNaN());
		EXPECT_FALSE(V.ContainsNaN());
		// The two differences, about 0.00001 and 0.001, lie on either side of the default
		// tolerance.
		EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1.00001f, 2, 3)));
		EXPECT_FALSE(FVector(1, 2, 3).Equals(FVector(1.001f, 2, 3)));
		EXPECT_STREQ(*FVector(1, -2.5f, 0).ToString(), "X=1.000 Y=-2.500 Z=0.000");
	}

	TEST(Vector2D, Basics)
	{
		const FVector2D A(3, 4);
		EXPECT_FLOAT_EQ(A.Size(), 5.0f);
		EXPECT_EQ(A + FVector2D(1, 1), FVector2D(4, 5));
		EXPECT_EQ(A * 2.0f, FVector2D(6, 8));
		EXPECT_EQ(A | FVector2D(1, 2), 11.0f);
		EXPECT_TRUE(FVector2D::ZeroVector.IsZero());
		EXPECT_TRUE(A.GetSafeNormal().Equals(FVector2D(0.6f, 0.8f)));
		EXPECT_EQ(FVector(A, 7.0f), FVector(3, 4, 7));
	}

	struct FRotateCase
	{
		const char* Label;
		FRotator Rotation;
		FVector Input;
		FVector Expected;
	};

	// GoogleTest finds this overload through the namespace of its argument, so it has to stay in
	// the same namespace as FRotateCase. The one for FRotator is at global scope for the same
	// reason.
	void PrintTo(const FRotateCase& Case, std::ostream* Out) { *Out << Case.Label; }

	class RotatorConventionTest : public ::testing::TestWithParam<FRotateCase>
	{
	};

	TEST_P(RotatorConventionTest, RotatorAndQuaternionAgree)
	{
		const FRotateCase& Case = GetParam();
		// Each row is checked four ways: forward through the rotator and the quaternion, then back
		// from Expected to Input through both. A sign error shared by a rotation and its inverse
		// is still caught, because Expected is written by hand.
		EXPECT_TRUE(NearlyEqual(Case.Rotation.RotateVector(Case.Input), Case.Expected)) << Case.Label << " (rotator)";
		EXPECT_TRUE(NearlyEqual(Case.Rotation.Quaternion().RotateVector(Case.Input), Case.Expected)) << Case.Label << " (quat)";
		EXPECT_TRUE(NearlyEqual(Case.Rotation.UnrotateVector(Case.Expected), Case.Input)) << Case.Label << " (unrotate)";
		EXPECT_TRUE(NearlyEqual(Case.Rotation.Quaternion().UnrotateVector(Case.Expected), Case.Input)) << Case.Label << " (quat unrotate)";
	}

	// The rotator's arguments are pitch, yaw, roll, in degrees. In the row where roll applies
	// first, roll 90 takes +Y to -Z, and yaw then leaves it there. Yaw first would take +Y to -X,
	// which roll about X cannot change, so the row tells the two orders apart.
	INSTANTIATE_TEST_SUITE_P(Table, RotatorConventionTest, ::testing::Values(
		FRotateCase{ "yaw turns forward to right", FRotator(0, 90, 0), FVector(1, 0, 0), FVector(0, 1, 0) },
		FRotateCase{ "yaw turns right to back", FRotator(0, 90, 0), FVector(0, 1, 0), FVector(-1, 0, 0) },
		FRotateCase{ "positive pitch raises the nose", FRotator(90, 0, 0), FVector(1, 0, 0), FVector(0, 0, 1) },
		FRotateCase{ "negative pitch points down", FRotator(-90, 0, 0), FVector(1, 0, 0), FVector(0, 0, -1) },
		FRotateCase{ "pitch leaves Y alone", FRotator(30, 0, 0), FVector(0, 1, 0), FVector(0, 1, 0) },
		FRotateCase{ "positive roll lowers the right wing", FRotator(0, 0, 90), FVector(0, 1, 0), FVector(0, 0, -1) },
		FRotateCase{ "roll leaves forward alone", FRotator(0, 0, 37), FVector(1, 0, 0), FVector(1, 0, 0) },
		FRotateCase{ "pitch then yaw", FRotator(45, 90, 0), FVector(1, 0, 0), FVector(0, 0.70710678f, 0.70710678f) },
		FRotateCase{ "roll applies before pitch and yaw", FRotator(0, 90, 90), FVector(0, 1, 0), FVector(0, 0, -1) },
		FRotateCase{ "half turn yaw", FRotator(0, 180, 0), FVector(2, 3, 4), FVector(-2, -3, 4) }));

	TEST(Rotator, VectorIsTheTurnedForwardAxis)
	{
		EXPECT_TRUE(NearlyEqual(FRotator(-90, 0, 0).Vector(), FVector(0, 0, -1)));
		EXPECT_TRUE(NearlyEqual(FRotator(0, -90, 0).Vector(), FVector(0, -1, 0)));
		EXPECT_TRUE(NearlyEqual(FRotator(0, 0, 0).Vector(), FVector(1, 0, 0)));
		// All three angles are non-zero and unequal, so swapped axes or a wrong order cannot
		// cancel out.
		const FRotator R(20, 130, -40);
		EXPECT_TRUE(NearlyEqual(R.Vector(), R.RotateVector(FVector::ForwardVector)));
		EXPECT_TRUE(NearlyEqual(R.Vector(), R.Quaternion().GetForwardVector()));
		EXPECT_TRUE(NearlyEqual(R.RotateVector(FVector::RightVector), R.Quaternion().GetRightVector()));
		EXPECT_TRUE(NearlyEqual(R.RotateVector(FVector::UpVector), R.Quaternion().GetUpVector()));
	}

	TEST(Rotator, NormalisationAndComparison)
	{
		// NormalizeAxis keeps angles above -180 and up to 180 inclusive, so a half turn has one
		// form: both -180 and 540 become 180.
		EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(270.0f), -90.0f);
		EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(-180.0f), 180.0f);
		EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(540.0f), 180.0f);
		// ClampAxis uses the range from 0 up to but not including 360, so two full turns give 0.
		EXPECT_FLOAT_EQ(FRotator::ClampAxis(-90.0f), 270.0f);
		EXPECT_FLOAT_EQ(FRotator::ClampAxis(720.0f), 0.0f);
		// Per axis: 370 - 360 = 10, -190 + 360 = 170, and 180 is already in range.
		EXPECT_EQ(FRotator(370, -190, 180).GetNormalized(), FRotator(10, 170, 180));
		// Equals treats a full turn as no turn, while != on the next line compares the stored
		// angles.
		EXPECT_TRUE(FRotator(0, 360, 0).Equals(FRotator::ZeroRotator));
		EXPECT_NE(FRotator(0, 360, 0), FRotator::ZeroRotator);
		// Floats near 360 are about 0.00003 apart, so this literal is stored as 360 itself and
		// wraps to zero.
		EXPECT_TRUE(FRotator(0, 359.99999f, 0).IsNearlyZero());
		EXPECT_FALSE(FRotator(0, 1, 0).IsNearlyZero());
	}

	class RotatorRoundTripTest : public ::testing::TestWithParam<FRotator>
	{
	};

	TEST_P(RotatorRoundTripTest, QuaternionRoundTrip)
	{
		const FRotator In = GetParam();
		const FQuat Q(In);
		EXPECT_TRUE(Q.IsNormalized());
		const FRotator Out = Q.Rotator();
		// The angles are compared in degrees with a looser tolerance; the quaternions below must
		// agree far more closely.
		EXPECT_TRUE(Out.Equals(In, 1e-3f)) << *In.ToString() << " came back as " << *Out.ToString();
		EXPECT_TRUE(FQuat(Out).Equals(Q, 1e-5f));
	}

	// Pitch comes close to 90 on both sides but never reaches it. At exactly 90, different yaw and
	// roll pairs give the same rotation, so the angles could not be expected back; the next test
	// covers that case.
	INSTANTIATE_TEST_SUITE_P(Table, RotatorRoundTripTest, ::testing::Values(
		FRotator(0, 0, 0), FRotator(0, 90, 0), FRotator(0, -90, 0), FRotator(0, 180, 0),
		FRotator(45, 0, 0), FRotator(-45, 0, 0), FRotator(0, 0, 30), FRotator(0, 0, -170),
		FRotator(10, 20, 30), FRotator(-60, 135, 80), FRotator(89, -45, 10), FRotator(-89.5f, 10, -20)));

	TEST(Quat, GimbalLockStillDescribesTheSameRotation)
	{
		// With the nose straight up, yaw and roll turn about the same line and only their combined
		// effect survives. The conversion sets roll to 0 and leaves the rest to yaw, so the roll
		// of 10 does not come back and the rotations are compared as quaternions.
		const FRotator In(90, 30, 10);
		const FRotator Out = FQuat(In).Rotator();
		EXPECT_FLOAT_EQ(Out.Pitch, 90.0f);
		EXPECT_FLOAT_EQ(Out.Roll, 0.0f);
		EXPECT_TRUE(FQuat(Out).Equals(FQuat(In), 1e-4f));
		// The opposite pole is checked by the resulting rotation alone.
		const FRotator Down(-90, -30, 25);
		EXPECT_TRUE(FQuat(FQuat(Down).Rotator()).Equals(FQuat(Down), 1e-4f));
	}

	TEST(Quat, AxisAngleCompositionAndInverse)
	{
		// The angle here is in radians, unlike a rotator's degrees.
		const FQuat Yaw90(FVector::UpVector, HALF_PI);
		EXPECT_TRUE(NearlyEqual(Yaw90.RotateVector(FVector(1, 0, 0)), FVector(0, 1, 0)));
		EXPECT_TRUE(Yaw90.Equals(FRotator(0, 90, 0).Quaternion()));
		// Q and -Q are the same rotation.
		EXPECT_TRUE(Yaw90.Equals(FQuat(-Yaw90.X, -Yaw90.Y, -Yaw90.Z, -Yaw90.W)));
		EXPECT_FALSE(Yaw90.Equals(FQuat::Identity));

		const FQuat A(FRotator(0, 90, 0));
		const FQuat B(FRotator(90, 0, 0));
		const FVector V(1, 0, 0);
		// A * B applies B first: pitch up to +Z, then the yaw leaves Z alone.
		EXPECT_TRUE(NearlyEqual((A * B).RotateVector(V), A.RotateVector(B.RotateVector(V))));
		EXPECT_TRUE(NearlyEqual((A * B).RotateVector(V), FVector(0, 0, 1)));
		// In the other order the yaw takes +X to +Y first, and pitch, which turns about Y, leaves
		// it there. Different results for A * B and B * A prove that the order matters.
		EXPECT_TRUE(NearlyEqual((B * A).RotateVector(V), FVector(0, 1, 0)));
		// A rotator's quaternion is yaw * pitch * roll.
		const FRotator R(25, 70, -15);
		const FQuat Composed = FQuat(FRotator(0, R.Yaw, 0)) * FQuat(FRotator(R.Pitch, 0, 0)) * FQuat(FRotator(0, 0, R.Roll));
		EXPECT_TRUE(Composed.Equals(R.Quaternion(), 1e-6f));

		const FQuat Q(FRotator(33, -12, 80));
		EXPECT_TRUE((Q * Q.Inverse()).Equals(FQuat::Identity, 1e-6f));
		// UnrotateVector must match rotating by the inverse, so either can be used.
		EXPECT_TRUE(NearlyEqual(Q.Inverse().RotateVector(FVector(3, 4, 5)), Q.UnrotateVector(FVector(3, 4, 5))));
	}

	TEST(Quat, Normalize)
	{
		// Scaled to unit length, Z and W both become about 0.7071, the sine and cosine of 45
		// degrees. A quaternion holds half the angle, so this is a 90 degree turn about Z.
		FQuat Q(0, 0, 2, 2);
		EXPECT_FALSE(Q.IsNormalized());
		Q.Normalize();
		EXPECT_TRUE(Q.IsNormalized());
		EXPECT_TRUE(Q.Equals(FQuat(FVector::UpVector, HALF_PI)));
		// A zero quaternion has no length to divide by, so Normalize falls back to the identity
		// and does not produce NaN.
		FQuat Tiny(0, 0, 0, 0);
		Tiny.Normalize();
		EXPECT_EQ(Tiny, FQuat::Identity);
	}

	TEST(Transform, PositionsVectorsAndInverses)
	{
		const FTransform T(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 2, 2));
		// Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then
		// (0, 2, 0), then (10, 2, 0).
		EXPECT_TRUE(NearlyEqual(T.TransformPosition(FVector(1, 0, 0)), FVector(10, 2, 0)));
		// A vector is scaled and turned but not moved, so the 10 does not appear.
		EXPECT_TRUE(NearlyEqual(T.TransformVector(FVector(1, 0, 0)), FVector(0, 2, 0)));
		// The inverse runs the steps backwards: subtract the location, turn back, then divide by
		// the scale.
		EXPECT_TRUE(NearlyEqual(T.InverseTransformPosition(FVector(10, 2, 0)), FVector(1, 0, 0)));
		EXPECT_TRUE(NearlyEqual(T.InverseTransformVector(FVector(0, 2, 0)), FVector(1, 0, 0)));
		EXPECT_TRUE((T * T.Inverse()).Equals(FTransform::Identity));
		EXPECT_TRUE(NearlyEqual(T.Inverse().TransformPosition(T.TransformPosition(FVector(3, -4, 5))), FVector(3, -4, 5)));

		EXPECT_EQ(FTransform::Identity.GetScale3D(), FVector(1, 1, 1));
		EXPECT_EQ(FTransform(FVector(1, 2, 3)).GetLocation(), FVector(1, 2, 3));
		EXPECT_TRUE(FTransform(FRotator(0, 45, 0), FVector::ZeroVector).Rotator().Equals(FRotator(0, 45, 0)));
	}

	TEST(Transform, ChildRelativeTimesParentWorldIsChildWorld)
	{
		const FTransform ParentWorld(FRotator(0, 90, 0), FVector(100, 0, 0));
		const FTransform ChildRelative(FRotator(0, 0, 0), FVector(10, 0, 5));
		// For transforms the left operand is applied first, the reverse of the quaternion product
		// above. Swapping the operands would place the parent relative to the child.
		const FTransform ChildWorld = ChildRelative * ParentWorld;
		// The parent faces +Y, so the child's offset forward lands at +Y from the parent.
		EXPECT_TRUE(NearlyEqual(ChildWorld.GetLocation(), FVector(100, 10, 5)));
		EXPECT_TRUE(ChildWorld.GetRotation().Equals(ParentWorld.GetRotation()));
		const FVector Point(1, 2, 3);
		EXPECT_TRUE(NearlyEqual(ChildWorld.TransformPosition(Point), ParentWorld.TransformPosition(ChildRelative.TransformPosition(Point))));

		// GetRelativeTransform undoes the product: given the parent, it recovers the child's own
		// transform.
		EXPECT_TRUE(ChildWorld.GetRelativeTransform(ParentWorld).Equals(ChildRelative));
		// Both scales are uniform. A non-uniform scale combined with a rotation can shear, which
		// location, rotation and scale alone cannot express, so the round trip would not hold in
		// general.
		const FTransform ScaledParent(FRotator(10, 20, 30), FVector(-5, 7, 9), FVector(3, 3, 3));
		const FTransform Child(FRotator(-40, 5, 60), FVector(1, 2, 3), FVector(0.5f, 0.5f, 0.5f));
		const FTransform World = Child * ScaledParent;
		EXPECT_TRUE(World.GetRelativeTransform(ScaledParent).Equals(Child, 1e-4f));
		EXPECT_TRUE(NearlyEqual(World.TransformPosition(Point), ScaledParent.TransformPosition(Child.TransformPosition(Point)), 1e-3f));
	}
}
