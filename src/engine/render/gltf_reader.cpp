/*
 * Reads a binary glTF file and converts one scene of it into a Model. A Converter first walks the
 * node tree to list joints and their rest matrices, then adds the meshes of the nodes it reached,
 * and last the animation clips. The order matters, because meshes and clips look their nodes up in
 * _jointOfNode, which the walk fills. The x axis is negated on the way, which touches points,
 * normals, matrices, rotations and the winding of triangles. Data is read through Accessor, and a
 * failed check ends the conversion with a runtime_error that names the field.
 */
#include "engine/render/gltf_reader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {

// Reflects a point or a normal in the plane x = 0; the last factor leaves w alone.
constexpr glm::vec4 MIRROR_POINT{-1.0f, 1.0f, 1.0f, 1.0f};
// Reflecting x reverses turns about y and z and keeps those about x. The order is x, y, z, w, as
// glTF stores a quaternion.
constexpr glm::vec4 MIRROR_ROTATION{1.0f, -1.0f, -1.0f, 1.0f};

[[noreturn]] void Reject(std::string_view field, std::string_view fault) {
    throw std::runtime_error(fmt::format("{} {}", field, fault));
}

void Require(bool holds, std::string_view field, std::string_view fault) {
    if (!holds)
        Reject(field, fault);
}

template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view field) {
    // An index of -1, which tinygltf uses for a missing reference, is turned away like one past
    // the end.
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(), field,
            "refers to something that is not there");
    return list[index];
}

// Reflects both what goes into the matrix and what comes out, so it does to mirrored points what
// the original did to plain ones. An element is negated when just one of its row and column is x:
// the x of the translation changes sign, while the top left element flips twice and stays.
glm::mat4 Mirrored(glm::mat4 matrix) {
    for (int column = 0; column < 4; ++column)
        matrix[column] *= MIRROR_POINT * MIRROR_POINT[column];
    return matrix;
}

