#include "shots/Studio.h"

namespace Keepstone
{
namespace
{

const Scenario Opening("battlefield-opening", [](Studio& studio) {
    studio.Open(BattleScene);
    studio.Shoot("battlefield-opening");
});

} // namespace
} // namespace Keepstone
