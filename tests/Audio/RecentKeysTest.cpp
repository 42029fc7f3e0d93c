#include "Audio/Run/RecentKeys.h"

#include <gtest/gtest.h>

namespace Keepstone
{
namespace
{

/// Sends every key to one place, so that each probes past the others.
struct Colliding
{
    size_t operator()(int) const { return 7; }
};

template <typename Hash>
void ExpectOnlyTheNewestRemembered()
{
    RecentKeys<int, 4, int, Hash> recent;
    for (int key = 0; key < 11; ++key)
        recent[key] = 100 + key;
    ++recent[9];
    for (int key = 0; key < 11; ++key)
    {
        const int* value = recent.Find(key);
        if (key < 7)
            EXPECT_EQ(value, nullptr) << key;
        else
            EXPECT_EQ(value != nullptr ? *value : -1, 100 + key + (key == 9 ? 1 : 0)) << key;
    }

    recent[3] = 1; // Takes the place of 7, the oldest.
    EXPECT_EQ(recent.Find(7), nullptr);
    EXPECT_EQ(*recent.Find(3), 1);
    EXPECT_EQ(*recent.Find(10), 110);
    recent.Clear();
    EXPECT_EQ(recent.Find(10), nullptr);
}

TEST(RecentKeysTest, RemembersTheNewestKeysWhetherOrNotTheirHashesCollide)
{
    ExpectOnlyTheNewestRemembered<std::hash<int>>();
    ExpectOnlyTheNewestRemembered<Colliding>();
}

} // namespace
} // namespace Keepstone