// An axis or normal without length would divide by zero and spread NaN, so it becomes straight up.
glm::vec3 NormalOrUp(const glm::vec3& direction) {
    const float length = glm::length(direction);
    return length > 1e-12f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// The elements of one accessor, checked against the size of their buffer.
class Accessor {
public:
    // Keeps a reference into the source and a view of the field name, so both must outlive the
    // accessor.
    Accessor(const tinygltf::Model& source, int index, std::string_view field)
        : _accessor(At(source.accessors, index, field)), _field(field) {
        const auto& view = At(source.bufferViews, _accessor.bufferView, field);
        const auto& bytes = At(source.buffers, view.buffer, field).data;
        _components = tinygltf::GetNumComponentsInType(_accessor.type);
        _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        const int stride = _accessor.ByteStride(view);
        Require(_components > 0 && _componentSize > 0 && stride > 0 && !_accessor.sparse.isSparse, field,
                "has a layout that is not supported");
        _stride = stride;

        const std::size_t start = view.byteOffset + _accessor.byteOffset;
        // Holding each number to the buffer's size first keeps huge offsets from wrapping round in
        // the sum below. An empty accessor is refused too, so Count() - 1 cannot wrap and later
        // code can count on a first element.
        const bool sane = std::max({view.byteOffset, _accessor.byteOffset, Count()}) <= bytes.size() && Count() > 0;
        // The last element needs only its own bytes, not a full stride: 10 positions of 12 bytes
        // at a stride of 32 take 9 * 32 + 12 = 300 bytes, not 320.
        Require(sane && start + (Count() - 1) * _stride + static_cast<std::size_t>(_components) * _componentSize <=
                            bytes.size(),
                field, "lies outside its buffer");
        _first = bytes.data() + start;
    }

    std::size_t Count() const { return _accessor.count; }

    // Components that the accessor lacks are 1.
    glm::vec4 Vector(std::size_t element, int firstComponent = 0) const {
        // The attributes of a primitive may differ in length, so fewer normals than positions are
        // caught here.
        Require(element < Count(), _field, "has too few elements");
        // Starting from 1 gives a position of three components the w of a point, and a colour
        // without alpha full alpha.
        glm::vec4 value(1.0f);
        for (int i = 0; i < 4 && firstComponent + i < _components; ++i) {
            value[i] =
                Component(_first + element * _stride + static_cast<std::size_t>(firstComponent + i) * _componentSize);
            Require(std::isfinite(value[i]), _field, "holds a value that is not a number");
        }
        return value;
    }

    glm::mat4 Matrix(std::size_t element) const {
        // glTF stores matrices by column, as glm does, so the translation starts at component 12.
        return {Vector(element, 0), Vector(element, 4), Vector(element, 8), Vector(element, 12)};
    }

private:
    template <class T>
    float Read(const unsigned char* bytes) const {
        T value;
        // The bytes need not be aligned for T, so they are copied instead of read through a cast
        // pointer.
        std::memcpy(&value, bytes, sizeof value);
        // A normalized integer is divided by the largest value of its type, so an unsigned byte of
        // 255 becomes 1.0. Without the flag it stays 255, as joint numbers and indices need.
        const bool scaled = std::is_integral_v<T> && _accessor.normalized;
        return static_cast<float>(value) / (scaled ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
    }

    float Component(const unsigned char* bytes) const {
        switch (_accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return Read<std::int8_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Read<std::uint8_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return Read<std::int16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Read<std::uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Read<std::uint32_t>(bytes);
        default:
            return Read<float>(bytes);
        }
    }

    const tinygltf::Accessor& _accessor;
    std::string_view _field;
    const unsigned char* _first = nullptr;
    std::size_t _stride = 0;
    int _components = 0;
    int _componentSize = 0;
};

// Takes a node's pose from its matrix or from its separate parts, and mirrors it only at the end,
// so that both forms go through the same step.
JointPose RestPose(const tinygltf::Node& node) {
    JointPose pose;
    if (node.matrix.size() == 16) {
        const glm::mat4 matrix(glm::make_mat4(node.matrix.data()));
        pose.position = matrix[3];
        pose.scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
        // Lengths lose the sign of a reflection. A negative determinant shows that there is one,
        // and it is put on the x scale.
        pose.scale.x = std::copysign(pose.scale.x, glm::determinant(matrix));
        // Multiplying by the signed scale turns the x axis back, since quat_cast needs a pure
        // rotation. For the columns (-2, 0, 0), (0, 1, 0), (0, 0, 1) the scale is (-2, 1, 1), the
        // first axis becomes (1, 0, 0) and the rotation is none.
        pose.rotation = glm::quat_cast(
            glm::mat3(NormalOrUp(matrix[0] * pose.scale.x), NormalOrUp(matrix[1]), NormalOrUp(matrix[2])));
    }
    if (node.translation.size() == 3)
        pose.position = glm::make_vec3(node.translation.data());
    // glTF puts w last, while the constructor takes it first.
    if (node.rotation.size() == 4)
        pose.rotation = glm::dquat(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]);
    if (node.scale.size() == 3)
        pose.scale = glm::make_vec3(node.scale.data());

    // The same reflection as MIRROR_POINT and MIRROR_ROTATION, which ReadTrack applies to the
    // keys; the two must agree, or clips would not fit the rest pose. Scale runs along the axes
    // and does not change.
    pose.position.x = -pose.position.x;
    pose.rotation = {pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z};
    return pose;
}

// Turns one parsed file into a Model.
class Converter {
public:
    // A file without skins and animations holds still, so its meshes need no bones.
    explicit Converter(const tinygltf::Model& source)
        : _source(source),
          _jointOfNode(source.nodes.size(), -1),
          _moves(!source.skins.empty() || !source.animations.empty()) {}

    // Moves the finished model out, so a Converter is good for one call.
    Model Convert() {
        // defaultScene is -1 when the file names none, and the first scene is taken then.
        for (int root : At(_source.scenes, std::max(_source.defaultScene, 0), "scene").nodes)
            AddJoint(root, -1);
        // Nodes that the chosen scene does not reach still have joint -1, and their meshes are
        // left out.
        for (std::size_t node = 0; node < _source.nodes.size(); ++node)
            if (_source.nodes[node].mesh >= 0 && _jointOfNode[node] >= 0)
                AddMesh(_source.nodes[node], _jointOfNode[node]);
        Require(!_model.indices.empty(), "meshes", "hold no triangles");
        for (const auto& animation : _source.animations)
            AddClip(animation);
        return std::move(_model);
    }

private:
    // Adds a node before its children, so a parent's joint number is lower than theirs and its
    // rest matrix is ready when they need it.
    void AddJoint(int nodeIndex, int parent) {
        const auto& node = At(_source.nodes, nodeIndex, "children");
        // Also stops a node that is its own ancestor, which would otherwise recurse without end.
        Require(_jointOfNode[nodeIndex] < 0, "children", "list a node twice");
        const int joint = _jointOfNode[nodeIndex] = static_cast<int>(_model.joints.size());
        const JointPose rest = RestPose(node);
        _model.joints.push_back({node.name, parent, rest});
        // Joined to the parent's matrix, this places the joint in the space of the whole model.
        _restMatrices.push_back(parent < 0 ? rest.Matrix() : _restMatrices[parent] * rest.Matrix());
        for (int child : node.children)
            AddJoint(child, joint);
    }

    int JointOf(int node, std::string_view field) const {
        const int joint = At(_jointOfNode, node, field);
        Require(joint >= 0, field, "refers to a node outside the scene");
        return joint;
    }

    // Gives back a bone that already has this joint and exactly this matrix, so meshes that share
    // a skin share its bones. Otherwise the index equals the old size and is that of the bone just
    // added.
    int AddBone(int joint, const glm::mat4& inverseBind) {
        const auto same = [&](const Bone& bone) { return bone.joint == joint && bone.inverseBind == inverseBind; };
        const auto index = static_cast<int>(std::ranges::find_if(_model.bones, same) - _model.bones.begin());
        if (index == std::ssize(_model.bones))
            _model.bones.push_back({joint, inverseBind});
        // Vertices keep bone numbers in 8 bits, so this limit must not go above 256.
        Require(index < Model::MAX_BONES, "joints", fmt::format("are more than {}", Model::MAX_BONES));
        return index;
    }

    // The result maps the skin's own joint numbers to bones of the model; ReadWeights looks the
    // vertex data up in it. A skin without inverse bind matrices uses the identity, as glTF lays
    // down.
    std::vector<int> AddSkin(const tinygltf::Skin& skin) {
        std::optional<Accessor> inverseBinds;
        if (skin.inverseBindMatrices >= 0)
            inverseBinds.emplace(_source, skin.inverseBindMatrices, "inverseBindMatrices");
        std::vector<int> bones;
        bones.reserve(skin.joints.size());
        for (std::size_t i = 0; i < skin.joints.size(); ++i)
            bones.push_back(AddBone(JointOf(skin.joints[i], "joints"),
                                    inverseBinds ? Mirrored(inverseBinds->Matrix(i)) : glm::mat4(1.0f)));
        return bones;
    }

    // A mesh without a skin is baked where its node rests; in a model that moves it also follows that node rigidly.
    void AddMesh(const tinygltf::Node& node, int joint) {
        const bool hasSkin = node.skin >= 0;
        // glTF places a skinned mesh by its joints alone and ignores the transform of its node, so
        // nothing is baked in.
        const glm::mat4 placement = hasSkin ? glm::mat4(1.0f) : _restMatrices[joint];
        const std::vector<int> skinBones = hasSkin ? AddSkin(At(_source.skins, node.skin, "skin")) : std::vector<int>();
        // The inverse takes the baked placement out again: at rest the joint's matrix cancels it,
        // and when the joint moves the mesh goes along. A still model has no bones, and 0 merely
        // fills the field.
        const auto rigidBone =
            static_cast<std::uint8_t>(!hasSkin && _moves ? AddBone(joint, glm::inverse(placement)) : 0);

        for (const auto& primitive : At(_source.meshes, node.mesh, "mesh").primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "mode", "is not triangles");
            // A primitive counts its vertices from 0, so its place in the shared list is noted
            // before they are added.
            const std::size_t first = _model.vertices.size();
            AddVertices(primitive, placement, rigidBone);
            AddTriangles(primitive, first, glm::determinant(placement) < 0.0f);
            if (hasSkin)
                ReadWeights(primitive, skinBones, std::span(_model.vertices).subspan(first));
        }
    }

    Accessor Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        Require(found != primitive.attributes.end(), name, "is missing");
        return {_source, found->second, name};
    }

    std::optional<Accessor> OptionalAttribute(const tinygltf::Primitive& primitive, const char* name) const {
        return primitive.attributes.contains(name) ? std::optional(Attribute(primitive, name)) : std::nullopt;
    }

    glm::vec4 MaterialColor(int material) const {
        if (material < 0)
            return glm::vec4(1.0f);
        const auto& factor = At(_source.materials, material, "material").pbrMetallicRoughness.baseColorFactor;
        // Alpha is fixed at 1, so the material's own is dropped and an alpha from COLOR_0 passes
        // through the tint unchanged.
        return factor.size() == 4 ? glm::vec4(factor[0], factor[1], factor[2], 1.0f) : glm::vec4(1.0f);
    }

    void AddVertices(const tinygltf::Primitive& primitive, const glm::mat4& placement, std::uint8_t bone) {
        const Accessor positions = Attribute(primitive, "POSITION");
        const auto normals = OptionalAttribute(primitive, "NORMAL");
        const auto colors = OptionalAttribute(primitive, "COLOR_0");
        // The inverse transpose keeps normals upright on their surface under uneven scale: with x
        // doubled, (1, 1, 0) becomes (0.5, 1, 0).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
        const glm::vec4 tint = MaterialColor(primitive.material);

        const std::size_t first = _model.vertices.size();
        _model.vertices.resize(first + positions.Count());
        for (std::size_t i = 0; i < positions.Count(); ++i) {
            ModelVertex& vertex = _model.vertices[first + i];
            // The point is mirrored first, because placement is built from poses that are already
            // mirrored.
            vertex.position = placement * (positions.Vector(i) * MIRROR_POINT);
            if (normals)
                vertex.SetNormal(normalMatrix * glm::vec3(normals->Vector(i) * MIRROR_POINT));
            vertex.SetColor(colors ? colors->Vector(i) * tint : tint);
            // With the same bone in both slots, the vertex follows it fully whatever the second
            // weight is. For a skinned mesh ReadWeights replaces both.
            vertex.bones = {bone, bone};
            _model.bounds.Include(vertex.position);
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, bool mirroredNode) {
        const std::size_t vertexCount = _model.vertices.size() - firstVertex;
        std::optional<Accessor> indices;
        if (primitive.indices >= 0)
            indices.emplace(_source, primitive.indices, "indices");
        // Without indices the vertices are taken in order, three to a triangle.
        const std::size_t count = indices ? indices->Count() : vertexCount;
        Require(count % 3 == 0, "indices", "do not make whole triangles");

        _model.indices.reserve(_model.indices.size() + count);
        // Mirroring turns triangles inside out, so two corners change places.
        const std::array<std::size_t, 3> corners = {0, mirroredNode ? 1u : 2u, mirroredNode ? 2u : 1u};
        // A plain node was turned over once, by negating x, so its corners go 0, 2, 1. A node that
        // mirrors by itself was turned over twice and keeps 0, 1, 2.
        for (std::size_t triangle = 0; triangle < count; triangle += 3) {
            for (std::size_t corner : corners) {
                const double index =
                    indices ? indices->Vector(triangle + corner).x : static_cast<double>(triangle + corner);
                Require(index >= 0.0 && index < static_cast<double>(vertexCount), "indices",
                        "refer to a vertex that is not there");
                // The check above is against this primitive's own vertices; only then is the index
                // moved to its place in the shared list.
                _model.indices.push_back(static_cast<std::uint32_t>(firstVertex) + static_cast<std::uint32_t>(index));
            }
        }
    }

    // Keeps the two heaviest of a vertex's four weights.
    void ReadWeights(const tinygltf::Primitive& primitive, const std::vector<int>& skinBones,
                     std::span<ModelVertex> vertices) const {
        const Accessor joints = Attribute(primitive, "JOINTS_0");
        const Accessor weights = Attribute(primitive, "WEIGHTS_0");
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The bounds keep the conversion to int well defined, and a number outside the skin is
            // still left for At to refuse.
            const glm::ivec4 joint = glm::clamp(joints.Vector(i), -1.0f, 65535.0f);
            const glm::vec4 weight = glm::max(weights.Vector(i), 0.0f);
            std::array order = {0, 1, 2, 3};
            std::ranges::sort(order, [&](int a, int b) { return weight[a] > weight[b]; });
            // Both slots are looked up even when a weight is 0, so their joint numbers have to be
            // valid.
            for (int slot = 0; slot < 2; ++slot)
                vertices[i].bones[slot] = static_cast<std::uint8_t>(At(skinBones, joint[order[slot]], "JOINTS_0"));
            const float total = weight[order[0]] + weight[order[1]];
            // Only the second weight is stored, as a share of 255; the first bone has the rest.
            // Weights of 0.5, 0.1, 0.3 and 0.1 keep 0.5 and 0.3, and 0.3 / 0.8 * 255 rounds to 96.
            // If both are 0, the first bone takes the vertex whole.
            vertices[i].secondWeight = total > 0.0f ? std::lround(weight[order[1]] / total * 255.0f) : 0;
        }
    }

    void AddClip(const tinygltf::Animation& animation) {
        ModelClip& clip = _model.clips.emplace_back();
        clip.name = animation.name;
        for (const auto& channel : animation.channels) {
            // These channels drive morph targets, which are not read from the meshes either.
            if (channel.target_path == "weights")
                continue;
            clip.tracks.push_back(ReadTrack(channel, At(animation.samplers, channel.sampler, "sampler")));
            // ReadTrack returns at least one key, in order of time, so the last one is the end of
            // the track.
            clip.duration = std::max(clip.duration, clip.tracks.back().times.back());
        }
    }

    JointTrack ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        JointTrack track;
        track.joint = JointOf(channel.target_node, "target");
        track.stepped = sampler.interpolation == "STEP";
        // Keys are mirrored as points unless the channel turns or scales. Scale gets ones, as it
        // has no direction to reflect.
        glm::vec4 mirror = MIRROR_POINT;
        if (channel.target_path == "rotation") {
            track.property = JointTrack::Property::Rotation;
            mirror = MIRROR_ROTATION;
        } else if (channel.target_path == "scale") {
            track.property = JointTrack::Property::Scale;
            mirror = glm::vec4(1.0f);
        }

        // A spline keeps each value between its two tangents, which are dropped.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        const Accessor times(_source, sampler.input, "input");
        const Accessor values(_source, sampler.output, "output");
        // The times decide how many keys there are; too few values fail inside Vector.
        for (std::size_t key = 0; key < times.Count(); ++key) {
            track.times.push_back(times.Vector(key).x);
            // In a spline, key 2 has its tangents at elements 6 and 8 and its value at 7.
            track.values.push_back(values.Vector(spline ? key * 3 + 1 : key) * mirror);
        }
        // Equal neighbours pass, so two keys may share one moment.
        Require(std::ranges::is_sorted(track.times), "input", "holds times that do not rise");
        return track;
    }

    // Not a copy: the parsed file must outlive the converter.
    const tinygltf::Model& _source;
    Model _model;
    // Indexed by node, with -1 for those that the walk has not reached.
    std::vector<int> _jointOfNode;
    // Indexed by joint, and grown in step with _model.joints.
    std::vector<glm::mat4> _restMatrices;
    bool _moves;
};

} // namespace

Model ReadGltf(const std::string& file) {
    tinygltf::Model source;
    std::string error, warning;
    // Takes the binary form of glTF only. The message keeps the first line of the error, and
    // warnings are dropped.
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&source, &error, &warning, file))
        throw std::runtime_error("not a readable glTF file: " + error.substr(0, error.find('\n')));
    return Converter(source).Convert();
}

} // namespace Engine
