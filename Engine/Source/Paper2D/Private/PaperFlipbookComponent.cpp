// UPaperFlipbookComponent: playback of a flipbook.
#include "PaperFlipbookComponent.h"

#include "PaperFlipbook.h"

#include <cmath>

// Keeps a playback position in seconds, which the tick advances and the flipbook turns into a
// sprite. The tick and a direct placement both go through ClampPosition, which may clear the
// playing flag as well as adjust the position.
UPaperFlipbookComponent::UPaperFlipbookComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	SourceFlipbook = nullptr;
	PlayRate = 1.f;
	bLooping = true;
}

bool UPaperFlipbookComponent::SetFlipbook(UPaperFlipbook* NewFlipbook)
{
	if (NewFlipbook == SourceFlipbook)
	{
		return false;
	}
	SourceFlipbook = NewFlipbook;
	// The playing flag is left alone, so a flipbook set after the last one played out stays
	// stopped until Play is called.
	AccumulatedTime = 0.f;
	return true;
}

float UPaperFlipbookComponent::GetFlipbookLength() const
{
	return SourceFlipbook != nullptr ? SourceFlipbook->GetTotalDuration() : 0.f;
}

float UPaperFlipbookComponent::ClampPosition(float Position)
{
	const float Length = GetFlipbookLength();
	// Without a positive length there is nothing to wrap to, and fmod by zero would give NaN.
	if (!(Length > 0.f) || !FMath::IsFinite(Position))
	{
		return 0.f;
	}
	if (bLooping)
	{
		const float Wrapped = std::fmod(Position, Length);
		// fmod keeps the sign of Position: with a length of 2, -0.5 stays -0.5 and is moved to
		// 1.5.
		return Wrapped < 0.f ? Wrapped + Length : Wrapped;
	}
	if (Position >= Length || Position <= 0.f)
	{
		// Played out, forwards or backwards.
		if ((Position >= Length && PlayRate > 0.f) || (Position <= 0.f && PlayRate < 0.f))
		{
			bPlaying = false;
		}
		return FMath::Clamp(Position, 0.f, Length);
	}
	return Position;
}

void UPaperFlipbookComponent::SetPlaybackPosition(float NewPosition)
{
	const bool bWasPlaying = bPlaying;
	AccumulatedTime = ClampPosition(NewPosition);
	// Placing the position is not playing; only the tick plays a flipbook out.
	bPlaying = bWasPlaying;
}

UPaperSprite* UPaperFlipbookComponent::GetCurrentSprite() const
{
	return SourceFlipbook != nullptr ? SourceFlipbook->GetSpriteAtTime(AccumulatedTime) : nullptr;
}

void UPaperFlipbookComponent::TickComponent(float DeltaTime)
{
	Super::TickComponent(DeltaTime);
	if (bPlaying && SourceFlipbook != nullptr)
	{
		AccumulatedTime = ClampPosition(AccumulatedTime + DeltaTime * PlayRate);
	}
}
