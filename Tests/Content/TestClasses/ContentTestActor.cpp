// The loader's test actor: a root, a box and a sprite, as the game's actors have.
#include "ContentTestActor.h"

AContentTestActor::AContentTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetupAttachment(Root);
	Sprite = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("Sprite"));
	Sprite->SetupAttachment(Root);
	bBitA = false;
	bBitB = true;
	Tag = FName(TEXT("Plain"));
}

void AContentTestActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	CountAtConstruction = Count;
}

AContentTestAbstractActor::AContentTestAbstractActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
