/*
 * Produces the widget tree of the panel together with the view that points into it, either by
 * instantiating an authored template or by building the parts in code. The code build adds its
 * sections one after another under a single panel rect and stores in the view the widgets that a
 * refresh writes to. Buttons are made with empty actions, which the caller binds afterwards. The
 * runtime layout is a second pass over a finished panel; it finds most rows by object name, so a
 * name changed in the build must be changed in its table too.
 */
#include "UI/Hud/SelectedHeroPanelBuilder.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Template.h"
#include "Game/Heroes/HeroUnit.h"
#include "UI/Hud/SelectedHeroPanelView.h"
#include "UI/Kit/HudWidgetKit.h"

namespace Keepstone
{
namespace
{

using enum TextAlignment;
using namespace HudPalette;

constexpr std::string_view TemplatePath = "UI/SelectedHeroPanel";
constexpr float PanelWidth = 376.0f;
constexpr int SlotsPerRow = 3;

/// One line that shrinks to fit, and ends in an ellipsis when even that is not enough.
TextLabel& ConfigureBoundedHeroText(TextLabel& text, float minimum, float maximum)
{
    // The maximum is the size to start from; the minimum is the limit handed to the shrinking.
    text.style.fontSize = maximum;
    text.style.wordWrap = false;
    text.style.overflow = TextOverflow::Ellipsis;
    return ShrinkToFit(text, minimum);
}

/// The cards of this build show icons only. Their texts exist for the refresh to write to.
TextLabel& Hidden(TextLabel& text)
{
    SetShown(text, false);
    return text;
}

// Used for one build and then discarded. The constructor makes the frame and puts the view on it,
// and Build adds the sections. It may be called only once, since a second call would add all
// widgets again.
class CodeBuild
{
public:
    CodeBuild(const HudWidgetKit& widgetKit, WidgetRect& parent)
        : kit(widgetKit),
          panel(kit.CreateFramedPanel(parent, "SelectedHero",
                                      Pinned(Anchor::TopRight, SelectedHeroPanelPosition, {PanelWidth, 750}))),
          view(panel.Object().Add<SelectedHeroPanelView>())
    {
    }

    SelectedHeroPanelView& Build()
    {
        AddHeader();
        AddStats();
        AddPassiveSkill();
        AddActiveSkill();
        AddTooltip();
        AddEquipment();
        AddActions();
        // Must follow all the Add calls: a widget added later would again come after these texts
        // in the sibling order and could be drawn over them.
        for (const auto& text : {view.HeroStatsText, view.EquipmentText, view.UpgradePreviewText})
            text->Object().SetAsLastSibling();
        return view;
    }

private:
    // The parts of one button with a price. The coin stays empty when the kit has no sprite for
    // it, so users of the handle must check it.
    struct PricedButton
    {
        Handle<ButtonWidget> button;
        Handle<TextLabel> label;
        Handle<ImageWidget> coin;
        Handle<TextLabel> price;
    };

    void AddHeader()
    {
        // With a sidebar sprite the band is transparent and only serves to place the title.
        // Without one it is drawn as a green bar.
        const Color banner = kit.Sprites().PanelHeroSidebar ? Color::Clear() : InkGreen;
        WidgetRect& header =
            CreateSolidRect(panel, "Header", banner, Spanning(Anchor::Top, {0, -18}, {-48, 44})).GetRect();
        view.HeroTitleText = ConfigureBoundedHeroText(
            kit.CreateText(header, "HeroTitle", "英雄", {28, Color::White()}, Stretched(44, 8, 2, 2)), 20, 28);

        // The action is empty here, as for the other buttons of this build, and is bound once the
        // view is complete.
        view.CloseButton =
            kit.CreateButton(panel, "CloseSelectedHero", "X", Pinned(Anchor::TopLeft, {28, -20}, {32, 32}), {});
        TextLabel& cross = OutlineText(KeepOnOneLine(LabelOf(*view.CloseButton)));
        cross.style.fontSize = 22.0f;
        cross.SetColor(Paper);
        cross.GetRect().Stretch(3, 3, 1, 1);
    }

    void AddStats()
    {
        view.HeroStatsText = KeepOnOneLine(kit.CreateText(panel, "HeroStats", "", {25, Outline, UpperLeft},
                                                          Spanning(Anchor::Top, {19, -102}, {-100, 126})));
        if (!kit.Theme())
            return;
        // The icons are 30 units apart, one for each of the first three lines of the stats text.
        // The fourth line, mana, has none. Without a theme the text stands alone.
        AddHeroStatIcon("AttackIcon", VelmoorSentrelCoreIcon::Attack, -108);
        AddHeroStatIcon("AttackSpeedIcon", VelmoorSentrelCoreIcon::AttackSpeed, -138);
        AddHeroStatIcon("RangeIcon", VelmoorSentrelCoreIcon::Range, -168);
    }

