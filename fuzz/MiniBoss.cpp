// The manifest of the mini-boss's walk frames.
#include "Game/Enemies/RerovivavAnimation.h"
#include "Support/FuzzGame.h"

using namespace Keepstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGame::Get().Put(std::string(RerovivavAnimation::StaticResourcePath) + "/WalkManifest.json", {data, size});
    // The animation is cached in a static, so without the reset TryGet could answer from an
    // earlier input.
    RerovivavAnimation::ResetCache();
    (void)RerovivavAnimation::TryGet();
    return 0;
}
