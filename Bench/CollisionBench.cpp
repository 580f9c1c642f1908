// Costs of the collision scene against raw Bullet on the same data: a field of 10,000 x 10,000
// units with 1,000 rotated enemy-sized boxes, crossed by 10,000 bullet capsules that each sweep
// one frame's travel (200 units/s at 60 frames/s) per iteration. The bullets' paths are worked
// out beforehand, so both sides run exactly the same sweeps.
#include "AllocationCounter.h"
#include "BenchRatio.h"
#include "RawBulletBaseline.h"

#include "BulletCollisionScene.h"
#include "CollisionScene.h"
#include "CoreMinimal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
	constexpr int NumBoxes = 1000;
	constexpr int NumBullets = 10000;
	constexpr int NumSweepFrames = 60;
	constexpr float FieldSize = 10000.f;
	constexpr float FrameTime = 1.f / 60.f;
	constexpr float BulletSpeed = 200.f;
	constexpr float BulletRadius = 20.f;
	constexpr float BulletHalfHeight = 200.f;
	constexpr float BoxSpeed = 45.f;
	const FVector BoxHalfExtent(40.f, 40.f, 50.f);

	// fmod keeps the sign of its first argument, so a negative remainder is moved up by one field:
	// 10005 becomes 5, and -5 becomes 9995.
	float Wrap(float Value)
	{
		const float Wrapped = std::fmod(Value, FieldSize);
		return Wrapped < 0.f ? Wrapped + FieldSize : Wrapped;
	}

	struct FBox
	{
		FVector Origin;
		FVector Direction;
		FQuat Rotation;

		// Frames repeat after NumSweepFrames, as the bullets' paths do.
		FVector LocationAt(int64_t Frame) const
		{
			// Worked out from Origin each time rather than added up, so rounding does not build up
			// and both sides get the same place for the same frame. Frame 59 lies 44.25 units from
			// Origin, and frame 60 is back at it.
			const FVector Travelled = Origin + Direction * (BoxSpeed * FrameTime * static_cast<float>(Frame % NumSweepFrames));
			return FVector(Wrap(Travelled.X), Wrap(Travelled.Y), 0.f);
		}
	};

	const FCollisionResponseContainer BulletResponses(ECR_Block);

	FCollisionShape BulletShape()
	{
		return FCollisionShape::MakeCapsule(BulletRadius, BulletHalfHeight);
	}

	// The enemy ships: world-dynamic boxes that block everything. Bullets ask as a game channel
	// that blocks everything too, so every box is a candidate for every bullet.
	std::vector<FCollisionObjectHandle> AddBoxes(ICollisionScene& Scene, const std::vector<FBox>& Boxes)
	{
		FCollisionObjectDesc Desc;
		Desc.Shape = FCollisionShape::MakeBox(BoxHalfExtent);
		Desc.Settings.ObjectType = ECC_WorldDynamic;
		Desc.Settings.bGenerateOverlapEvents = true;
		// Handles keep the order of Boxes; MoveBoxes and the path recording pair the two by index.
		std::vector<FCollisionObjectHandle> Handles;
		for (const FBox& Box : Boxes)
		{
			Desc.Transform = FTransform(Box.Rotation, Box.LocationAt(0));
			Handles.push_back(Scene.AddObject(Desc));
		}
		return Handles;
	}

	struct FField
	{
		std::vector<FBox> Boxes;
		// NumSweepFrames frames of NumBullets sweeps each, frame by frame.
		std::vector<FRawBulletSweep> Sweeps;

		FField()
		{
			// The fixed seed gives the same field on each run of a build. All draws share this
			// generator, so adding or moving one changes everything drawn after it.
			std::mt19937 Random(20240611u);
			std::uniform_real_distribution<float> Position(0.f, FieldSize);
			std::uniform_real_distribution<float> Angle(0.f, 2.f * UE_PI);

			for (int Index = 0; Index < NumBoxes; ++Index)
			{
				// Heading is the direction of travel and Yaw the box's own rotation. They are
				// drawn apart, so boxes also drift sideways.
				const float Heading = Angle(Random);
				const float Yaw = Angle(Random);
				Boxes.push_back(FBox{FVector(Position(Random), Position(Random), 0.f), FVector(std::cos(Heading), std::sin(Heading), 0.f),
					FQuat(FVector(0.f, 0.f, 1.f), Yaw)});
			}

			// Bullets fly straight until they hit a ship or leave the field; then a new one starts
			// at a fresh spot in free space, as the game keeps firing. The paths are worked out
			// once, with the ships moving, and both sides replay them with the ships in step.
			std::unique_ptr<ICollisionScene> Scene = CreateBulletCollisionScene();
			const std::vector<FCollisionObjectHandle> Handles = AddBoxes(*Scene, Boxes);
			const auto IsFree = [&Scene](const FVector& Location)
			{
				FCollisionSweepHit Hit;
				// A sweep that ends where it starts serves as an overlap test for the standing
				// capsule.
				return !Scene->SweepSingle(Hit, Location, Location, FQuat::Identity, BulletShape(), ECC_GameTraceChannel1, BulletResponses);
			};
			const auto Launch = [&](FVector& OutLocation, FVector& OutDirection)
			{
				// This repeats until a spot is free, so it relies on a sparse field. A box widened
				// by the bullet's radius covers about 14,000 square units, so 1,000 of them block
				// at most some 14% of the field and few draws are needed. Much larger or more
				// numerous boxes would slow this down or keep it from ending.
				do
				{
					OutLocation = FVector(Position(Random), Position(Random), 0.f);
				} while (!IsFree(OutLocation));
				const float Heading = Angle(Random);
				OutDirection = FVector(std::cos(Heading), std::sin(Heading), 0.f);
			};

			std::vector<FVector> Locations(NumBullets);
			std::vector<FVector> Directions(NumBullets);
			for (int Bullet = 0; Bullet < NumBullets; ++Bullet)
			{
				Launch(Locations[Bullet], Directions[Bullet]);
			}
			// One flat array of 600,000 sweeps: bullet 5 of frame 2 is at 2 * 10,000 + 5 = 20,005.
			// FrameSweeps relies on this layout.
			Sweeps.resize(static_cast<size_t>(NumBullets) * NumSweepFrames);
			for (int Frame = 0; Frame < NumSweepFrames; ++Frame)
			{
				// The boxes go to their places for this frame before any bullet sweeps, the same
				// order the benchmarks use. Otherwise the replayed sweeps would meet boxes
				// elsewhere than where the paths were decided.
				for (size_t Box = 0; Box < Boxes.size(); ++Box)
				{
					Scene->SetObjectTransform(Handles[Box], FTransform(Boxes[Box].Rotation, Boxes[Box].LocationAt(Frame)));
				}
				for (int Bullet = 0; Bullet < NumBullets; ++Bullet)
				{
					const FVector Start = Locations[Bullet];
					const FVector End = Start + Directions[Bullet] * (BulletSpeed * FrameTime);
					// Stored before the result is known, at its full length of about 3.33 units,
					// so sweeps that hit are part of the replayed data too.
					Sweeps[static_cast<size_t>(Frame) * NumBullets + Bullet] = FRawBulletSweep{ToBullet(Start), ToBullet(End)};
					FCollisionSweepHit Hit;
					const bool bHit = Scene->SweepSingle(Hit, Start, End, FQuat::Identity, BulletShape(), ECC_GameTraceChannel1, BulletResponses);
					// The replacement first sweeps in the next frame, so a slot yields exactly one
					// sweep per frame and the array has no gaps.
					if (bHit || End.X < 0.f || End.Y < 0.f || End.X > FieldSize || End.Y > FieldSize)
					{
						Launch(Locations[Bullet], Directions[Bullet]);
					}
					else
					{
						Locations[Bullet] = End;
					}
				}
			}
		}

		const FRawBulletSweep* FrameSweeps(int64_t Frame) const
		{
			// Points at NumBullets consecutive sweeps inside the field's own array, with nothing
			// copied. Frame 61 maps to frame 1 and so to index 10,000.
			return &Sweeps[static_cast<size_t>(Frame % NumSweepFrames) * NumBullets];
		}

		std::vector<FRawBulletBox> RawBoxesAt(int64_t Frame) const
		{
			std::vector<FRawBulletBox> Raw;
			for (const FBox& Box : Boxes)
			{
				// Same order as Boxes, since FRawField::MoveBoxes later addresses the raw boxes by
				// that index.
				Raw.push_back(FRawBulletBox{ToBullet(Box.LocationAt(Frame)), ToBullet(Box.Rotation), ToBullet(BoxHalfExtent)});
			}
			return Raw;
		}

		static btVector3 ToBullet(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
		static btQuaternion ToBullet(const FQuat& Q) { return btQuaternion(Q.X, Q.Y, Q.Z, Q.W); }
	};

	const FField& GetField()
	{
		// The first call works out all the paths, which is slow. The field types call it while
		// they are being constructed, ahead of the timed loops, so that work stays out of the
		// results.
		static const FField Field;
		return Field;
	}

	struct FSceneField
	{
		// Must stay declared before Boxes, whose initialiser adds objects to this scene.
		std::unique_ptr<ICollisionScene> Scene = CreateBulletCollisionScene();
		std::vector<FCollisionObjectHandle> Boxes = AddBoxes(*Scene, GetField().Boxes);

		void MoveBoxes(int64_t Frame)
		{
			const std::vector<FBox>& FieldBoxes = GetField().Boxes;
			for (size_t Index = 0; Index < Boxes.size(); ++Index)
			{
				Scene->SetObjectTransform(Boxes[Index], FTransform(FieldBoxes[Index].Rotation, FieldBoxes[Index].LocationAt(Frame)));
			}
		}

		int64_t SweepBullets(int64_t Frame) const
		{
			const FRawBulletSweep* Sweeps = GetField().FrameSweeps(Frame);
			const FCollisionShape Capsule = BulletShape();
			int64_t NumHits = 0;
			for (int Index = 0; Index < NumBullets; ++Index)
			{
				const btVector3& Start = Sweeps[Index].Start;
				const btVector3& End = Sweeps[Index].End;
				FCollisionSweepHit Hit;
				NumHits += Scene->SweepSingle(Hit, FVector(Start.x(), Start.y(), Start.z()), FVector(End.x(), End.y(), End.z()),
					FQuat::Identity, Capsule, ECC_GameTraceChannel1, BulletResponses) ? 1 : 0;
			}
			return NumHits;
		}
	};

	struct FRawField
	{
		// The baseline cannot be copied; this form builds it in place.
		FRawBulletBaseline Baseline = FRawBulletBaseline(GetField().RawBoxesAt(0));

		void MoveBoxes(int64_t Frame)
		{
			const std::vector<FBox>& FieldBoxes = GetField().Boxes;
			for (size_t Index = 0; Index < FieldBoxes.size(); ++Index)
			{
				Baseline.MoveBox(Index, FField::ToBullet(FieldBoxes[Index].LocationAt(Frame)), FField::ToBullet(FieldBoxes[Index].Rotation));
			}
		}

		int64_t SweepBullets(int64_t Frame) const
		{
			return Baseline.RunCapsuleSweeps(GetField().FrameSweeps(Frame), NumBullets, BulletRadius, BulletHalfHeight);
		}
	};

	// Allocations per item, over the timed loop (after one untimed warm-up round).
	struct FAllocationMeter
	{
		// Read when the meter is constructed, so create it after the warm-up and directly before
		// the loop.
		uint64_t Start = AllocationCounter::GetCount();

		void Report(benchmark::State& State, int64_t ItemsPerIteration) const
		{
			// Without a working counter the figure is left out, rather than shown as a misleading
			// 0.
			if (!AllocationCounter::IsAvailable())
			{
				return;
			}
			const double Items = static_cast<double>(State.iterations()) * static_cast<double>(ItemsPerIteration);
			// Two iterations of 10,000 items with 5,000 allocations report 0.25.
			State.counters["allocs_per_item"] = static_cast<double>(AllocationCounter::GetCount() - Start) / Items;
		}
	};

	// Only the sweeps are timed; the ships are put where they are in that frame in between.
	template <typename FieldType>
	void RunSweeps(benchmark::State& State)
	{
		// Each call builds a fresh field. The library may call the function several times while it
		// settles on an iteration count, and each call starts again from frame 0.
		FieldType Field;
		int64_t Frame = 0;
		// The boxes already stand at frame 0 after construction, so this warm-up needs no move.
		int64_t NumHits = Field.SweepBullets(Frame++);
		const FAllocationMeter Allocations;
		for (auto _ : State)
		{
			State.PauseTiming();
			// Uses the same frame number as the sweeps below; only the sweep call advances it,
			// which keeps boxes and bullets in step.
			Field.MoveBoxes(Frame);
			State.ResumeTiming();
			NumHits += Field.SweepBullets(Frame++);
		}
		Allocations.Report(State, NumBullets);
		State.SetItemsProcessed(State.iterations() * NumBullets);
		// Frame counts from 0 and includes the warm-up, so it equals the number of rounds whose
		// hits were added.
		State.counters["hits_per_frame"] = static_cast<double>(NumHits) / static_cast<double>(Frame);
	}

	template <typename FieldType>
	void RunMoves(benchmark::State& State)
	{
		FieldType Field;
		// Starts at 1, because frame 0 would put the boxes where they already are.
		int64_t Frame = 1;
		Field.MoveBoxes(Frame++);
		const FAllocationMeter Allocations;
		for (auto _ : State)
		{
			Field.MoveBoxes(Frame++);
		}
		Allocations.Report(State, NumBoxes);
		State.SetItemsProcessed(State.iterations() * NumBoxes);
	}

	// A frame of a world: every ship moves, then every bullet sweeps.
	template <typename FieldType>
	void RunFrames(benchmark::State& State)
	{
		FieldType Field;
		int64_t Frame = 1;
		Field.MoveBoxes(Frame);
		int64_t NumHits = Field.SweepBullets(Frame++);
		const FAllocationMeter Allocations;
		for (auto _ : State)
		{
			Field.MoveBoxes(Frame);
			NumHits += Field.SweepBullets(Frame++);
		}
		Allocations.Report(State, NumBullets + NumBoxes);
		// Here an item is a whole frame, so the ratio compares frame times, while the allocation
		// figure above is spread over 11,000 bullets and ships.
		State.SetItemsProcessed(State.iterations());
		// Frame began at 1: after 10 iterations and the warm-up it is 12, and 11 rounds were
		// swept.
		State.counters["hits_per_frame"] = static_cast<double>(NumHits) / static_cast<double>(Frame - 1);
	}

	void BM_SceneSweepSingle(benchmark::State& State) { RunSweeps<FSceneField>(State); }
	void BM_RawBulletSweep(benchmark::State& State) { RunSweeps<FRawField>(State); }
	void BM_SceneMoveObject(benchmark::State& State) { RunMoves<FSceneField>(State); }
	void BM_RawBulletMove(benchmark::State& State) { RunMoves<FRawField>(State); }
	void BM_SceneFrame(benchmark::State& State) { RunFrames<FSceneField>(State); }
	void BM_RawBulletFrame(benchmark::State& State) { RunFrames<FRawField>(State); }

	void BM_SceneOverlappingObjects(benchmark::State& State)
	{
		FSceneField Field;
		TArray<FCollisionOverlap> Overlaps;
		int64_t NumOverlaps = 0;
		// An untimed round through the same Overlaps array, so that one-time growth happens before
		// the meter starts.
		for (FCollisionObjectHandle Box : Field.Boxes)
		{
			Field.Scene->GetOverlappingObjects(Box, Overlaps);
		}
		const FAllocationMeter Allocations;
		for (auto _ : State)
		{
			for (FCollisionObjectHandle Box : Field.Boxes)
			{
				Field.Scene->GetOverlappingObjects(Box, Overlaps);
				NumOverlaps += Overlaps.Num();
			}
		}
		Allocations.Report(State, NumBoxes);
		State.SetItemsProcessed(State.iterations() * NumBoxes);
		State.counters["overlaps_per_round"] = static_cast<double>(NumOverlaps) / static_cast<double>(State.iterations());
	}

	void BM_RawBulletContactTest(benchmark::State& State)
	{
		// The boxes stay at frame 0 in this benchmark and in the scene's counterpart, so both
		// query the same arrangement.
		FRawField Field;
		int64_t NumOverlaps = 0;
		const FAllocationMeter Allocations;
		for (auto _ : State)
		{
			for (size_t Index = 0; Index < NumBoxes; ++Index)
			{
				NumOverlaps += Field.Baseline.CountBoxContacts(Index);
			}
		}
		Allocations.Report(State, NumBoxes);
		State.SetItemsProcessed(State.iterations() * NumBoxes);
		// Each box is queried in turn, so a touching pair counts twice, once from either side:
		// three separate pairs give 6.
		State.counters["overlaps_per_round"] = static_cast<double>(NumOverlaps) / static_cast<double>(State.iterations());
	}
}

// No iteration count is fixed in these registrations, so a run can go past 60 frames; the field
// then repeats its frames.
BENCHMARK(BM_SceneSweepSingle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBulletSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneMoveObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBulletMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneOverlappingObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBulletContactTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBulletFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
	// The names must match the benchmark functions exactly, or the ratio prints as not measured.
	// They need no suffix, since the registrations above set no arguments, iterations or
	// repetitions.
	BenchRatio::Register("SweepSingle / raw convexSweepTest", "BM_SceneSweepSingle", "BM_RawBulletSweep");
	BenchRatio::Register("SetObjectTransform / raw move", "BM_SceneMoveObject", "BM_RawBulletMove");
	BenchRatio::Register("GetOverlappingObjects / raw contactTest", "BM_SceneOverlappingObjects", "BM_RawBulletContactTest");
	BenchRatio::Register("frame (moves + sweeps) / raw", "BM_SceneFrame", "BM_RawBulletFrame");
	return BenchRatio::RunAndReport(argc, argv);
}
