/*
 * Checks that templates read from data become objects with the right values, links and error
 * messages. Types describe their fields, and the builder fills them by name, a base's values first
 * and the file's own on top. Good templates come from the fixture folder that SetUp adds as a
 * root, while the faulty ones are parsed from text in the test.
 */
#include "engine/scene/define_component.h"
#include "engine/scene/probe.h"
#include "engine/scene/templates.h"

#include "support/log_capture.h"
#include "support/paths.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Fuel { Oil, Wax };
BOOST_DESCRIBE_ENUM(Fuel, Oil, Wax)

struct Wick {
    Ref<Transform> tip;
    float length = 0;
};
BOOST_DESCRIBE_STRUCT(Wick, (), (tip, length))

class Lamp : public Component {
    DECLARE_COMPONENT(Lamp, Component)

public:
    // Keeps the link as it stands on waking, to show that references are in place before Awake
    // runs. The copy is not among the described fields, so data does not fill it.
    void Awake() override { flameOnWaking = flame; }
    void Refill(int amount) { level += amount; }

    int level = 0;
    Fuel fuel = Fuel::Oil;
    Ref<GameObject> flame;
    Ref<GameObject> flameOnWaking;
    Ref<Transform> handle;
    Ref<Lamp> spare;
    std::vector<Wick> wicks;
};
// Refill is listed with the fields so that CallMethod can find it by name.
DEFINE_COMPONENT(Lamp, level, fuel, flame, handle, spare, wicks, Refill)

class TemplatesTest : public BareSceneTest {
protected:
    void SetUp() override { Resources::AddRoot(Testing::SourceFolder() + "/tests/fixtures/objects"); }

    Testing::LogCapture log;
};

TEST_F(TemplatesTest, ACloneHasItsBasesValuesUnderItsOwnAndReferencesThatLeadWithinIt) {
    const Lamp* original = Templates::Load<Lamp>("Objects/Candle");
    ASSERT_NE(original, nullptr);
    Lamp& lamp = Instantiate(*original, Vec3(1, 0, 0), QUAT_IDENTITY);
    const GameObject& object = lamp.GetGameObject();

    EXPECT_EQ(object.Name(), "Candle(Clone)");
    EXPECT_EQ(lamp.level, 3);
    EXPECT_EQ(lamp.fuel, Fuel::Wax);
    EXPECT_EQ(lamp.flameOnWaking, object.Find("Flame"));
    EXPECT_EQ(lamp.handle, &object.Find("handle")->GetTransform());
    ASSERT_EQ(lamp.wicks.size(), 1U);
    // The clone was placed at x = 1 and the tip follows it, so the link leads to the clone's own
    // tip and not to the template's.
    EXPECT_EQ(lamp.wicks[0].tip->Position(), Vec3(1, 2, 0));
    // A reference to another template stays on that template; nothing is cloned along with it.
    EXPECT_EQ(lamp.spare, Templates::Load<Lamp>("Objects/Lamp"));
    // The template itself is never woken.
    EXPECT_FALSE(original->flameOnWaking);
    EXPECT_THAT(log.errors, ElementsAre());

    EXPECT_TRUE(CallMethod(lamp.GetGameObject(), "Refill", {.integer = 4}));
    EXPECT_EQ(lamp.level, 7);
}

TEST_F(TemplatesTest, EachMistakeGivesOneErrorThatNamesTheFileAndTheField) {
    // Each text holds one mistake, paired with words its error must contain. 9999999999 is too
    // large for an int of 32 bits. The base with ".." leads back to a template that loads under
    // its plain name, so the form of the path is what gets refused. The last case expects the full
    // way down to a field inside a list.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": [)", "parse error"},
        {R"([1])", "expected an object"},
        {R"({"position": [1, 2]})", "position"},
        {R"({"layer": "Nowhere"})", "layer"},
        {R"({"base": "Objects/Missing"})", "base"},
        {R"({"base": "../objects/Objects/Candle"})", "base"},
        {R"({"overrides": {"Ghost": {}}})", "Ghost"},
        {R"({"components": {"Lump": {}}})", "Lump"},
        {R"({"components": {"Lamp": {"levle": 1}}})", "levle"},
        {R"({"components": {"Lamp": {"level": 9999999999}}})", "level"},
        {R"({"components": {"Lamp": {"fuel": "Gas"}}})", "fuel"},
        {R"({"components": {"Lamp": {"spare": "@Objects/Missing"}}})", "spare"},
        {R"({"children": [{"name": "Inner", "components": {"Lamp": {"wicks": [{"tip": "Ghost"}]}}}]})",
         "object Inner, component Lamp, field wicks[0].tip"},
    };
    for (const auto& [text, field] : cases) {
        log.errors.clear();
        Templates::Build(DataFile::Parse(text, "Broken.template.json"));
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Broken.template.json"), HasSubstr(field)))) << text;
    }
}

TEST_F(TemplatesTest, AMissingTemplateAndOneBuiltOnItselfAreReportedOnce) {
    EXPECT_EQ(Templates::Load("Objects/Missing"), nullptr);
    // The second request fails as well but adds no line to the log.
    EXPECT_EQ(Templates::Load("Objects/Missing"), nullptr);
    // A template built on itself is reported, yet still yields an object.
    EXPECT_NE(Templates::Load("Objects/Endless"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Objects/Missing"), HasSubstr("built on itself")));
}

TEST_F(TemplatesTest, ALoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    const Ref<GameObject> passing = &GameObject::Create("Passing");
    const Ref<GameObject> kept = &GameObject::Create("Kept");
    KeepAcrossScenes(*kept);

    Scene::Load(0);
    EXPECT_TRUE(passing);
    RunFrames();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
    const Ref<Lamp> lamp = Scene::FindComponent<Lamp>();
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->flameOnWaking, Scene::Find("Hearth"));

    Scene::Load(1);
    RunFrames();
    // This load ends in an error and the lamp of the first scene is still alive, so a failed load
    // leaves the present scene standing.
    EXPECT_TRUE(lamp);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Objects/Gone")));
}

} // namespace
} // namespace Engine