    void AddHeroStatIcon(std::string name, VelmoorSentrelCoreIcon icon, float y)
    {
        // A missing sprite leaves the icon out altogether, so code that looks it up by name must
        // cope with its absence.
        if (const Asset<Sprite> sprite = kit.CoreIcon(icon))
            CreateImage(panel, std::move(name), sprite, Pinned(Anchor::TopLeft, {26, y}, {30, 30}));
    }

    // The two cards sit at x -62 and 62. With centres 124 apart and a width of 104, a gap of 20
    // remains between them.
    ImageWidget& AddSkillCard(std::string name, float x)
    {
        return kit.CreateCard(panel, std::move(name), Paper.WithAlpha(0.94f),
                              Pinned(Anchor::Top, {x, -250}, {104, 104}));
    }

    // The frame of 96 leaves a margin of 4 on each side of the 104-unit card. The icon is inset by
    // another 4, which makes it 88 wide.
    ImageWidget& AddSkillFrame(WidgetRect& card, std::string name, const Color& plainColor) const
    {
        return CreatePlate(card, std::move(name), kit.Sprites().SlotEquipment, plainColor,
                           Pinned(Anchor::Left, {4, 0}, {96, 96}));
    }

    static ImageWidget& AddSkillIcon(const ImageWidget& frame)
    {
        ImageWidget& icon = CreateImage(frame.GetRect(), "SkillIcon", nullptr, Stretched(4));
        icon.SetPreserveAspect(true);
        return icon;
    }

    void AddPassiveSkill()
    {
        ImageWidget& face = AddSkillCard("PassiveSkillCard", -62);
        WidgetRect& card = face.GetRect();
        // The whole card is the button here, while for the active skill only the frame inside the
        // card is.
        view.PassiveSkillButton = MakeButton(face, {});
        view.PassiveSkillIcon = AddSkillIcon(AddSkillFrame(card, "IconFrame", Sand));
        view.PassiveSkillNameText =
            Hidden(KeepOnOneLine(kit.CreateText(card, "PassiveSkillName", "被动技能", {19, InkGreen, MiddleLeft},
                                                Spanning(Anchor::Top, {86, -9}, {-104, 26}))));
        view.PassiveSkillDescriptionText =
            Hidden(kit.CreateText(card, "PassiveSkillDescription", "", {15, Outline, UpperLeft},
                                  Spanning(Anchor::Top, {86, -35}, {-104, 31})));
    }

    void AddActiveSkill()
    {
        WidgetRect& card = AddSkillCard("ActiveSkillCard", 62).GetRect();
        ImageWidget& frame = AddSkillFrame(card, "ActiveSkillButton", EnamelBlue);
        view.ActiveSkillButton = MakeButton(frame, {});
        view.ActiveSkillButton->tints.highlighted = {1.0f, 0.96f, 0.76f, 1.0f};
        view.ActiveSkillButton->tints.pressed = {0.72f, 0.88f, 1.0f, 1.0f};
        view.ActiveSkillIcon = AddSkillIcon(frame);

        Hidden(OutlineText(kit.CreateText(frame.GetRect(), "SkillBadge", "主动", {13, Paper},
                                          Spanning(Anchor::Bottom, {0, 8}, {-8, 18}))));
        view.ActiveSkillNameText =
            Hidden(KeepOnOneLine(kit.CreateText(card, "ActiveSkillName", "主动技能", {21, InkGreen, MiddleLeft},
                                                Spanning(Anchor::Top, {46, -10}, {-112, 28}))));
        view.ActiveSkillStateText = Hidden(
            KeepOnOneLine(kit.CreateText(card, "ActiveSkillState", "蓝量 0/0 · 点击查看说明",
                                         {17, EnamelBlue, MiddleLeft}, Spanning(Anchor::Top, {46, -39}, {-112, 23}))));

        ImageWidget& track = CreateSolidRect(card, "ManaTrack", {0.12f, 0.2f, 0.17f, 0.72f},
                                             Pinned(Anchor::TopLeft, {96, -68}, {218, 10}));
        // Both anchors lie on the left edge, so the fill has no width until the first refresh
        // moves the right one. The fill is a child of the track and is hidden with it, but the
        // handle must still be set, because the refresh writes to it unchecked.
        view.ActiveManaFill =
            CreateSolidRect(track.GetRect(), "ManaFill", EnamelBlue, {Anchor::BottomLeft, Anchor::TopLeft});
        SetShown(track, false);
    }

