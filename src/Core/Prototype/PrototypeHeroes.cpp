/*
 * Holds the built-in heroes as one constant table and serves two requests from it: a name to
 * display, or a whole hero record. Both go through FindHero, which returns a pointer into the
 * table or null. The name is handed out as a view of the table's own text, whereas the record is
 * copied, so a caller may change its hero without touching the table or heroes made before. A type
 * without a row is not an error on either path: both fall back to UnknownHeroName.
 */
#include "Core/Prototype/PrototypeDatabase.h"

#include <algorithm>

namespace Keepstone::PrototypeDatabase
{
namespace
{

// Used by both public functions, so an unknown type shows the same name whether it is asked for
// directly or read from a created hero. A literal lives as long as the program, so views of it
// stay valid.
constexpr std::string_view UnknownHeroName = "英雄";

// Null means that the table has no row for the type, and each caller tests for it. The pointer
// refers to a static object: nobody has to free it, and it stays valid until the program ends.
const HeroDefinition* FindHero(HeroType type)
{
    // Built on the first call and shared by all later ones. Fields that a row leaves out keep the
    // defaults of their structs; only PhantomArcher sets the sprite fields, for example. The
    // descriptions are plain text that repeats some of the numbers, and nothing derives one from
    // the other, so both must be changed together. PhantomArcher's active skill says 120% and 4
    // seconds beside damageMultiplier 1.2 and duration 4; Earthshaker's says 6 slashes in 1.2
    // seconds at 100% beside targetCount 6, duration 1.2 and damageMultiplier 1.
    static const HeroDefinition Heroes[] = {
        {
            .heroName = "幻影射手",
            .heroType = HeroType::PhantomArcher,
            .description = "多弹道覆盖；满蓝释放幻影风暴。",
            .color = {0.6f, 1.0f, 0.6f, 1.0f},
            .baseStats = {.damage = 12.0f, .attackInterval = 1.0f, .range = 5.0f, .splitCount = 2},
            .passiveKind = HeroPassiveKind::MultiProjectile,
            .passiveSkill = {.skillName = "幻影箭", .description = "普攻生成多支独立弹道。"},
            .activeKind = HeroActiveKind::PhantomStorm,
            .activeSkill = {.skillName = "幻影箭雨",
                            .description = "向目标区域降下4轮箭雨，每轮造成120%攻击力的范围伤害，持续4秒。",
                            .damageMultiplier = 1.2f,
                            .radius = 5.0f,
                            .targetCount = 6,
                            .duration = 4.0f},
            .useCustomAnimation = true,
            .idleSpritePrefix = "MedusaAnim/medusa_idle_",
            .attackSpritePrefix = "MedusaAnim/medusa_attack_",
            .idleFrameCount = 9,
            .attackFrameCount = 17,
            .attackEffectFrame = 12,
        },
        {
            .heroName = "弹射射手",
            .heroType = HeroType::RicochetArcher,
            .description = "连续弹射；敌人越密集越容易打满伤害。",
            .color = {0.45f, 0.9f, 0.7f, 1.0f},
            .baseStats = {.damage = 11.0f, .attackInterval = 0.95f, .range = 5.0f},
            .passiveKind = HeroPassiveKind::ChainAttack,
            .passiveSkill = {.skillName = "弹射", .description = "普攻命中后继续寻找附近目标。"},
            .activeKind = HeroActiveKind::RicochetStorm,
            .activeSkill = {.skillName = "弹射风暴",
                            .description = "在合法目标之间进行强化弹射。",
                            .damageMultiplier = 1.1f,
                            .radius = 3.5f,
                            .targetCount = 7,
                            .duration = 0.0f},
        },
        {
            .heroName = "薇拉",
            .heroType = HeroType::Vera,
            .description = "高暴击远程炮手；擅长沿直线贯穿多个目标。",
            .color = {1.0f, 0.85f, 0.35f, 1.0f},
            .baseStats = {.damage = 18.0f, .attackInterval = 1.25f, .range = 6.2f},
            .passiveKind = HeroPassiveKind::CriticalStrike,
            .passiveSkill = {.skillName = "会心", .description = "普攻有较高概率造成暴击。"},
            .activeKind = HeroActiveKind::PiercingSnipe,
            .activeSkill = {.skillName = "贯穿狙击",
                            .description = "向目标方向发射贯穿弹，对直线路径上的敌人造成高额伤害。",
                            .damageMultiplier = 3.0f,
                            .radius = 0.8f,
                            .targetCount = 1,
                            .duration = 0.0f},
        },
        {
            .heroName = "剑圣",
            .heroType = HeroType::SwordSaint,
            .description = "周期释放范围剑气；满蓝发动剑刃风暴。",
            .color = {0.55f, 0.75f, 1.0f, 1.0f},
            .baseStats = {.damage = 20.0f, .attackInterval = 1.05f, .range = 5.5f, .shockwaveInterval = 4},
            .passiveKind = HeroPassiveKind::SwordWave,
            .passiveSkill = {.skillName = "剑气", .description = "每第若干次普攻释放范围剑气。"},
            .activeKind = HeroActiveKind::BladeStorm,
            .activeSkill = {.skillName = "剑刃风暴",
                            .description = "持续3秒，对自身周围敌人造成3次范围斩击。",
                            .damageMultiplier = 1.8f,
                            .radius = 4.0f,
                            .targetCount = 99,
                            .duration = 3.0f},
        },
        {
            .heroName = "剑魂",
            .heroType = HeroType::SwordSoul,
            .description = "以主目标为突破口进行近战溅射。",
            .color = {0.65f, 0.55f, 1.0f, 1.0f},
            .baseStats = {.damage = 24.0f,
                          .attackInterval = 1.2f,
                          .range = 5.2f,
                          .aoeRadius = 1.8f,
                          .aoeDamageMultiplier = 0.45f},
            .passiveKind = HeroPassiveKind::MeleeSplash,
            .passiveSkill = {.skillName = "剑气溅射", .description = "直击后按实际伤害对附近敌人溅射。"},
            .activeKind = HeroActiveKind::SwordSoulAwakening,
            .activeSkill = {.skillName = "剑魂觉醒",
                            .description = "暂时强化攻击、攻速与溅射。",
                            .damageMultiplier = 1.0f,
                            .radius = 0.0f,
                            .targetCount = 0,
                            .duration = 5.0f},
        },
        {
            .heroName = "流光骑士",
            .heroType = HeroType::Earthshaker,
            .description = "普攻追加追光剑；满蓝连续斩击，目标死亡后追斩下一个敌人。",
            .color = {0.85f, 0.9f, 1.0f, 1.0f},
            .baseStats = {.damage = 24.0f, .attackInterval = 1.25f, .range = 5.8f},
            .passiveKind = HeroPassiveKind::LightChase,
            .passiveSkill = {.skillName = "追光剑",
                             .description =
                                 "普攻命中0.2秒后追加30%攻击力的剑光；原目标死亡或离开射程则转向射程内其他敌人。"
                                 "剑光不回蓝，也不重复触发普攻装备效果。",
                             .damageMultiplier = 0.3f,
                             .duration = 0.2f},
            .activeKind = HeroActiveKind::FlowingSlash,
            .activeSkill = {.skillName = "流光连斩",
                            .description =
                                "满8蓝后原地连续斩击6次，持续1.2秒，每刀造成100%攻击力的技能伤害（随技能档位成长）。"
                                "第2、4、6刀命中时，按装备原有概率与觉醒条件判定攻击特效；本次生成的符文用于下次技能。"
                                "目标死亡或离开射程后换敌，无合法目标则结束。"
                                "期间暂停普攻，斩击不回蓝、不触发追光剑或固定普攻附伤，装备效果不递归触发。",
                            .damageMultiplier = 1.0f,
                            .radius = 0.0f,
                            .targetCount = 6,
                            .duration = 1.2f},
        },
        {
            .heroName = "火法师",
            .heroType = HeroType::FireMage,
            .description = "叠加灼烧；满蓝释放大范围烈焰风暴。",
            .color = {1.0f, 0.5f, 0.2f, 1.0f},
            .baseStats = {.damage = 10.0f,
                          .attackInterval = 0.9f,
                          .range = 4.5f,
                          .splitCount = 1,
                          .burnDamagePerSecond = 3.0f,
                          .burnDuration = 3.0f},
            .passiveKind = HeroPassiveKind::Burning,
            .passiveSkill = {.skillName = "烈焰", .description = "普攻附加可刷新的灼烧。"},
            .activeKind = HeroActiveKind::FlameStorm,
            .activeSkill = {.skillName = "烈焰风暴",
                            .description = "范围爆炸并施加高额灼烧。",
                            .damageMultiplier = 1.5f,
                            .radius = 4.5f,
                            .targetCount = 99,
                            .duration = 4.0f},
        },
        {
            .heroName = "冰法师",
            .heroType = HeroType::IceMage,
            .description = "叠加寒冷并冻结；满蓝释放冰霜新星。",
            .color = {0.45f, 0.8f, 1.0f, 1.0f},
            .baseStats = {.damage = 12.0f, .attackInterval = 1.0f, .range = 4.8f},
            .passiveKind = HeroPassiveKind::ColdStack,
            .passiveSkill = {.skillName = "严寒", .description = "普攻叠加寒冷，叠满后冻结。"},
            .activeKind = HeroActiveKind::FrostNova,
            .activeSkill = {.skillName = "冰霜新星",
                            .description = "冻结范围内的敌人。",
                            .damageMultiplier = 1.2f,
                            .radius = 4.2f,
                            .targetCount = 99,
                            .duration = 1.6f},
        },
        {
            .heroName = "雷法师",
            .heroType = HeroType::ThunderMage,
            .description = "静电标记与连锁雷击；擅长触发型范围输出。",
            .color = {0.75f, 0.65f, 1.0f, 1.0f},
            .baseStats = {.damage = 11.0f, .attackInterval = 0.85f, .range = 4.8f},
            .passiveKind = HeroPassiveKind::StaticMark,
            .passiveSkill = {.skillName = "静电", .description = "普攻概率附加静电标记。"},
            .activeKind = HeroActiveKind::Thunderfall,
            .activeSkill = {.skillName = "雷霆天降",
                            .description = "多目标落雷并引爆静电标记。",
                            .damageMultiplier = 1.4f,
                            .radius = 5.0f,
                            .targetCount = 6,
                            .duration = 0.0f},
        },
    };

    // Compares heroType row by row and stops at the first match, so the order of the rows does not
    // matter as long as each type has one row. A second row for the same type would never be
    // reached.
    const auto* const hero = std::ranges::find(Heroes, type, &HeroDefinition::heroType);
    // A failed search yields the address just past the last row, which is not null and must not be
    // read, so it is turned into null here.
    return hero != std::end(Heroes) ? hero : nullptr;
}

} // namespace

std::string_view GetHeroDisplayName(HeroType type)
{
    const HeroDefinition* hero = FindHero(type);
    // The view points into the static table or at a literal, so it outlives the call. Renaming a
    // hero from CreateHero does not affect it, since that hero is a copy.
    return hero ? hero->heroName : UnknownHeroName;
}

// Never returns null, so an unknown type has to be recognized by its generic name.
HeroDefinitionPtr CreateHero(HeroType type)
{
    // Copies the whole row, stats and skills included, into a new object.
    if (const HeroDefinition* hero = FindHero(type))
        return std::make_shared<HeroDefinition>(*hero);
    // The requested type is kept, so the record still reports what was asked for; only name and
    // type are set here. The explicit std::string is needed because a string_view does not convert
    // to one by itself.
    return std::make_shared<HeroDefinition>(HeroDefinition{.heroName = std::string(UnknownHeroName), .heroType = type});
}

} // namespace Keepstone::PrototypeDatabase
