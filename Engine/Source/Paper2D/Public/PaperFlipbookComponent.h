// UPaperFlipbookComponent: plays a flipbook asset. While active and playing it advances its
// playback position each tick at PlayRate, wrapping round when looping and stopping at the end
// otherwise; the sprite a viewer shows is the flipbook's at that position. It has no collision
// shape of its own: whatever carries it (a character's capsule) does the colliding.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "PaperFlipbookComponent.generated.h"

class UPaperFlipbook;
class UPaperSprite;

UCLASS()
class PAPER2D_API UPaperFlipbookComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UPaperFlipbookComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Changes the flipbook and starts it from its beginning. Returns whether it changed.
	bool SetFlipbook(UPaperFlipbook* NewFlipbook);
	UPaperFlipbook* GetFlipbook() const { return SourceFlipbook; }

	void Play() { bPlaying = true; }
	void Stop() { bPlaying = false; }
	bool IsPlaying() const { return bPlaying; }

	void SetLooping(bool bNewLooping) { bLooping = bNewLooping; }
	bool IsLooping() const { return bLooping; }

	// Negative rates play backwards.
	void SetPlayRate(float NewRate) { PlayRate = NewRate; }
	float GetPlayRate() const { return PlayRate; }

	// Seconds into the flipbook; a new position is wrapped (looping) or held (not looping) to
	// the flipbook's length.
	float GetPlaybackPosition() const { return AccumulatedTime; }
	void SetPlaybackPosition(float NewPosition);
	// The flipbook's length in seconds; 0 without one.
	float GetFlipbookLength() const;

	// The sprite up now; none without a flipbook or with an empty one.
	UPaperSprite* GetCurrentSprite() const;

	virtual void TickComponent(float DeltaTime) override;

protected:
	// Content sets the asset here.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UPaperFlipbook* SourceFlipbook;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float PlayRate;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bLooping;

private:
	// Wraps or holds Position to the length; a non-looping play that reaches an end stops.
	float ClampPosition(float Position);

	float AccumulatedTime = 0.f;
	bool bPlaying = true;
};
