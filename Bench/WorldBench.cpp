// A whole world's frame against the collision floor: 1,000 enemy ships flown by their AI pilots
// across a field of 10,000 x 10,000 units, and 10,000 player bullets in flight among them (one
// swept capsule per bullet per frame), at 60 frames/s. The cost of UWorld::Tick is set against
// raw Bullet doing only what no world can do without: the same sweeps, with the same capsule
// from the same starts to the same ends, through the same ship boxes at the same places
// (moving the boxes included in the "frame" baseline). It also reports the engine's
// allocations (FMemory) and all heap allocations per frame.
//
// The world's sweeps are recorded in a first world and replayed by raw Bullet; a second world,
// built the same way, is the one timed. Both are deterministic, so the timed world runs exactly
// the recorded frames; each frame it is checked against the record.
//
// Bullets that hit a ship or outlive their lifetime go, as in the game; between frames the
// bench fires new ones from free spots to keep 10,000 in flight, as a player's barrage would.
// That refill is timed apart from the tick. Ships are tough enough to outlast the run, so the
// field stays the same from frame to frame, and a ship that leaves the field at -X comes back
// at the other side.
//
// A world's frame reads some 35,000 objects spread over the heap (the actors, their components,
// and every object again in the garbage collector's pass), where raw Bullet reads one compact
// tree. Other work on the machine that competes for its caches and memory slows the first far
// more than the second, so the ratio means most when the machine is otherwise quiet.
#include "AllocationCounter.h"
#include "BenchRatio.h"
#include "RawBulletBaseline.h"

