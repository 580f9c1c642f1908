// UPaperFlipbook: an animation asset, a row of sprites each shown for a run of frames at a fixed
// frame rate. Key frame K covers the frames from the sum of the runs before it up to its own run
// more; time T seconds into the animation is frame T x FramesPerSecond.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "PaperFlipbook.generated.h"

class FReferenceCollector;
class UPaperSprite;

struct FPaperFlipbookKeyFrame
{
	UPaperSprite* Sprite = nullptr;
	// Frames the sprite stays up; at least 1.
	int32 FrameRun = 1;
};

UCLASS()
class PAPER2D_API UPaperFlipbook : public UObject
{
	GENERATED_BODY()

public:
	UPaperFlipbook(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A rate of 0 or less stops the animation on its first frame.
	void SetFramesPerSecond(float InFramesPerSecond) { FramesPerSecond = InFramesPerSecond; }
	float GetFramesPerSecond() const { return FramesPerSecond; }

	// Appends a key frame; a run below 1 counts as 1.
	void AddKeyFrame(UPaperSprite* Sprite, int32 FrameRun = 1);
	int32 GetNumKeyFrames() const { return KeyFrames.Num(); }
	const FPaperFlipbookKeyFrame& GetKeyFrameChecked(int32 KeyFrameIndex) const { return KeyFrames[KeyFrameIndex]; }

	// The sum of the runs.
	int32 GetNumFrames() const;
	// Seconds the animation lasts; 0 for an empty one or one that does not advance.
	float GetTotalDuration() const;

	// The key frame up at Time seconds, held to the first and last; INDEX_NONE when empty.
	int32 GetKeyFrameIndexAtTime(float Time) const;
	// Its sprite, or none when empty.
	UPaperSprite* GetSpriteAtTime(float Time) const;

	// The key frames' sprites, which are not reflected properties.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	float FramesPerSecond;
	TArray<FPaperFlipbookKeyFrame> KeyFrames;
};
