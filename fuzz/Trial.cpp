// The early-growth trial.
#include "Core/Balance/EarlyGrowthTrialConfig.h"
#include "Support/FuzzGame.h"

using namespace Keepstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The file has to be in place before Load; a rejected trial is an ordinary outcome, so its
    // result is dropped.
    FuzzGame::Get().Put(std::string(EarlyGrowthTrialConfig::ResourcePath) + ".json", {data, size});
    (void)EarlyGrowthTrialConfig::Load();
    return 0;
}