    void AddTooltip()
    {
        // The tooltip's top right corner is tied to the panel's top left corner, 14 units further
        // left, so it opens beside the panel and covers none of it.
        WidgetRect& tooltip = kit.CreateFramedPanel(
            panel, "ActiveSkillTooltip", {Anchor::TopLeft, Anchor::TopLeft, Anchor::TopRight, {-14, -310}, {390, 176}});
        view.SkillTooltip = tooltip;
        view.SkillTooltipTitleText = KeepOnOneLine(kit.CreateText(
            tooltip, "Title", "主动技能", {25, InkGreen, MiddleLeft}, Spanning(Anchor::Top, {0, -18}, {-52, 34})));
        view.SkillTooltipDescriptionText = kit.CreateText(tooltip, "Description", "", {19, Outline, UpperLeft},
                                                          Spanning(Anchor::Top, {0, -56}, {-52, 72}));
        view.SkillTooltipDescriptionText->style.lineSpacing = 2.0f;
        // The hint is fixed text, so no handle to it is kept in the view.
        KeepOnOneLine(kit.CreateText(tooltip, "Hint", "再次点击技能图标收起", {15, Disabled, MiddleRight},
                                     Spanning(Anchor::Bottom, {0, 31}, {-68, 20})));
    }

    void AddEquipment()
    {
        view.EquipmentText = kit.CreateText(panel, "HeroEquipment", "", {23, InkGreen, UpperLeft},
                                            Spanning(Anchor::Top, {0, -380}, {-64, 30}));
        for (int index = 0; index < HeroUnit::DefaultEquipmentSlots; ++index)
        {
            // Column and row of the slot, counted from the top left. Index 4 gives column 1 and
            // row 1, which places it at -94 + 94 = 0 and -422 - 90 = -512. Its object name counts
            // from one, so it is EquipmentSlot_5.
            const Vec2 cell = Vec2i(index % SlotsPerRow, index / SlotsPerRow);
            ImageWidget& slot = CreatePlate(panel, fmt::format("EquipmentSlot_{}", index + 1),
                                            kit.Sprites().SlotEquipment, Paper.WithAlpha(0.82f),
                                            Pinned(Anchor::Top, Vec2(-94, -422) + cell * Vec2(94, -90), {76, 76}));
            ButtonWidget& button = MakeButton(slot, {});
            button.tints.highlighted = {1.0f, 0.96f, 0.78f, 1.0f};
            button.tints.pressed = {0.82f, 0.9f, 0.76f, 1.0f};
            button.tints.disabled = {0.7f, 0.7f, 0.66f, 1.0f};
            // A button and a label are appended in each pass, so one index means the same slot in
            // both lists. The click handlers and the item display rely on that.
            view.EquipmentSlotButtons.emplace_back(button);

            TextLabel& label = kit.CreateText(slot.GetRect(), "Label", "空", {15, Disabled}, Stretched(9));
            // Slot texts may wrap, so wrapping is switched on again after the shared setup has
            // switched it off.
            ConfigureBoundedHeroText(label, 12, 15).style.wordWrap = true;
            view.EquipmentSlotLabels.emplace_back(label);
        }
    }

    void AddActions()
    {
        // The buttons below start at 24 and are 72 high, so they end at 96 and the preview at 100
        // clears them by 4.
        view.UpgradePreviewText =
            kit.CreateText(panel, "UpgradePreview", "", {24, InkGreen}, Pinned(Anchor::Bottom, {0, 100}, {310, 38}));

        // At x -88 and 88 with a width of 160, the two buttons leave a gap of 16 between them.
        const PricedButton upgrade = AddPricedButton("UpgradeButton", "升级", "Cost", -88);
        view.UpgradeButton = upgrade.button;
        view.UpgradeButtonText = upgrade.label;
        view.UpgradeCoinIcon = upgrade.coin;
        view.UpgradeCostText = upgrade.price;

        const PricedButton sell = AddPricedButton("SellButton", "出售", "Value", 88);
        view.SellButton = sell.button;
        view.SellButtonText = sell.label;
        view.SellCoinIcon = sell.coin;
        view.SellValueText = sell.price;
    }

