// A battle with the run shop.
#pragma once

#include "Core/Data/EquipmentIds.h"
#include "UI/Hud/HudTest.h"
#include "UI/Kit/VelmoorSentrelRewardedAds.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

#include <gmock/gmock.h>

namespace Keepstone
{

class ShopTest : public HudTest
{
protected:
    /// Holds each ad open until the test ends it.
    struct HeldAds final : IVelmoorSentrelRewardedAdProvider
    {
        void Show(std::string_view name, std::function<void(bool)> completed) override
        {
            placement = name;
            finish = std::move(completed);
        }

        std::string placement;
        std::function<void(bool watched)> finish;
    };

    static VelmoorSentrelRuntimeShop& Shop() { return *World::Get().FindFirst<VelmoorSentrelRuntimeShop>(); }

    /// Lays the members of a JSON object over the shipped page record. Call it before the battle starts.
    void OverridePages(std::string_view members)
    {
        constexpr const char* Record = "UI/VelmoorSentrelShopPages.json";
        files.Put("UI/ShippedPages.json", *files.Read(Record));
        files.Put(Record, fmt::format(R"({{"include": "UI/ShippedPages", {}}})", members));
    }

    static HeldAds& InstallAds()
    {
        const auto ads = std::make_shared<HeldAds>();
        Shop().RewardedAds().Provider = ads;
        return *ads;
    }

    /// Gives the item and waits for its card.
    EquippedItemPtr Stock(std::string_view equipmentId, int artifactExperience = 0)
    {
        EquippedItemPtr item = GiveItem(equipmentId, artifactExperience);
        Shop().RefreshNow();
        Step();
        return item;
    }

    static std::string CardOf(const EquippedItemPtr& item)
    {
        return fmt::format("InventoryItem_{}", item->instanceId.View());
    }

    static std::vector<std::string> InventoryIds()
    {
        std::vector<std::string> ids;
        for (const EquippedItemPtr& item : Battle().ItemInventory())
            ids.push_back(item->definition->equipmentId);
        return ids;
    }
};

} // namespace Keepstone
