// The balance file. One that is accepted is played for half a minute.
#include "Core/Balance/VelmoorSentrelBalanceConfig.h"
#include "Support/FuzzGame.h"

using namespace Keepstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGame& game = FuzzGame::Get();
    game.Put(std::string(VelmoorSentrelBalanceConfig::ResourcePath) + ".json", {data, size});
    if (VelmoorSentrelBalanceConfig::Load())
        game.PlayBattle(30 * 60);
    return 0;
}