#include "BaseBullet.h"
#include "BaseEnemyAI.h"
#include "BaseEnemySpaceShip.h"
#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "Engine/WorldObserver.h"
#include "HAL/UnrealMemory.h"
#include "Modules/ModuleManager.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace
{
	constexpr int32 NumShips = 1000;
	constexpr int32 NumBullets = 10000;
	constexpr float FieldSize = 10000.f;
	constexpr float FrameTime = 1.f / 60.f;
	constexpr float BulletLifeTime = 5.f;
	constexpr float BulletRadius = 20.f;
	// The bullet's own sweep is a capsule of this half height (the class keeps it fixed).
	constexpr float BulletHalfHeight = 200.f;
	const FVector ShipHalfExtent(40.f, 40.f, 50.f);
	// Enough for every hit the run can bring.
	constexpr int32 ShipHealth = 1000000;
	constexpr int32 BulletDamage = 5;

	// Bullets are first fired over one lifetime, so that they go and come back evenly rather
	// than all at once; the timed frames start a while after that.
	constexpr int32 RampFrames = static_cast<int32>(BulletLifeTime * 60.f);
	constexpr int32 WarmUpFrames = RampFrames + 60;
	constexpr int32 FramesPerRepetition = 60;
	constexpr int32 Repetitions = 5;
	constexpr int32 RecordedFrames = FramesPerRepetition * Repetitions;

	const FName BulletProfile(TEXT("Bullet:Player"));

	constexpr ECollisionChannel PlayerBulletChannel = ECC_GameTraceChannel1;
	constexpr ECollisionChannel EnemyBulletChannel = ECC_GameTraceChannel2;
	constexpr ECollisionChannel EnemyShipChannel = ECC_GameTraceChannel3;
	constexpr ECollisionChannel PlayerShipChannel = ECC_GameTraceChannel4;
	constexpr ECollisionChannel HazardChannel = ECC_GameTraceChannel5;

	// The shooter's profiles: a side's bullets stop at the other side's ships.
	void AddCollisionSettings(FCollisionProfileRegistry& Profiles)
	{
		Profiles.AddChannel(FName(TEXT("PlayerBullet")), PlayerBulletChannel);
		Profiles.AddChannel(FName(TEXT("EnemyBullet")), EnemyBulletChannel);
		Profiles.AddChannel(FName(TEXT("EnemyShip")), EnemyShipChannel);
		Profiles.AddChannel(FName(TEXT("PlayerShip")), PlayerShipChannel);
		Profiles.AddChannel(FName(TEXT("HazardObject")), HazardChannel);
		Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Bullet:Player"), PlayerBulletChannel,
			{{EnemyShipChannel, ECR_Block}, {ECC_WorldStatic, ECR_Block}, {ECC_Pawn, ECR_Block}}));
		Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Bullet:Enemy"), EnemyBulletChannel,
			{{PlayerShipChannel, ECR_Block}, {ECC_WorldStatic, ECR_Block}, {ECC_Pawn, ECR_Block}}));
		Profiles.AddProfile(FCollisionProfile::QueryOnly(TEXT("Enemy:General"), EnemyShipChannel,
			{{PlayerBulletChannel, ECR_Block}, {PlayerShipChannel, ECR_Overlap}, {HazardChannel, ECR_Overlap}, {ECC_Pawn, ECR_Overlap}}));
	}

	template <class TProperty>
	void SetDefault(UClass* Class, const TCHAR* Property, typename TProperty::TCppType Value, const TCHAR* Subobject = nullptr)
	{
		const bool bSet = AddContentDefaultValue<TProperty>(Class, Subobject ? FName(Subobject) : NAME_None, FName(Property), Value);
		checkf(bSet, "no default %s", Property);
	}

	// The content of the run, made once as the content loader would make it.
	struct FBenchContent
	{
		UClass* ShipClass = nullptr;
		UClass* BulletClass = nullptr;

		FBenchContent()
		{
			UPackage* Package = CreatePackage(TEXT("/Game/WorldBench"));
			BulletClass = CreateContentClass(ABaseBullet::StaticClass(), FName(TEXT("BenchBullet_C")), Package);
			SetDefault<FFloatProperty>(BulletClass, TEXT("LifeTime"), BulletLifeTime);
			SetDefault<FFloatProperty>(BulletClass, TEXT("CollisionRadius"), BulletRadius);
			SetDefault<FIntProperty>(BulletClass, TEXT("DirectDamage"), BulletDamage);

			ShipClass = CreateContentClass(ABaseEnemySpaceShip::StaticClass(), FName(TEXT("BenchEnemy_C")), Package);
			SetDefault<FClassProperty>(ShipClass, TEXT("AIControllerClass"), ABaseEnemyAI::StaticClass());
			SetDefault<FIntProperty>(ShipClass, TEXT("Health"), ShipHealth);
			SetDefault<FNameProperty>(ShipClass, TEXT("CollisionProfileName"), FName(TEXT("Enemy:General")), TEXT("Collision"));
			FProperty* Extent = FindContentDefaultProperty(ShipClass, FName(TEXT("Collision")), FName(TEXT("BoxExtent")));
			check(CastField<FStructProperty>(Extent) != nullptr);
			const FVector HalfExtent = ShipHalfExtent;
			ShipClass->AddDefaultOverride(FName(TEXT("Collision")), Extent,
				[HalfExtent](void* ValuePtr) { *static_cast<FVector*>(ValuePtr) = HalfExtent; });
		}
	};

	const FBenchContent& GetContent()
	{
		static const FBenchContent Content;
		return Content;
	}

	// What the world looked like after a frame, to tell that a second run follows the first.
	struct FFrameDigest
	{
		int32 NumBullets = 0;
		int64 TotalHealth = 0;

		bool operator==(const FFrameDigest& Other) const = default;
	};

	// A play field: the world with its ships and bullets, and the bench's own upkeep between
	// frames. Everything random comes from the bench's own generator, so two fields built
	// alike run alike.
	class FBenchField
	{
	public:
		FBenchField()
			: Random(20240611u)
		{
			const FBenchContent& Content = GetContent();
			World = UWorld::CreateWorld(FName(TEXT("WorldBench")));
			AddCollisionSettings(World->GetCollisionProfiles());
			World->BeginPlay();

			std::uniform_real_distribution<float> Position(0.f, FieldSize);
			std::uniform_real_distribution<float> Yaw(0.f, 360.f);
			for (int32 Index = 0; Index < NumShips; ++Index)
			{
				const FVector Location(Position(Random), Position(Random), 0.f);
				const FRotator Rotation(0.f, Yaw(Random), 0.f);
				ABaseEnemySpaceShip* Ship = Cast<ABaseEnemySpaceShip>(World->SpawnActor(Content.ShipClass, &Location, &Rotation));
				check(Ship != nullptr);
				Ships.Add(Ship);
			}
			Bullets.SetNum(NumBullets);
		}

		~FBenchField()
		{
			World->DestroyWorld();
		}

		FBenchField(const FBenchField&) = delete;
		FBenchField& operator=(const FBenchField&) = delete;

		UWorld& GetWorld() const { return *World; }
		int64 GetFrame() const { return Frame; }

		void Tick()
		{
			World->Tick(FrameTime);
			++Frame;
		}

		// Between frames: ships that left the field come back at the other side, and bullets
		// are fired into the empty slots (during the ramp, only as many as are due by now).
		// Returns how many were fired.
		int32 Refill()
		{
			for (ABaseEnemySpaceShip* Ship : Ships)
			{
				const FVector Location = Ship->GetActorLocation();
				if (Location.X < 0.f)
				{
					Ship->SetActorLocation(FVector(Location.X + FieldSize, Location.Y, Location.Z));
				}
			}

			const int64 Due = Frame < RampFrames ? (Frame + 1) * NumBullets / RampFrames : NumBullets;
			int64 Live = 0;
			for (const TWeakObjectPtr<ABaseBullet>& Bullet : Bullets)
			{
				Live += Bullet.IsValid() ? 1 : 0;
			}
			int32 Fired = 0;
			for (int32 Slot = 0; Slot < Bullets.Num() && Live < Due; ++Slot)
			{
				if (!Bullets[Slot].IsValid())
				{
					Bullets[Slot] = Fire();
					++Live;
					++Fired;
				}
			}
			return Fired;
		}

		FFrameDigest Digest() const
		{
			FFrameDigest Result;
			for (const TWeakObjectPtr<ABaseBullet>& Bullet : Bullets)
			{
				Result.NumBullets += Bullet.IsValid() ? 1 : 0;
			}
			for (ABaseEnemySpaceShip* Ship : Ships)
			{
				Result.TotalHealth += Ship->GetHealth();
			}
			return Result;
		}

		// Where each ship's box is now, as raw Bullet's box.
		void GetShipBoxes(std::vector<FRawBulletBox>& OutBoxes) const
		{
			OutBoxes.clear();
			for (ABaseEnemySpaceShip* Ship : Ships)
			{
				const FTransform& Transform = Ship->Collision->GetComponentTransform();
				const FVector Location = Transform.GetLocation();
				const FQuat Rotation = Transform.GetRotation();
				const FVector HalfExtent = CastChecked<UBoxComponent>(Ship->Collision)->GetScaledBoxExtent();
				OutBoxes.push_back(FRawBulletBox{btVector3(Location.X, Location.Y, Location.Z),
					btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W), btVector3(HalfExtent.X, HalfExtent.Y, HalfExtent.Z)});
			}
		}

		// A warm-up, then the world stands where the timed frames begin.
		void WarmUp()
		{
			while (Frame < WarmUpFrames)
			{
				Refill();
				Tick();
			}
			Refill();
		}

	private:
		// A new bullet at a spot free of ships, heading anywhere in the plane.
		ABaseBullet* Fire()
		{
			std::uniform_real_distribution<float> Position(0.f, FieldSize);
			std::uniform_real_distribution<float> Yaw(0.f, 360.f);
			const FCollisionShape Capsule = FCollisionShape::MakeCapsule(BulletRadius, BulletHalfHeight);
			FVector Location;
			do
			{
				Location = FVector(Position(Random), Position(Random), 0.f);
			} while (World->OverlapAnyTestByProfile(Location, FQuat::Identity, BulletProfile, Capsule));
			const FRotator Rotation(0.f, Yaw(Random), 0.f);
			ABaseBullet* Bullet = Cast<ABaseBullet>(World->SpawnActor(GetContent().BulletClass, &Location, &Rotation));
			check(Bullet != nullptr);
			return Bullet;
		}

		UWorld* World = nullptr;
		std::mt19937 Random;
		TArray<ABaseEnemySpaceShip*> Ships;
		TArray<TWeakObjectPtr<ABaseBullet>> Bullets;
		int64 Frame = 0;
	};

	// Takes down every sweep by profile the world runs while it is on.
	class FSweepRecorder final : public IWorldObserver
	{
	public:
		std::vector<FRawBulletSweep>* Sweeps = nullptr;
		int64 NumHits = 0;
		int64 NumOtherSweeps = 0;

		void OnSweepByProfile(FName ProfileName, bool bBlockingHit, const FHitResult& Hit) override
		{
			if (Sweeps == nullptr || ProfileName != BulletProfile)
			{
				++NumOtherSweeps;
				return;
			}
			Sweeps->push_back(FRawBulletSweep{btVector3(Hit.TraceStart.X, Hit.TraceStart.Y, Hit.TraceStart.Z),
				btVector3(Hit.TraceEnd.X, Hit.TraceEnd.Y, Hit.TraceEnd.Z)});
			NumHits += bBlockingHit ? 1 : 0;
		}
	};

	// The recorded frames: for each, the ships' boxes as the bullets met them (the pilots move
	// the ships before any bullet moves), every bullet sweep, and the digest after the frame.
	struct FRecording
	{
		std::vector<FRawBulletBox> InitialBoxes;
		std::vector<std::vector<FRawBulletBox>> Boxes;
		std::vector<std::vector<FRawBulletSweep>> Sweeps;
		std::vector<FFrameDigest> Digests;
		int64 NumHits = 0;

		FRecording()
		{
			std::printf("Recording %d frames of the world (after %d frames of warm-up)...\n", RecordedFrames, WarmUpFrames);
			std::fflush(stdout);
			FBenchField Field;
			Field.WarmUp();
			Field.GetShipBoxes(InitialBoxes);

			FSweepRecorder Recorder;
			Field.GetWorld().AddObserver(&Recorder);
			Boxes.resize(RecordedFrames);
			Sweeps.resize(RecordedFrames);
			for (int32 Frame = 0; Frame < RecordedFrames; ++Frame)
			{
				Sweeps[Frame].reserve(NumBullets);
				Recorder.Sweeps = &Sweeps[Frame];
				Field.Tick();
				Recorder.Sweeps = nullptr;
				Field.GetShipBoxes(Boxes[Frame]);
				Digests.push_back(Field.Digest());
				Field.Refill();
			}
			Field.GetWorld().RemoveObserver(&Recorder);
			NumHits = Recorder.NumHits;
			checkf(Recorder.NumOtherSweeps == 0, "the world swept with another profile");
		}

		int32 FrameIndex(int64 TimedFrame) const { return static_cast<int32>(TimedFrame % RecordedFrames); }
	};

	// Made on first use and let go before the object system shuts down.
	std::unique_ptr<FRecording> GRecording;

	const FRecording& GetRecording()
	{
		if (!GRecording)
		{
			GRecording = std::make_unique<FRecording>();
		}
		return *GRecording;
	}

	using FClock = std::chrono::steady_clock;

	double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	// The timed world: built and warmed up on first use, then each repetition goes on where the
	// last one stopped, so the timed frames are the recorded ones in order.
	struct FTimedWorld
	{
		FBenchField Field;
		int64 TimedFrames = 0;
		bool bLeftRecording = false;

		FTimedWorld() { Field.WarmUp(); }
	};

	std::unique_ptr<FTimedWorld> GTimedWorld;

	FTimedWorld& GetTimedWorld()
	{
		if (!GTimedWorld)
		{
			GTimedWorld = std::make_unique<FTimedWorld>();
		}
		return *GTimedWorld;
	}

	void BM_WorldTick(benchmark::State& State)
	{
		const FRecording& Recording = GetRecording();
		FTimedWorld& Timed = GetTimedWorld();
		const FFrameDigest Before = Timed.Field.Digest();

		uint64 EngineAllocations = 0;
		uint64 HeapAllocations = 0;
		uint64 RefillEngineAllocations = 0;
		double RefillSeconds = 0.0;
		int64 Fired = 0;
		int64 FramesInRecording = 0;
		for (auto _ : State)
		{
			const uint64 EngineStart = FMemory::GetAllocationCount();
			const uint64 HeapStart = AllocationCounter::GetCount();
			const FClock::time_point Start = FClock::now();
			Timed.Field.Tick();
			State.SetIterationTime(SecondsSince(Start));
			HeapAllocations += AllocationCounter::GetCount() - HeapStart;
			EngineAllocations += FMemory::GetAllocationCount() - EngineStart;

			if (Timed.TimedFrames < RecordedFrames)
			{
				++FramesInRecording;
				if (!(Timed.Field.Digest() == Recording.Digests[Timed.TimedFrames]))
				{
					Timed.bLeftRecording = true;
				}
			}
			++Timed.TimedFrames;

			const uint64 RefillEngineStart = FMemory::GetAllocationCount();
			const FClock::time_point RefillStart = FClock::now();
			Fired += Timed.Field.Refill();
			RefillSeconds += SecondsSince(RefillStart);
			RefillEngineAllocations += FMemory::GetAllocationCount() - RefillEngineStart;
		}
		if (Timed.bLeftRecording)
		{
			State.SkipWithError("the timed world did not run the recorded frames; the baseline would not be comparable");
			return;
		}

		// Counted per frame, not as items: item rates would be taken over the CPU time of the
		// whole loop, refill included, rather than over the timed ticks.
		const double Frames = static_cast<double>(State.iterations());
		State.counters["engine_allocs_per_frame"] = static_cast<double>(EngineAllocations) / Frames;
		if (AllocationCounter::IsAvailable())
		{
			State.counters["heap_allocs_per_frame"] = static_cast<double>(HeapAllocations) / Frames;
		}
		// Health is only lost to bullets here.
		const FFrameDigest After = Timed.Field.Digest();
		State.counters["hits_per_frame"] = static_cast<double>(Before.TotalHealth - After.TotalHealth) / BulletDamage / Frames;
		State.counters["bullets"] = static_cast<double>(After.NumBullets);
		State.counters["fired_per_frame"] = static_cast<double>(Fired) / Frames;
		State.counters["refill_ms_per_frame"] = RefillSeconds * 1e3 / Frames;
		State.counters["refill_engine_allocs_per_frame"] = static_cast<double>(RefillEngineAllocations) / Frames;
		State.counters["frames_checked"] = static_cast<double>(FramesInRecording);
	}

	// Raw Bullet over the recorded frames, in the same order as the timed world runs them.
	template <bool bTimeMoves>
	void RunRawFrames(benchmark::State& State)
	{
		const FRecording& Recording = GetRecording();
		static FRawBulletBaseline Baseline(Recording.InitialBoxes);
		static int64 NextFrame = 0;

		int64 NumHits = 0;
		int64 NumSweeps = 0;
		const uint64 HeapStart = AllocationCounter::GetCount();
		for (auto _ : State)
		{
			const int32 Frame = Recording.FrameIndex(NextFrame++);
			const std::vector<FRawBulletBox>& Boxes = Recording.Boxes[Frame];
			const std::vector<FRawBulletSweep>& Sweeps = Recording.Sweeps[Frame];
			FClock::time_point Start = FClock::now();
			for (size_t Box = 0; Box < Boxes.size(); ++Box)
			{
				Baseline.MoveBox(Box, Boxes[Box].Center, Boxes[Box].Rotation);
			}
			if (!bTimeMoves)
			{
				Start = FClock::now();
			}
			NumHits += Baseline.RunCapsuleSweeps(Sweeps.data(), Sweeps.size(), BulletRadius, BulletHalfHeight);
			State.SetIterationTime(SecondsSince(Start));
			NumSweeps += static_cast<int64>(Sweeps.size());
		}
		const double Frames = static_cast<double>(State.iterations());
		if (AllocationCounter::IsAvailable())
		{
			State.counters["heap_allocs_per_frame"] = static_cast<double>(AllocationCounter::GetCount() - HeapStart) / Frames;
		}
		State.counters["sweeps_per_frame"] = static_cast<double>(NumSweeps) / Frames;
		State.counters["hits_per_frame"] = static_cast<double>(NumHits) / Frames;
	}

	void BM_RawBulletSweeps(benchmark::State& State) { RunRawFrames<false>(State); }
	void BM_RawBulletFrame(benchmark::State& State) { RunRawFrames<true>(State); }
}

// The run names carry the fixed iteration and repetition counts.
#define RUN_SUFFIX "/iterations:60/repeats:5/manual_time"
static_assert(FramesPerRepetition == 60 && Repetitions == 5, "RUN_SUFFIX names the counts");

BENCHMARK(BM_WorldTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(FramesPerRepetition)->Repetitions(Repetitions);
BENCHMARK(BM_RawBulletSweeps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(FramesPerRepetition)->Repetitions(Repetitions);
BENCHMARK(BM_RawBulletFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(FramesPerRepetition)->Repetitions(Repetitions);

int main(int argc, char** argv)
{
	ProcessNewlyLoadedUObjects();
	BenchRatio::Register("world tick / raw sweeps", "BM_WorldTick" RUN_SUFFIX, "BM_RawBulletSweeps" RUN_SUFFIX);
	BenchRatio::Register("world tick / raw frame (moves + sweeps)", "BM_WorldTick" RUN_SUFFIX, "BM_RawBulletFrame" RUN_SUFFIX);
	const int Result = BenchRatio::RunAndReport(argc, argv);
	GTimedWorld.reset();
	GRecording.reset();
	FModuleManager::Get().UnloadModulesAtShutdown();
	return Result;
}
