// The ids of the built-in items. An id is also the name of the item's icon and of its effects.
#pragma once

#include <array>
#include <string_view>

namespace Keepstone::EquipmentIds
{

// Base items
inline constexpr std::string_view IronSword = "iron_sword";
// The quoted text is the key that rules, prices, icons and recipes go by, so changing it breaks
// those links even though the code still compiles. Renaming the constant alone does not.
inline constexpr std::string_view HuntingBow = "hunting_bow";
inline constexpr std::string_view Dagger = "dagger";
inline constexpr std::string_view EagleEye = "eagle_eye";
inline constexpr std::string_view BossBadge = "boss_badge";
inline constexpr std::string_view LightningGem = "lightning_gem";
inline constexpr std::string_view HandAxe = "hand_axe";
inline constexpr std::string_view LeatherGloves = "leather_gloves";
inline constexpr std::string_view Quiver = "quiver";
inline constexpr std::string_view CopperRing = "copper_ring";

// Regular synthesized items
inline constexpr std::string_view EndlessBlade = "endless_blade";
inline constexpr std::string_view HunterEye = "hunter_eye";
inline constexpr std::string_view EagleBow = "eagle_bow";
// Several names differ by one word, as BossBlade and BossBadge do. All share one type, so the
// compiler will not notice a mix-up.
inline constexpr std::string_view BossBlade = "boss_blade";
inline constexpr std::string_view SwiftCombo = "swift_combo";
inline constexpr std::string_view FrostEmblem = "frost_emblem";
inline constexpr std::string_view GaleHunterBadge = "gale_hunter_badge";
inline constexpr std::string_view HeavyWarblade = "heavy_warblade";
inline constexpr std::string_view ArcaneCrystal = "arcane_crystal";
inline constexpr std::string_view HexbreakerCharm = "hexbreaker_charm";
inline constexpr std::string_view LuckyCoin = "lucky_coin";
inline constexpr std::string_view WoodenMallet = "wooden_mallet";
inline constexpr std::string_view BreachSpike = "breach_spike";

// Proc artifacts
inline constexpr std::string_view ElectricBlade = "electric_blade";
inline constexpr std::string_view HurricaneArrow = "hurricane_arrow";
inline constexpr std::string_view FlameSword = "flame_sword";
inline constexpr std::string_view FrostBow = "frost_bow";
inline constexpr std::string_view Earthsplitter = "earthsplitter";
inline constexpr std::string_view PhantomDoubleBlade = "phantom_double_blade";
inline constexpr std::string_view HunterKingSigil = "hunter_king_sigil";
inline constexpr std::string_view PsionicGrimoire = "psionic_grimoire";

// Aura artifacts: the war horn and the arcane banner
inline constexpr std::string_view ArcaneLens = "arcane_lens";
// These two ids do not resemble the items they stand for. They are still the keys, so match them
// by id and not by the displayed name.
inline constexpr std::string_view AfflictionPrism = "affliction_prism";

// The array's size follows from its elements, so a new constant is left out of any loop over the
// group until it is added here too.
inline constexpr std::array BaseItems{
    IronSword, HuntingBow, Dagger, EagleEye, BossBadge, LightningGem, HandAxe, LeatherGloves, Quiver, CopperRing,
};

// Each id belongs to exactly one of the three arrays: 10 base items, 13 regular synthesized ones
// and 10 artifacts.
inline constexpr std::array RegularSynthesizedItems{
    EndlessBlade,  HunterEye,     EagleBow,        BossBlade, SwiftCombo,   FrostEmblem, GaleHunterBadge,
    HeavyWarblade, ArcaneCrystal, HexbreakerCharm, LuckyCoin, WoodenMallet, BreachSpike,
};

// EquipmentCategory counts artifacts as Synthesized, so the category alone cannot tell them from
// the regular recipes' results; this list can. It holds both the proc and the aura artifacts.
inline constexpr std::array Artifacts{
    ElectricBlade,      HurricaneArrow,  FlameSword,      FrostBow,   Earthsplitter,
    PhantomDoubleBlade, HunterKingSigil, PsionicGrimoire, ArcaneLens, AfflictionPrism,
};

} // namespace Keepstone::EquipmentIds
