// The loot table.
#include "Core/Equipment/EquipmentLootConfig.h"
#include "Support/FuzzGame.h"

using namespace Keepstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Replaces the table before it is loaded; whether it is accepted does not matter, only that
    // reading it ends normally.
    FuzzGame::Get().Put(std::string(EquipmentLootConfig::ResourcePath) + ".json", {data, size});
    (void)EquipmentLootConfig::Load();
    return 0;
}
