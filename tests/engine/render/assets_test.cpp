/*
 * Builds small models and pictures in memory, loads them through the engine and checks the
 * converted result or the single error that a bad file leaves. Glb wraps JSON and a fixed block of
 * numbers into a binary model, and GlbWith spoils one place in that JSON first. LogCapture gathers
 * the errors, so it is created before the load it watches.
 */
#include "engine/core/resources.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// One triangle that faces +Z, on a node two units along +X that a clip slides further.
constexpr std::string_view SLIDING_TRIANGLE = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Flag", "mesh": 0, "translation": [2, 0, 0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "animations": [{"name": "Slide", "samplers": [{"input": 1, "output": 0}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
    "buffers": [{"byteLength": 48}], "bufferViews": [{"buffer": 0, "byteLength": 48}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 3}]})";

// Takes the array by reference so that sizeof covers all its elements and not just a pointer.
template <class T, std::size_t COUNT>
std::string Bytes(const T (&values)[COUNT]) {
    return {reinterpret_cast<const char*>(values), sizeof values};
}

std::string Glb(std::string json) {
    // Nine floats for the three corners, then three key times from byte 36 on. The clip reuses the
    // corners as its translations, so its second key is (1, 0, 0).
    const std::string data = Bytes<float>({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0.5F, 1.5F});
    // Chunks must be a multiple of four bytes long, so 10 characters become 12. This has to come
    // before the sizes are written.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t value) { return Bytes({static_cast<std::uint32_t>(value)}); };
    // The total counts 28 bytes besides the content: a header of 12 and two chunk headers of 8.
    return "glTF" + word(2) + word(28 + json.size() + data.size()) + word(json.size()) + "JSON" + json +
           word(data.size()) + std::string("BIN\0", 4) + data;
}

std::string GlbWith(std::string_view from, std::string_view to) {
    std::string json(SLIDING_TRIANGLE);
    // Replaces the first match. The text must occur, since replace throws when find comes back
    // with npos.
    return Glb(json.replace(json.find(from), from.size(), to));
}

constexpr std::string_view RED_ON_TOP = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
    <rect width="8" height="2" fill="#ff0000"/></svg>)";

TEST(Model, IsMirroredIntoLeftHandedSpaceAndStillFacesOutward) {
    Testing::TestEngine engine;
    engine.AddAsset("Flag.glb", Glb(std::string(SLIDING_TRIANGLE)));
    const Asset<Model> model = Resources::Load<Model>("Flag");
    ASSERT_TRUE(model);

    // The corners span 2 to 3 along X once the node's offset is added, and negating X turns that
    // into -3 to -2.
    EXPECT_EQ(model->bounds.min, Vec3(-3, 0, 0));
    EXPECT_EQ(model->bounds.max, Vec3(-2, 1, 0));
    const auto corner = [&](int i) { return model->vertices[model->indices[i]].position; };
    // Mirroring alone would turn the normal round to -Z, so the order of the corners has to be
    // reversed as well.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), VEC_FORWARD);
    EXPECT_EQ(model->joints.at(model->FindJoint("Flag")).rest.position, Vec3(-2, 0, 0));
    const ModelClip* clip = model->FindClip("Slide");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->duration, 1.5F);
    EXPECT_EQ(Vec3(clip->tracks.at(0).values.at(1)), Vec3(-1, 0, 0));
}

TEST(Model, ADamagedFileGivesOneErrorThatNamesItAndTheField) {
    // In turn: no model at all, a file cut short, 30 corners where the data holds 3, an accessor
    // that does not exist, a node that is its own child, and a clip aimed at a missing node. An
    // empty field matches any message, so there the name alone is checked.
    const std::pair<std::string, const char*> cases[] = {
        {"not a model", "not a readable"},
        {Glb(std::string(SLIDING_TRIANGLE)).substr(0, 200), "not a readable"},
        {GlbWith(R"("VEC3", "count": 3)", R"("VEC3", "count": 30)"), "POSITION"},
        {GlbWith(R"("POSITION": 0})", R"("POSITION": 0}, "indices": 7)"), ""},
        {GlbWith(R"("mesh": 0)", R"("mesh": 0, "children": [0])"), "children"},
        {GlbWith(R"("node": 0)", R"("node": 9)"), "target"},
    };
    Testing::TestEngine engine;
    int number = 0;
    for (const auto& [bytes, field] : cases) {
        const std::string name = "Broken" + std::to_string(++number);
        engine.AddAsset(name + ".glb", bytes);
        Testing::LogCapture log;
        EXPECT_FALSE(Resources::Load<Model>(name)) << name;
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(name), HasSubstr(field))));
    }
}

TEST(Sprite, ReadsItsPictureFromTheBottomAndItsSideFile) {
    Testing::TestEngine engine;
    engine.AddAsset("Bar.svg", RED_ON_TOP);
    engine.AddAsset("Bar.sprite.json", R"({"border": [1, 0, 3, 2], "pixelsPerUnit": 2})");
    const Asset<Sprite> sprite = Resources::Load<Sprite>("Bar");
    ASSERT_TRUE(sprite);

    EXPECT_EQ(sprite->Size(), Vec2(4, 2));
    EXPECT_EQ(sprite->border.right, 3);
    // Row 0 is the bottom one, so the red upper half of the picture is found in row 3 and row 0 is
    // transparent.
    EXPECT_EQ(sprite->texture->PixelAt(0, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(sprite->texture->PixelAt(0, 0).a, 0);
}

TEST(Sprite, BadFilesGiveOneErrorEach) {
    Testing::TestEngine engine;
    engine.AddAsset("Noise.png", "not a picture");
    engine.AddAsset("Wide.svg", RED_ON_TOP);
    // Borders of 6 and 6 do not fit a width of 8. The sprite still loads, with its border left at
    // zero.
    engine.AddAsset("Wide.sprite.json", R"({"border": [6, 0, 6, 0]})");
    Testing::LogCapture log;

    EXPECT_FALSE(Resources::Load<Sprite>("Noise"));
    EXPECT_EQ(Resources::Load<Sprite>("Wide")->border.left, 0);
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("Noise.png"), AllOf(HasSubstr("Wide.sprite.json"), HasSubstr("border"))));
}

TEST(Texture, SurvivesSavingAndACutFileIsReportedOnceWhenDecoded) {
    Testing::TestEngine engine;
    const Texture original(1, 2, {{1, 2, 3, 4}, {250, 251, 252, 253}});
    const std::string file = engine.DataFolder().Path() / "shot.png";
    ASSERT_TRUE(original.SavePng(file));
    EXPECT_TRUE(std::ranges::equal(Texture::FromFile("shot", file)->Pixels(), original.Pixels()));

    // A PNG's signature and header chunk take 33 bytes, so 40 keep the size readable and lose the
    // pixels. The texture still opens, and its pixels read as empty with one error in all.
    std::filesystem::resize_file(file, 40);
    Testing::LogCapture log;
    const Asset<Texture> cut = Texture::FromFile("shot", file);
    EXPECT_EQ(cut->PixelAt(0, 0), Pixel{});
    EXPECT_EQ(cut->PixelAt(0, 1), Pixel{});
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("shot.png")));
}

} // namespace
} // namespace Engine
