// An object tree, read as a template and made into inactive objects.
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Support/FuzzGame.h"

using namespace Keepstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGame& game = FuzzGame::Get();
    game.Put("Fuzz/Tree.json", {data, size});
    if (const Asset<Template> tree = LoadAsset<Template>("Fuzz/Tree"))
    {
        InstantiateInactive(tree->Root()).Destroy();
        game.Driver().Step();
    }
    return 0;
}
