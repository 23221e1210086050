/*
 * Builds widgets from template text and checks how their reference fields are tied to child
 * objects of the same name, and what is logged when one is missing. Built parses the text, builds
 * the template and hands back a clone. The log is captured from before the build, since that is
 * when missing parts are reported.
 */
#include "engine/core/data_node.h"
#include "engine/scene/define_component.h"
#include "engine/scene/probe.h"
#include "engine/scene/templates.h"

#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A widget whose parts are found by name: it needs the first two, and the glow only when it shows one.
class Gauge : public Component {
    DECLARE_COMPONENT(Gauge, Component)

public:
    // GO_Glow is not listed, so a gauge without one can still be whole.
    void Validate() const override { ReportMissingParts({"IMG_Fill", "TMP_Value"}); }

    Ref<GameObject> IMG_Fill;
    Ref<GameObject> TMP_Value;
    Ref<GameObject> GO_Glow;
};
DEFINE_COMPONENT(Gauge, IMG_Fill, TMP_Value, GO_Glow)

// One whose check misspells a field.
class Dial : public Component {
    DECLARE_COMPONENT(Dial, Component)

public:
    void Validate() const override { ReportMissingParts({"IMG_Needle", "IMG_Nedle"}); }

    Ref<GameObject> IMG_Needle;
};
DEFINE_COMPONENT(Dial, IMG_Needle)

class ComponentPartsTest : public BareSceneTest {
protected:
    template <class T>
    T& Built(std::string_view text) {
        // The text must put the component on the root object, where it is looked up.
        GameObject* root = Templates::Build(DataFile::Parse(text, "Widget.template.json"));
        return Instantiate(*root->GetComponent<T>());
    }

    Testing::LogCapture log;
};

// The line comes as the template is built; its clones and their checks do not repeat it.
TEST_F(ComponentPartsTest, ATemplateThatLacksPartsNamesThemInOneLineWhenBuilt) {
    Gauge& gauge = Built<Gauge>(R"({"components": {"Gauge": {}}, "children": [{"name": "TMP_Value"}]})");
    Gauge& copy = Instantiate(gauge);
    // A clone and a clone of that clone are each asked twice, so a line per clone or per check
    // would show up as a further error.
    for (const Gauge* clone : {&gauge, &copy}) {
        EXPECT_FALSE(clone->IsWhole());
        EXPECT_FALSE(clone->IsWhole());
        EXPECT_EQ(clone->Linked(clone->GO_Glow, "GO_Glow"), nullptr);
    }
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("[Gauge]"), HasSubstr("has no IMG_Fill, GO_Glow"),
                                              HasSubstr("(in Widget.template.json)"), Not(HasSubstr("TMP_Value")))));
}

TEST_F(ComponentPartsTest, APartThatTheDataSetsToNullIsOneTheWidgetDoesWithout) {
    // The explicit null keeps GO_Glow out of the log; left unmentioned, as in the test above, it
    // is reported.
    Gauge& gauge = Built<Gauge>(
        R"({"components": {"Gauge": {"GO_Glow": null}}, "children": [{"name": "IMG_Fill"}, {"name": "TMP_Value"}]})");
    EXPECT_TRUE(gauge.IsWhole());
    EXPECT_EQ(gauge.Linked(gauge.TMP_Value, "TMP_Value"), gauge.TMP_Value);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ComponentPartsTest, ACheckOfAFieldThatIsNotThereIsItselfAProblem) {
    Dial& dial = Built<Dial>(R"({"components": {"Dial": {}}, "children": [{"name": "IMG_Needle"}]})");
    // The needle itself is there, so the wrong name alone makes the check fail.
    EXPECT_FALSE(dial.IsWhole());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("has no field IMG_Nedle to check")));
}

} // namespace
} // namespace Engine
