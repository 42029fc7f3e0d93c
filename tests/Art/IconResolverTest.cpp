/*
 * Checks that the shipped interface theme is complete and that the icon resolver copes with what
 * is missing. The resolver takes a theme and a hero or an equipment id, gives null when it finds
 * no icon, and remembers what it has already reported, so the tests depend on a cleared cache.
 */
#include "Art/VelmoorSentrelIconResolver.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Text/Font.h"
#include "Support/EngineTest.h"

namespace Keepstone
{
namespace
{

using namespace VelmoorSentrelIconResolver;

class IconResolverTest : public EngineTest
{
protected:
    // Reports are remembered across tests. Without this, an icon reported by an earlier test would
    // stay silent here and the counts of one would fail.
    IconResolverTest() { ClearCache(); }
};

TEST_F(IconResolverTest, ShippedThemeHasAnIconForEverySkillAndCoreKind)
{
    const auto theme = VelmoorSentrelUiTheme::LoadShipped();
    ASSERT_NE(theme, nullptr);
    for (const auto& icons : {theme->Icon, theme->SkillPassive, theme->SkillActive})
        EXPECT_EQ(std::ranges::count(icons, nullptr), 0);

    const HeroDefinitionPtr knight = PrototypeDatabase::CreateHero(HeroType::Earthshaker);
    EXPECT_EQ(ResolvePassiveSkillIcon(theme, knight), LoadAsset<Sprite>("UI/Theme/SkillPassiveSwordWave"));
    EXPECT_EQ(ResolveActiveSkillIcon(theme, knight), LoadAsset<Sprite>("UI/Theme/SkillActiveSwordSoulAwakening"));
    // A number outside the enumeration has to give null and not read outside the icon array.
    EXPECT_EQ(theme->GetCoreIcon(static_cast<VelmoorSentrelCoreIcon>(-1)), nullptr);
}

TEST_F(IconResolverTest, ThemeTellsOfAMissingChineseFont)
{
    files.Remove("Fonts/NotoSansSC.font");
    const auto theme = VelmoorSentrelUiTheme::LoadShipped();
    ASSERT_NE(theme, nullptr);
    // A missing font leaves the theme itself usable; only this member is null.
    EXPECT_EQ(theme->ChineseFont, nullptr);
    EXPECT_EQ(log.Count("The font \"Fonts/NotoSansSC\" is missing; texts fall back to the default font."), 1u);
    // Which has the Chinese that the warning once said it lacked.
    const Asset<Font> fallback = Font::Default();
    ASSERT_NE(fallback, nullptr);
    for (const char32_t character : std::u32string_view(U"第波金币招募"))
        EXPECT_TRUE(fallback->Has(character)) << static_cast<uint32_t>(character);
}

TEST_F(IconResolverTest, EachMissingIconIsReportedOnce)
{
    // The second round repeats the same requests, so a resolver that didn't remember its reports
    // would log two of each.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_EQ(ResolveCoreIcon(nullptr, VelmoorSentrelCoreIcon::Coin), nullptr);
        EXPECT_EQ(ResolvePassiveSkillIcon(nullptr, PrototypeDatabase::CreateHero(HeroType::Earthshaker)), nullptr);
        // With neither theme nor hero there is no skill to name, and no key for this call is among
        // those checked below.
        EXPECT_EQ(ResolveActiveSkillIcon(nullptr, nullptr), nullptr);
        EXPECT_EQ(ResolveEquipmentIcon(""), nullptr);
        EXPECT_EQ(ResolveEquipmentIcon("rubber_duck"), nullptr);
        // Resolves in both rounds without a theme, so equipment icons don't depend on one.
        EXPECT_NE(ResolveEquipmentIcon("iron_sword"), nullptr);
    }
    for (const char* key : {"core/Coin", "skill/passive/LightChase", "equipment/<empty-id>", "equipment/rubber_duck"})
    {
        log.ExpectError(key);
        EXPECT_EQ(log.Count(key), 1u) << key;
    }
}

} // namespace
} // namespace Keepstone
