/*
 * Loads records, templates, pictures, sounds and fonts from good and faulty files, and checks both
 * the result and what is logged. Tests put documents over the real files or remove them, then load
 * through LoadAsset as the game does. Loaded assets and failures are remembered, so a test that
 * changes a file under the same path must call ForgetAll before loading it again. Errors are
 * announced with ExpectError, while warnings are counted in the log.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Engine/Sound/SoundClip.h"
#include "Engine/Text/Font.h"
#include "Support/EngineTest.h"

namespace Keepstone
{
namespace
{

struct Sample
{
    // The defaults are neither zero nor empty for the numbers, so a field that was wrongly reset
    // shows up.
    int count = 4;
    float rate = 0.5f;
    std::vector<std::string> names;
    bool nullCount = false; ///< Told apart from an absent key only by asking.

    void Describe(Fields& fields)
    {
        fields("count", count);
        fields("rate", rate);
        fields("names", names);
        // IsNull tells a key set to null from one that is absent, while the value keeps its
        // default in both cases. An earlier true is kept if Describe runs again.
        nullCount = nullCount || fields.IsNull("count");
    }
};

using ResourcesTest = EngineTest;

TEST(RecordReaderTest, AbsentNullAndUnknownKeysLeaveTheDefaults)
{
    // The text starts with a UTF-8 byte order mark, which the reader has to skip.
    const auto sample = ParseRecord<Sample>("\xEF\xBB\xBF"
                                            R"({"count": null, "other": [1], "names": ["a"]})");
    EXPECT_EQ(sample.count, 4);
    EXPECT_EQ(sample.rate, 0.5f);
    EXPECT_EQ(sample.names, std::vector<std::string>{"a"});
    EXPECT_TRUE(sample.nullCount);
    EXPECT_FALSE(ParseRecord<Sample>(R"({"rate": null})").nullCount);
    EXPECT_FALSE(ParseRecord<Sample>(R"({"count": 2})").nullCount);
}

TEST(RecordReaderTest, RefusesWhatDoesNotFit)
{
    // The 500 nested lists sit under an unknown key, whose value is otherwise ignored, so the
    // depth limit holds for skipped values too.
    const std::string deep = R"({"other": )" + std::string(500, '[') + std::string(500, ']') + '}';
    // Nothing is converted to make it fit: 3e9 is beyond an int, 1.5 has a fraction, "1" is text,
    // and 1e39 is beyond a float's limit of about 3.4e38.
    for (const char* text : {"", "{", "[]", R"({"count": 3e9})", R"({"count": 1.5})", R"({"count": "1"})",
                             R"({"rate": 1e39})", R"({"names": [1]})", deep.c_str()})
        EXPECT_FALSE(TryParseRecord<Sample>(text)) << text;
}

TEST_F(ResourcesTest, IncludesTakeParametersRepeatAndMergeOverrides)
{
    // The order of 1 is used when an include gives none. ${n} is filled in within a text, while
    // "$order" stands for the whole value and stays a number.
    files.Put("Parts.json", R"({"definitions": {"Card": {"parameters": {"order": 1}, "name": "Card${n}",
        "components": {"SpriteRenderer": {"sortingOrder": "$order", "flipX": true}},
        "children": [{"name": "Label"}, {"name": "Icon"}]}}})");
    // "each" makes one card per entry, so Card0 keeps order 1 and Card1 gets 9. CardX adds flipY
    // without losing flipX. Its children are matched by name: Icon is changed in place and Extra
    // is added, which makes three with Label.
    files.Put("Deck.json", R"({"children": [
        {"include": "Parts#Card", "each": [{"n": 0}, {"n": 1, "order": 9}]},
        {"include": "Parts#Card", "with": {"n": "X"}, "components": {"SpriteRenderer": {"flipY": true}},
         "children": [{"name": "Icon", "active": false}, {"name": "Extra"}]}]})");

    const SceneObject& deck = LoadAsset<Template>("Deck")->Root();
    EXPECT_EQ(deck.FindChild("Card0")->Get<SpriteRenderer>()->sortingOrder, 1);
    EXPECT_EQ(deck.FindChild("Card1")->Get<SpriteRenderer>()->sortingOrder, 9);
    const SceneObject& overridden = *deck.FindChild("CardX");
    EXPECT_TRUE(overridden.Get<SpriteRenderer>()->flipX && overridden.Get<SpriteRenderer>()->flipY);
    EXPECT_EQ(overridden.ChildCount(), 3);
    EXPECT_FALSE(overridden.FindChild("Icon")->IsActiveSelf());
}

TEST_F(ResourcesTest, FaultyDocumentGivesOneErrorWithItsFileAndPlace)
{
    // The complaint is the part of the message that tells the place or the cause. A place counts
    // list items from 0, so /children[1] is the second child. The Loop document includes itself,
    // so expanding it has to be stopped by a limit.
    const struct
    {
        std::string name, text, complaint;
    } cases[] = {
        {"Syntax", "{\n\"name\": }", "line 2"},
        {"Empty", " \n", "the document is empty"},
        {"Type", R"({"children": [{}, {"position": "here"}]})", "at /children[1]/position: expected a list"},
        {"Unknown", R"({"components": {"Teapot": {}}})", "at /components/Teapot: there is no such component"},
        {"Loop", R"({"children": [{"include": "Loop"}]})", "expands without end"},
        {"Lost", R"({"include": "Elsewhere"})", "include \"Elsewhere\": not found"},
    };
    for (const auto& [name, text, complaint] : cases)
    {
        files.Put(name + ".json", text);
        log.ExpectError(complaint);
        EXPECT_FALSE(LoadAsset<Template>(name));
        // The second load fails again without a second report, as the count of one below shows.
        EXPECT_FALSE(LoadAsset<Template>(name));
        EXPECT_EQ(log.Count(name + ".json: "), 1u) << name;
    }
}

TEST_F(ResourcesTest, DocumentNamingAMissingAssetIsWarnedOfOncePerPath)
{
    // Both documents name the same missing sprite, so only the first to load brings a warning, and
    // the place given is the one in that document.
    files.Put("Spark.json", R"({"components": {"SpriteRenderer": {"sprite": "VFX/Shapes/bursst"}}})");
    files.Put("Ember.json", R"({"children": [{"components": {"SpriteRenderer": {"sprite": "VFX/Shapes/bursst"}}},
        {"components": {"SpriteRenderer": {"sprite": ""}}}]})");

    // A missing sprite leaves the field empty but does not make the document fail.
    EXPECT_FALSE(LoadAsset<Template>("Spark")->Root().Get<SpriteRenderer>()->sprite);
    EXPECT_TRUE(LoadAsset<Template>("Ember"));
    const auto warnings = log.Matching("[Resources] \"VFX/Shapes/bursst\" is missing");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("named at /components/SpriteRenderer/sprite"), std::string::npos) << warnings[0];
    EXPECT_EQ(log.Count("[Resources]"), 1u) << "an empty path names nothing";
}

TEST_F(ResourcesTest, MaterialNamingAMissingShaderIsWarnedOfAndDrawsAsASprite)
{
    files.Put("Shaded.json", R"({"components": {"SpriteRenderer": {"material": {"shader": "Effects/Nowhere"}}}})");
    const Renderer& renderer = *LoadAsset<Template>("Shaded")->Root().Get<SpriteRenderer>();
    // The material itself is still made, only without a shader. The warning shows that shader
    // names are looked up under Shaders/.
    ASSERT_TRUE(renderer.material);
    EXPECT_FALSE(renderer.material->shader);
    EXPECT_EQ(log.Count("[Resources] \"Shaders/Effects/Nowhere\" is missing; it is named at"), 1u);
}

TEST_F(ResourcesTest, DamagedPageIsReportedAndItsPicturesAreMissing)
{
    // The real page is read before it is replaced, so that the first case can cut a valid picture
    // in half.
    const std::string page = *files.Read("Atlases/Ui0.png");
    const struct
    {
        std::string bytes, complaint;
    } cases[] = {
        {page.substr(0, page.size() / 2), "Atlases/Ui0.png: the picture is cut short"},
        {"", "Atlases/Ui0.png: the picture is empty"},
        {"GIF89a", "Atlases/Ui0.png: the picture is not a readable PNG"},
    };
    for (const auto& [bytes, complaint] : cases)
    {
        files.Put("Atlases/Ui0.png", bytes);
        // Without this the result of the previous case would be returned and the new bytes never
        // read.
        Resources::Get().ForgetAll();
        log.ExpectError(complaint);
        EXPECT_FALSE(LoadAsset<Sprite>("UI/EquipmentIcons/dagger")) << complaint;
        EXPECT_EQ(log.Count(complaint), 1u);
    }
}

TEST_F(ResourcesTest, CutSoundIsReportedWhereverItIsCut)
{
    const std::string music = *files.Read("Audio/Velmoor/menu.sound");
    // The cuts take one byte off the end, half of the file, and all but the first 100 bytes. Each
    // must give the same complaint, hence the count of 3.
    for (const size_t length : {music.size() - 1, music.size() / 2, size_t{100}})
    {
        files.Put("Audio/Cut.sound", music.substr(0, length));
        Resources::Get().ForgetAll();
        EXPECT_FALSE(LoadAsset<SoundClip>("Audio/Cut")) << length;
    }
    EXPECT_EQ(log.Count("Audio/Cut.sound: the sound is cut short"), 3u);
    log.ExpectError("the sound is cut short");
    // The uncut sound loads, so the failures above come from the cuts and not from the format.
    EXPECT_TRUE(LoadAsset<SoundClip>("Audio/Velmoor/menu"));
}

TEST_F(ResourcesTest, MissingPageIsReportedByEachPictureAndFontOnIt)
{
    // The picture and the font have their own description files, which are still there. Each error
    // therefore names the description and the page it lacks.
    files.Remove("Atlases/Ui0.png");
    files.Remove("Fonts/NotoSansSC.png");
    log.ExpectError("UI/EquipmentIcons/dagger.picture: its page Atlases/Ui0.png is missing");
    log.ExpectError("Fonts/NotoSansSC.font: its page Fonts/NotoSansSC.png is missing");
    EXPECT_FALSE(LoadAsset<Sprite>("UI/EquipmentIcons/dagger"));
    EXPECT_FALSE(LoadAsset<Font>("Fonts/NotoSansSC"));
}

TEST_F(ResourcesTest, PathCannotLeaveTheFolder)
{
    // Proves that the file is there to be read, so the refusals below do not come from its
    // absence. The second path goes into a folder first and then climbs out past the root.
    ASSERT_TRUE(files.Read("../compile_commands.json"));
    for (const char* path : {"../compile_commands", "Art/../../compile_commands", ""})
        EXPECT_FALSE(Resources::Get().LoadText(path)) << path;
}

} // namespace
} // namespace Keepstone
