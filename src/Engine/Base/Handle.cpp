/*
 * Hands each tracked object a slot in one shared table, reusing freed slots through a list linked
 * by their indices.
 */
#include "Engine/Base/Handle.h"

#include <stdexcept>
#include <vector>

namespace Keepstone
{
namespace
{

uint64_t lastId = 0;
uint32_t firstFreeSlot = 0;

} // namespace

constinit Tracked::Slot Tracked::emptySlot;
constinit Tracked::Slot* Tracked::slots = &emptySlot;

Tracked::Tracked() : id(++lastId), slot(firstFreeSlot)
{
    // Slot 0 is never given out, so here it means that no freed slot is left.
    if (slot != 0)
    {
        firstFreeSlot = slots[slot].nextFree;
    }
    else
    {
        // Never freed: static caches may still hold tracked objects while the process exits.
        static auto& table = *new std::vector<Slot>(1);
        // Growth may move the table, so the shared pointer is refreshed below.
        slot = static_cast<uint32_t>(table.size());
        table.emplace_back();
        slots = table.data();
    }
    slots[slot].target = this;
}

Tracked::~Tracked()
{
    // The new generation makes every handle to the old object read as none.
    slots[slot] = {.generation = slots[slot].generation + 1, .nextFree = firstFreeSlot};
    firstFreeSlot = slot;
}

void Tracked::ThrowDeadHandle()
{
    throw std::logic_error("A handle was used without a target.");
}

} // namespace Keepstone
