// UPaperFlipbook: key frames and the frame shown at a time.
#include "PaperFlipbook.h"

#include "PaperSprite.h"
#include "UObject/GarbageCollection.h"

// Turns a time in seconds into a key frame by scaling it to frames and walking the runs in order;
// the sprite lookup builds on that index. The total duration comes from the same runs and rate, so
// both agree on where the animation ends.
UPaperFlipbook::UPaperFlipbook(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FramesPerSecond = 15.f;
}

void UPaperFlipbook::AddKeyFrame(UPaperSprite* Sprite, int32 FrameRun)
{
	KeyFrames.Add(FPaperFlipbookKeyFrame{ Sprite, FMath::Max(1, FrameRun) });
}

int32 UPaperFlipbook::GetNumFrames() const
{
	int32 NumFrames = 0;
	for (const FPaperFlipbookKeyFrame& KeyFrame : KeyFrames)
	{
		NumFrames += KeyFrame.FrameRun;
	}
	return NumFrames;
}

float UPaperFlipbook::GetTotalDuration() const
{
	return FramesPerSecond > 0.f ? (float)GetNumFrames() / FramesPerSecond : 0.f;
}

int32 UPaperFlipbook::GetKeyFrameIndexAtTime(float Time) const
{
	if (KeyFrames.Num() == 0)
	{
		return INDEX_NONE;
	}
	// Written as negated comparisons so that a NaN time or rate also lands on the first key frame.
	if (!(Time > 0.f) || !(FramesPerSecond > 0.f))
	{
		return 0;
	}
	// The frame the time falls in; frame boundaries belong to the later frame.
	const float Frame = Time * FramesPerSecond;
	int32 RunEnd = 0;
	// With runs of 2 and 3 at 8 frames a second, 0.25 s is frame 2, which is not below 2, so index
	// 1 is returned.
	for (int32 Index = 0; Index < KeyFrames.Num(); ++Index)
	{
		RunEnd += KeyFrames[Index].FrameRun;
		if (Frame < (float)RunEnd)
		{
			return Index;
		}
	}
	return KeyFrames.Num() - 1;
}

UPaperSprite* UPaperFlipbook::GetSpriteAtTime(float Time) const
{
	const int32 Index = GetKeyFrameIndexAtTime(Time);
	return Index != INDEX_NONE ? KeyFrames[Index].Sprite : nullptr;
}

void UPaperFlipbook::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(InThis, Collector);
	UPaperFlipbook* This = static_cast<UPaperFlipbook*>(InThis);
	for (FPaperFlipbookKeyFrame& KeyFrame : This->KeyFrames)
	{
		// Keeps alive a sprite that nothing but a key frame points to.
		Collector.AddReferencedObject(KeyFrame.Sprite, This);
	}
}
