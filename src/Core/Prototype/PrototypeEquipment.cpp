/*
 * Builds the shop items and the synthesized items from two constant tables, and brings aura
 * artifacts back to what those tables say. Both kinds of row pass through CreateEquipment, which
 * turns the short bonus names into a full definition with its description. Recipes are made in
 * table order, because a later row may take its materials from the results of earlier ones. The
 * refresh functions change existing objects in place, so everyone who shares such an object sees
 * the change.
 */
#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentAuraRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Core/Prototype/PrototypeDatabase.h"

#include <algorithm>

namespace Keepstone::PrototypeDatabase
{
namespace
{

using namespace EquipmentIds;

// A field that a table row does not name adds nothing, so rows list only what an item gives.
struct Bonuses
{
    float damage = 0.0f;
    // May be negative: HandAxe has -0.08.
    float speed = 0.0f;
    float crit = 0.0f;
    float critDamage = 0.0f;
    float range = 0.0f;
    float skill = 0.0f;
    float boss = 0.0f;
    float fixedHit = 0.0f;
};

// The order of the rows is the order of the list that CreateShopEquipment returns.
struct ShopRow
{
    std::string_view id;
    std::string_view name;
    int price;
    Bonuses bonuses;
};

struct RecipeRow
{
    // The id of the result; first and second are the ids of its materials and may be equal, as for
    // ArcaneCrystal.
    std::string_view id;
    std::string_view name;
    std::string_view first;
    std::string_view second;
    Bonuses bonuses;
};

// clang-format off
constexpr ShopRow Shop[] = {
    {IronSword, "铁剑", 45, {.damage = 15.0f}},
    {HuntingBow, "猎弓", 55, {.speed = 0.2f}},
    {Dagger, "短匕", 50, {.crit = 0.1f}},
    {EagleEye, "鹰眼", 55, {.range = 1.5f}},
    {BossBadge, "破军护符", 55, {.boss = 0.15f}},
    {LightningGem, "闪电宝石", 25, {.fixedHit = 8.0f}},
    {HandAxe, "手斧", 50, {.damage = 24.0f, .speed = -0.08f}},
    {LeatherGloves, "皮手套", 50, {.damage = 8.0f, .speed = 0.1f}},
    {Quiver, "箭袋", 50, {.speed = 0.1f, .range = 0.75f}},
    {CopperRing, "铜戒", 50, {.damage = 8.0f, .crit = 0.05f}},
};

/// A material is a shop item or the result of an earlier row.
constexpr RecipeRow Recipes[] = {
    {EndlessBlade, "无尽之刃", IronSword, Dagger, {.damage = 25.0f, .crit = 0.1f, .critDamage = 0.4f}},
    {HunterEye, "猎手之眼", Dagger, CopperRing, {.damage = 8.0f, .crit = 0.15f, .critDamage = 0.2f}},
    {EagleBow, "鹰眼之弓", HuntingBow, Quiver, {.speed = 0.3f, .range = 2.0f}},
    {BossBlade, "破军之刃", BossBadge, IronSword, {.damage = 30.0f, .boss = 0.25f}},
    {SwiftCombo, "迅捷连击", LeatherGloves, HuntingBow, {.damage = 8.0f, .speed = 0.2f}},
    {FrostEmblem, "寒星徽记", BossBadge, Dagger, {.crit = 0.1f, .boss = 0.2f}},
    {GaleHunterBadge, "疾风猎徽", LightningGem, HuntingBow, {.speed = 0.25f, .boss = 0.1f, .fixedHit = 8.0f}},
    {HeavyWarblade, "重锋战刃", IronSword, HandAxe, {.damage = 45.0f}},
    {ArcaneCrystal, "秘能晶石", EagleEye, EagleEye, {.range = 3.0f, .skill = 0.3f}},
    {HexbreakerCharm, "破咒护符", EagleEye, BossBadge, {.skill = 0.25f, .boss = 0.2f}},
    {LuckyCoin, "幸运铜钱", CopperRing, CopperRing, {.damage = 12.0f, .crit = 0.1f}},
    {WoodenMallet, "木槌", HandAxe, LeatherGloves, {.damage = 28.0f, .speed = 0.05f}},
    {BreachSpike, "破阵钉", HandAxe, Quiver, {.damage = 20.0f, .speed = 0.1f}},
    {ElectricBlade, "电刀", SwiftCombo, GaleHunterBadge,
     {.damage = 15.0f, .speed = 0.45f, .crit = 0.1f, .critDamage = 0.1f, .boss = 0.1f, .fixedHit = 8.0f}},
    {HurricaneArrow, "飓风之箭", EagleBow, GaleHunterBadge,
     {.damage = 8.0f, .speed = 0.55f, .range = 2.0f, .boss = 0.1f, .fixedHit = 8.0f}},
    {FlameSword, "烈焰剑", HeavyWarblade, BossBlade, {.damage = 80.0f, .boss = 0.25f}},
    {FrostBow, "冰霜弓", EagleBow, FrostEmblem, {.speed = 0.35f, .crit = 0.1f, .range = 2.0f, .boss = 0.2f}},
    {Earthsplitter, "裂地战刃", HeavyWarblade, WoodenMallet,
     {.damage = 75.0f, .speed = 0.05f, .range = 1.0f, .boss = 0.2f}},
    {ArcaneLens, "战意号角", SwiftCombo, BossBlade, {.damage = 45.0f, .speed = 0.25f, .boss = 0.25f}},
    {PhantomDoubleBlade, "幻影双刃", EndlessBlade, HunterEye,
     {.damage = 33.0f, .speed = 0.3f, .crit = 0.25f, .critDamage = 0.6f}},
    {HunterKingSigil, "猎王之印", BreachSpike, LuckyCoin,
     {.damage = 35.0f, .speed = 0.1f, .crit = 0.2f, .critDamage = 0.25f, .boss = 0.3f}},
    {PsionicGrimoire, "灵能法典", ArcaneCrystal, SwiftCombo,
     {.damage = 8.0f, .speed = 0.35f, .range = 3.0f, .skill = 0.35f}},
    {AfflictionPrism, "秘法战旗", ArcaneCrystal, HexbreakerCharm, {.range = 3.0f, .skill = 0.55f, .boss = 0.2f}},
};
// clang-format on

EquipmentDefinitionPtr CreateEquipment(std::string_view id, std::string_view name, EquipmentCategory category,
                                       int price, const Bonuses& bonuses)
{
    const auto item = std::make_shared<EquipmentDefinition>(EquipmentDefinition{
        .equipmentId = std::string(id),
        .equipmentName = std::string(name),
        .category = category,
        .price = price,
        .damageBonus = bonuses.damage,
        .attackSpeedBonus = bonuses.speed,
        .rangeBonus = bonuses.range,
        .skillDamageBonus = bonuses.skill,
        .fixedMainHitBonus = bonuses.fixedHit,
        .critChanceBonus = bonuses.crit,
        .critDamageBonus = bonuses.critDamage,
        .bossDamageBonus = bonuses.boss,
    });
    // These extras have no column in the tables. They are set before the descriptions, which are
    // built from the finished item.
    if (id == SwiftCombo)
        item->extraAttackChance = 0.15f;
    if (id == FrostEmblem)
    {
        item->slowAmount = 0.25f;
        item->slowDuration = 3.0f;
    }

    // Artifacts take their whole text from the catalog, so no stat or proc text is appended.
    if (ArtifactEquipmentRules::IsArtifact(item))
    {
        item->effectDescription = ArtifactEquipmentRules::GetCatalogDescription(item);
        return item;
    }
    item->effectDescription = EquipmentEconomy::GetStatDescription(item);
    // The line break is added only with a proc text, so other items do not end in an empty line.
    if (const std::string proc = EquipmentEconomy::GetProcDescription(item); !proc.empty())
        item->effectDescription += "\n" + proc;
    return item;
}

EquipmentDefinitionPtr CreateResult(const RecipeRow& row)
{
    // The price is 0 because the table has none for a result; fees are kept in SynthesisFeeTable.
    return CreateEquipment(row.id, row.name, EquipmentCategory::Synthesized, 0, row.bonuses);
}

const RecipeRow& GetRecipeRow(std::string_view resultId)
{
    // Precondition: Recipes has a row with this id.
    return *std::ranges::find(Recipes, resultId, &RecipeRow::id);
}

/// Built once, because the run compares its auras with these every frame.
const EquipmentDefinition& GetBuiltInAura(std::string_view id)
{
    static const EquipmentDefinition Horn = *CreateResult(GetRecipeRow(EquipmentAuraRules::WarHornId));
    static const EquipmentDefinition Banner = *CreateResult(GetRecipeRow(EquipmentAuraRules::ArcaneBannerId));
    // Anything that is not the horn gives the banner, so the caller checks IsAura first.
    return id == Horn.equipmentId ? Horn : Banner;
}

EquipmentDefinitionPtr FindLastResult(const RecipeList& recipes, std::string_view id)
{
    // Searches from the back, so that of several results with one id the latest wins;
    // FindEquipment takes the first instead. Only results are searched: a base item counts as
    // absent unless a recipe makes it.
    const auto found = std::find_if(recipes.rbegin(), recipes.rend(), [id](const SynthesisRecipePtr& recipe) {
        return recipe && recipe->result && recipe->result->equipmentId == id;
    });
    return found != recipes.rend() ? (*found)->result : nullptr;
}

/// Returns whether the recipe changed. It is left alone when the list cannot make one of its materials.
bool RewireAuraRecipe(SynthesisRecipe& recipe, const RecipeList& recipes)
{
    const RecipeRow& row = GetRecipeRow(recipe.result->equipmentId);
    const EquipmentDefinitionPtr first = FindLastResult(recipes, row.first);
    const EquipmentDefinitionPtr second = FindLastResult(recipes, row.second);
    // Both materials are looked up before anything is written, so a recipe is never left half
    // changed.
    if (!first || !second)
        return false;
    // Materials are compared as objects, not by id: an equal copy still counts as a difference and
    // is replaced by the object in the list.
    if (recipe.recipeName == row.name && recipe.firstMaterial == first && recipe.secondMaterial == second)
        return false;

    recipe.recipeName = row.name;
    recipe.firstMaterial = first;
    recipe.secondMaterial = second;
    return true;
}

} // namespace

EquipmentList CreateShopEquipment()
{
    EquipmentList shop;
    for (const ShopRow& row : Shop)
        shop.push_back(CreateEquipment(row.id, row.name, EquipmentCategory::Base, row.price, row.bonuses));
    return shop;
}

RecipeList CreateSynthesisRecipes(const EquipmentList& materials)
{
    EquipmentList available;
    // One slot per shop row, empty when the material is missing; FindEquipment skips empty slots.
    // Other items in materials are ignored.
    for (const ShopRow& row : Shop)
        available.push_back(FindEquipment(materials, row.id));

    RecipeList recipes;
    for (const RecipeRow& row : Recipes)
    {
        const EquipmentDefinitionPtr first = FindEquipment(available, row.first);
        const EquipmentDefinitionPtr second = FindEquipment(available, row.second);
        // A skipped row never enters available, so the loss spreads to later rows. Without Dagger,
        // EndlessBlade, HunterEye and FrostEmblem drop out, then FrostBow and PhantomDoubleBlade,
        // which leaves 18 of 23 recipes.
        if (!first || !second)
            continue;
        // The recipe and later rows share this one object, so a change to the result also shows
        // where it serves as a material.
        available.push_back(CreateResult(row));
        recipes.push_back(
            std::make_shared<SynthesisRecipe>(SynthesisRecipe{std::string(row.name), first, second, available.back()}));
    }
    return recipes;
}

EquipmentDefinitionPtr FindEquipment(const EquipmentList& equipment, std::string_view id)
{
    const auto found = std::ranges::find_if(
        equipment, [id](const EquipmentDefinitionPtr& item) { return item && item->equipmentId == id; });
    return found != equipment.end() ? *found : nullptr;
}

bool RefreshAuraEquipmentDefinition(const EquipmentDefinitionPtr& definition)
{
    if (!definition || !EquipmentAuraRules::IsAura(definition->equipmentId))
        return false;
    const EquipmentDefinition& builtIn = GetBuiltInAura(definition->equipmentId);
    // Comparing first keeps a repeated call from reporting a change. The assignment below writes
    // into the shared object, so pointers to it stay good.
    if (*definition == builtIn)
        return false;
    *definition = builtIn;
    return true;
}

bool RefreshAuraEquipmentRecipes(const RecipeList& recipes)
{
    bool changed = false;
    for (const SynthesisRecipePtr& recipe : recipes)
    {
        if (!recipe || !recipe->result || !EquipmentAuraRules::IsAura(recipe->result->equipmentId))
            continue;
        changed |= RefreshAuraEquipmentDefinition(recipe->result);
        // The |= runs the call even when changed is already true; a short-circuiting || would skip
        // the rewiring.
        changed |= RewireAuraRecipe(*recipe, recipes);
    }
    return changed;
}

} // namespace Keepstone::PrototypeDatabase