    PricedButton AddPricedButton(std::string name, std::string_view label, std::string priceName, float x)
    {
        PricedButton parts;
        parts.button = kit.CreateButton(panel, std::move(name), label, Pinned(Anchor::Bottom, {x, 24}, {160, 72}), {});
        WidgetRect& body = parts.button->GetRect();
        parts.label = ConfigureBoundedHeroText(LabelOf(body), 18, 22);
        // The label sits 10 above the centre and the coin and price 12 below it, which gives two
        // lines on one button.
        parts.label->GetRect().Pin(Anchor::Center, {0, 10}, {104, 28});
        if (const Asset<Sprite> coin = kit.CoreIcon(VelmoorSentrelCoreIcon::Coin))
            parts.coin = CreateImage(body, "Coin", coin, Pinned(Anchor::Center, {-24, -12}, {16, 16}));
        parts.price = ConfigureBoundedHeroText(kit.CreateText(body, std::move(priceName), "0", {18, Color::White()},
                                                              Pinned(Anchor::Center, {16, -12}, {56, 26})),
                                               16, 18);
        return parts;
    }

    // Members are initialised in this order, whatever the constructor lists. The panel is made by
    // the kit and the view is added to the panel's object, so moving a later member forward would
    // use a reference that is not bound yet.
    const HudWidgetKit& kit;
    WidgetRect& panel;
    SelectedHeroPanelView& view;
};

// Null both when there is no such child and when the child has no rect, so a caller needs a single
// check.
WidgetRect* FindChildRect(const WidgetRect& parent, std::string_view name)
{
    const SceneObject* child = parent.Object().FindChild(name);
    return child != nullptr ? child->Get<WidgetRect>() : nullptr;
}

} // namespace

SelectedHeroPanelView& BuildSelectedHeroPanel(const HudWidgetKit& kit, WidgetRect& parent)
{
    const Asset<Template> authored = LoadAsset<Template>(TemplatePath);
    if (!authored || authored->Get<SelectedHeroPanelView>() == nullptr)
        return CodeBuild(kit, parent).Build();

    // Checked on the template before anything is instantiated, so a failure throws without leaving
    // half a panel in the scene.
    authored->Get<SelectedHeroPanelView>()->Validate();
    SceneObject& panel = Instantiate(*authored, &parent.Object());
    // Gives the root the same name as in the code build, so lookups by name need not know which
    // build was used.
    panel.SetName("SelectedHero");
    Log::Info("[KPX] SelectedHero UI loaded from prefab.");
    return *panel.Get<SelectedHeroPanelView>();
}

void ApplyRuntimeSelectedHeroLayout(const SelectedHeroPanelView& view)
{
    // Distances from the panel's top edge down to each row. They are negated when applied, because
    // y grows upwards. The horizontal position stays as built, and a name that is not found is
    // skipped, such as the stat icons of a panel built without a theme.
    static constexpr std::pair<std::string_view, float> Tops[]{
        {"HeroStats", 84},         {"AttackIcon", 90},       {"AttackSpeedIcon", 120},    {"RangeIcon", 150},
        {"PassiveSkillCard", 216}, {"ActiveSkillCard", 216}, {"ActiveSkillTooltip", 216}, {"HeroEquipment", 324},
        {"EquipmentSlot_1", 360},  {"EquipmentSlot_2", 360}, {"EquipmentSlot_3", 360},    {"EquipmentSlot_4", 442},
        {"EquipmentSlot_5", 442},  {"EquipmentSlot_6", 442},
    };
    constexpr float ActionsBottom = 12.0f;

    WidgetRect& panel = view.GetRect();
    // The top right corner and the width stay, and the height goes from the 750 of the code build
    // to 640.
    panel.Pin(Anchor::TopRight, SelectedHeroPanelPosition, {PanelWidth, 640});
    for (const auto& [name, top] : Tops)
    {
        if (WidgetRect* child = FindChildRect(panel, name))
            child->anchoredPosition.y = -top;
    }

    // The second slot row ends at 442 + 76 = 518 from the top. With 30 high at 88 from the bottom,
    // the preview starts at 640 - 88 - 30 = 522, just below that row. The buttons at 12 end at 84,
    // again 4 short of the preview.
    WidgetRect& preview = view.UpgradePreviewText->GetRect();
    preview.sizeDelta.y = 30.0f;
    preview.anchoredPosition.y = 88.0f;

    // A panel may group its two buttons under one parent, and then moving the parent is enough.
    // The code build has no such parent, so there each button is moved by itself.
    if (WidgetRect* actions = FindChildRect(panel, "BottomActions"))
        actions->anchoredPosition.y = ActionsBottom;
    else
    {
        view.UpgradeButton->GetRect().anchoredPosition.y = ActionsBottom;
        view.SellButton->GetRect().anchoredPosition.y = ActionsBottom;
    }
}

} // namespace Keepstone
