/*
 * Fills a scrolling list with the selected hero's items, the shared inventory and the recipes, and
 * binds the rows' buttons to commands on the run. The frame is built once, while RebuildContent
 * throws the rows away and writes them anew from the run. Which details are open is kept outside
 * the rows, as an instance id, so it carries over from one set of rows to the next.
 * ComputeSignature reads the run alone and cannot see that choice, which is why toggling details
 * asks for a rebuild through the callback given to the constructor.
 */
#include "UI/Fallback/EquipmentOverlay.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Engine/Base/Strings.h"
#include "Game/Heroes/HeroUnit.h"
#include "UI/Fallback/EquipmentRows.h"
#include "UI/Fallback/SynthesisPlanHint.h"

namespace Keepstone
{
namespace
{

using namespace HudPalette;

void FoldItems(Signature& signature, const ItemList& items)
{
    for (const EquippedItemPtr& entry : items)
    {
        // An empty entry is folded like a blank item, so every entry adds the same four values and
        // the ones after it keep their place in the sequence.
        static const EquippedItem Missing;
        const EquippedItem& item = entry ? *entry : Missing;
        signature.Fold(item.level).Fold(item.artifactExperience).Fold(HashString(item.instanceId.View()));
        signature.Fold(item.definition ? HashString(item.definition->equipmentId) : 0u);
    }
}

/// Stands for a recipe's result, so that its details expand like an item's. The run never sees it.
EquippedItemPtr CreatePreviewItem(const EquipmentDefinitionPtr& result)
{
    auto item = std::make_shared<EquippedItem>();
    item->definition = result;
    // Made from the result's own id rather than a fresh one: each rebuild creates a new preview,
    // and it has to match the id that expandedDetails kept from the last. The cut keeps it within
    // what an InstanceId holds.
    item->instanceId = ("preview/" + result->equipmentId).substr(0, InstanceId::Capacity);
    return item;
}

std::string DescribeMaterial(const EquippedItem& item)
{
    constexpr size_t ShownDigits = 4;
    // The end of the id tells apart two items of the same name: "ab12cd34" is shown as #cd34. An
    // id shorter than four characters is shown whole, since the start is then 0.
    const std::string_view id = item.instanceId.View();
    return fmt::format("{} #{}", item.definition->equipmentName,
                       id.empty() ? "未分配" : id.substr(id.size() - std::min(id.size(), ShownDigits)));
}

std::string DescribePlan(const GameManager& run, const SynthesisRecipePtr& recipe)
{
    // Begins with a line break because the text is appended to the result's description. The line
    // naming the two items to be consumed follows only if the run can supply both.
    std::string text = '\n' + BuildSynthesisPlanHint(recipe, run.ItemInventory(), run.SynthesisRecipes());
    if (const std::optional<SynthesisMaterials> materials = run.TryGetSynthesisMaterials(recipe))
        text +=
            fmt::format("\n消耗：{} ＋ {}", DescribeMaterial(*materials->first), DescribeMaterial(*materials->second));
    return text;
}

std::string SellLabel(const GameManager& run, const EquippedItemPtr& item)
{
    return fmt::format("出售 {}", run.GetSellValue(item));
}

} // namespace

EquipmentOverlay::EquipmentOverlay(const HudContext& hud, std::function<void()> requestRebuild)
    : context(hud), rebuildSoon(std::move(requestRebuild)), overlay(CreateOverlay(*hud.safeArea, "EquipmentOverlay"))
{
    const HudWidgetKit& kit = hud.kit;
    WidgetRect& panel = kit.CreateFramedPanel(*overlay, "EquipmentPanel", Pinned(Anchor::Center, {}, {780, 720}));
    kit.CreateText(panel, "Title", "装备、背包与合成", {36, InkGreen}, Pinned(Anchor::Top, {0, -12}, {520, 50}));
    kit.CreateButton(panel, "Close", "关闭", Pinned(Anchor::TopRight, {-18, -14}, {120, 46}),
                     hud.Command(&GameManager::CloseEquipment));
    // RebuildContent empties this rectangle only, so the title and the close button, which belong
    // to the panel, outlast every rebuild.
    content = CreateScrollContent(panel, "EquipmentScroll", Stretched(22, 22, 18, 74));
    SetShown(*overlay, false);
}

Signature EquipmentOverlay::ComputeSignature(const GameManager& run)
{
    const HeroUnit* hero = run.SelectedHero();
    Signature signature;
    signature.Fold(run.Gold()).Fold(hero != nullptr ? hero->Id() : 0);
    if (hero != nullptr)
        FoldItems(signature, hero->equipment);
    // The size goes in between the two lists to mark where one ends. Without it, wearing A with B
    // in the inventory would fold the same items as wearing nothing with A and B stored; with it
    // the sequences are A, 1, B and 2, A, B.
    FoldItems(signature.Fold(run.ItemInventory().size()), run.ItemInventory());
    return signature;
}

void EquipmentOverlay::RebuildContent(const GameManager& run)
{
    ClearChildren(*content);
    // A hero without a definition counts as none selected, since the heading of the worn items
    // reads its name.
    if (const HeroUnit* hero = run.SelectedHero(); hero != nullptr && hero->def)
        AddWornItems(run, *hero);
    else
        EquipmentRows{context.kit, *content}.AddInfoRow("公共背包可独立使用；选择地图上的英雄后可为其装备物品。",
                                                        Outline);
    AddInventory(run);
    AddRecipes(run);
}

void EquipmentOverlay::AddWornItems(const GameManager& run, const HeroUnit& hero)
{
    const EquipmentRows rows{context.kit, *content};
    rows.AddSectionLabel(
        fmt::format("{} · 已装备 {}/{}", hero.def->heroName, hero.equipment.size(), hero.maxEquipmentSlots));
    if (hero.equipment.empty())
        rows.AddInfoRow("没有已装备物品。", Disabled);
    for (const EquippedItemPtr& item : hero.equipment)
    {
        if (!item || !item->definition)
            continue;
        rows.AddItemActionRow(item, {{"卸下", OnItem(&GameManager::UnequipItem, item)},
                                     {"详情", ToggleDetails(item)},
                                     {SellLabel(run, item), OnItem(&GameManager::SellEquippedItem, item)}});
        AddExpandedDetails(item);
    }
}

void EquipmentOverlay::AddInventory(const GameManager& run)
{
    const EquipmentRows rows{context.kit, *content};
    const HeroUnit* hero = run.SelectedHero();
    rows.AddSectionLabel("公共背包");
    if (run.ItemInventory().empty())
        rows.AddInfoRow("背包为空。", Disabled);
    for (const EquippedItemPtr& item : run.ItemInventory())
    {
        if (!item || !item->definition)
            continue;
        // Without a hero there is no refusal either, so the button below also has to test for the
        // hero, or it would be enabled with nobody to equip.
        const auto refusal = hero != nullptr ? hero->GetEquipRejectionReason(item->definition) : std::nullopt;
        rows.AddItemActionRow(item,
                              {{"装备", OnItem(&GameManager::EquipFromInventory, item), hero != nullptr && !refusal},
                               {"详情", ToggleDetails(item)},
                               {SellLabel(run, item), OnItem(&GameManager::SellEquippedItem, item)}});
        if (refusal)
            rows.AddInfoRow(*refusal, DangerRed);
        AddExpandedDetails(item);
    }
}

void EquipmentOverlay::AddRecipes(const GameManager& run)
{
    const EquipmentRows rows{context.kit, *content};
    rows.AddSectionLabel("装备合成 · 普通免费，神器收制作费");
    rows.AddInfoRow("两基础 → 常规，两常规 → 神器；材料只取公共背包。", Outline);
    rows.AddInfoRow("消耗两件独立物品；神器成品从 0 XP 开始。", Outline);
    rows.AddInfoRow("原被动不继承；已付金币保留，历史击杀不补算。", Outline);
    if (run.SynthesisRecipes().empty())
        rows.AddInfoRow("当前没有可用的合成配方。", Disabled);
    for (const SynthesisRecipePtr& recipe : run.SynthesisRecipes())
    {
        // The preview and the row read the result and both materials without further checks.
        if (!recipe || !recipe->result || !recipe->firstMaterial || !recipe->secondMaterial)
            continue;
        const EquippedItemPtr preview = CreatePreviewItem(recipe->result);
        rows.AddSynthesisRecipeRow(run, recipe,
                                   {.toggleDetails = ToggleDetails(preview),
                                    .quickBuy = OnRecipe(&GameManager::TryQuickBuyRecipeMaterials, recipe),
                                    .synthesize = OnRecipe(&GameManager::SynthesizeEquipment, recipe)});
        // AddExpandedDetails makes this test too, but only after its arguments are evaluated.
        // Testing here spares the plan's search for every recipe that is folded.
        if (IsExpanded(*preview))
            AddExpandedDetails(preview, DescribePlan(run, recipe));
    }
}

void EquipmentOverlay::AddExpandedDetails(const EquippedItemPtr& item, std::string_view addendum) const
{
    if (IsExpanded(*item))
        EquipmentRows{context.kit, *content}.AddDetails(ArtifactEquipmentRules::GetDescription(item).append(addendum));
}

bool EquipmentOverlay::IsExpanded(const EquippedItem& item) const
{
    // An empty expandedDetails means that nothing is open, so an item without an id would match it
    // if the first test were missing.
    return !item.instanceId.IsEmpty() && item.instanceId == expandedDetails;
}

ClickAction EquipmentOverlay::OnItem(void (GameManager::*command)(EquippedItemPtr), const EquippedItemPtr& item) const
{
    return context.Command([command, item](GameManager& run) { (run.*command)(item); });
}

ClickAction EquipmentOverlay::OnRecipe(bool (GameManager::*command)(const SynthesisRecipePtr&),
                                       const SynthesisRecipePtr& recipe) const
{
    return context.Command([this, command, recipe](GameManager& run) {
        // A refused command leaves the rows as they are. OnItem's commands return nothing to test,
        // so their effect shows once the signature differs.
        if ((run.*command)(recipe))
            rebuildSoon();
    });
}

ClickAction EquipmentOverlay::ToggleDetails(const EquippedItemPtr& item)
{
    return [this, item] {
        // Has to come before the comparison. With an empty id IsExpanded is false, and
        // expandedDetails would be set to that empty id, so nothing would open.
        EquipmentEconomy::EnsureIdentity(item);
        // A second click on the open item closes it, and a click on another replaces it, which
        // keeps a single id open.
        expandedDetails = IsExpanded(*item) ? InstanceId() : item->instanceId;
        rebuildSoon();
    };
}

} // namespace Keepstone
