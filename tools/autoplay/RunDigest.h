/// A hash of a run's whole history. Two runs have the same digest only if, in every frame, their gold, clock, phase,
/// heroes, items and enemies were the same to the bit.
#pragma once

#include <cstdint>

namespace Keepstone
{

class GameManager;
struct EquippedItem;

class RunDigest
{
public:
    /// Folds in the run as it stands. Call it after every frame.
    void Fold(const GameManager& run);

    uint64_t Value() const { return hash; }

private:
    template <typename... Values>
    void Mix(Values... values);
    void FoldItem(const EquippedItem& item);

    uint64_t hash = 0;
};

} // namespace Keepstone
