// A battle with its interface, played through the pointer.
#pragma once

#include "Engine/Widgets/ButtonWidget.h"
#include "Support/BattleTest.h"
#include "driver/OnScreen.h"

namespace Keepstone
{

using namespace OnScreen;

class HudTest : public BattleTest
{
protected:
    static constexpr GameParts WithInterface{.effects = false, .audio = false, .interface = true};

    /// Two of the map's tower slots, clear of every panel.
    static constexpr Vec2 SlotA{-1.0f, 1.0f};
    static constexpr Vec2 SlotB{3.0f, 1.0f};

    GameManager& StartHud()
    {
        GameManager& run = StartOpenField(WithInterface);
        Step(2);
        return run;
    }

    void RemoveRunShop() { files.Remove("UI/VelmoorSentrelShopPages.json"); }

    void RemoveTheme()
    {
        files.Remove("UI/VelmoorSentrelUiTheme.json");
        log.ExpectError("Missing authored icon mapping");
    }

    void UsePhone()
    {
        platform.kind = PlatformKind::OtherMobile;
        platform.touchSupported = true;
        platform.screenSize = {2400, 1080};
    }

    /// By finger on a phone and by mouse elsewhere. Each waits until the lists have caught up.
    void Press(Vec2 point)
    {
        platform.IsMobile() ? Tap(point) : Click(point);
        StepSeconds(SettleSeconds);
    }
    void Press(const WidgetRect& widget) { Press(PointOf(widget)); }
    void Press(std::string_view path) { Press(Get(path)); }
    void Drag(Vec2 from, Vec2 to)
    {
        platform.IsMobile() ? DragFinger(from, to) : DragMouse(from, to);
        StepSeconds(SettleSeconds);
    }

    void Select(HeroUnit& hero)
    {
        Battle().SetSelectedHero(&hero);
        Step();
    }

    static bool IsInteractable(std::string_view path) { return Get(path).Object().Get<ButtonWidget>()->interactable; }

private:
    static constexpr float SettleSeconds = 0.2f;
};

} // namespace Keepstone
