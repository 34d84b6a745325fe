/*
 * Writes a tree of parts as nested JSON objects, with their meshes in files of their own. Write
 * handles one part and calls itself for the children; Finish comes last, since references to parts
 * can only be replaced once the object is complete.
 */
#include "bake/Model/TemplateWriter.h"

#include <fmt/format.h>

namespace Bake::Model {
namespace {

Pose Decompose(const Mat4& transform) {
    glm::mat3 axes(transform);
    Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A quaternion can't hold a mirroring, so x takes the sign. No axis may have length 0, as each
    // is divided by its scale.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= scale[axis];
    return {transform[3], Engine::ToEuler(glm::normalize(glm::quat_cast(axes))), scale};
}

Json Posed(const Pose& pose) {
    Json object = Json::object();
    if (pose.position != Vec3(0)) object["position"] = ToJson(pose.position);
    if (pose.rotation != Vec3(0)) object["rotation"] = ToJson(pose.rotation);
    if (pose.scale != Vec3(1)) object["scale"] = ToJson(pose.scale);
    return object;
}

// Replaces a string such as "&arm" by "/" and the first path of that part, at any depth.
void ResolveParts(Json& value, const Part& root, const std::string& file) {
    if (value.is_structured()) {
        for (Json& member : value) ResolveParts(member, root, file);
    } else if (value.is_string() && value.get<std::string>().starts_with('&')) {
        const auto paths = root.PathsOf(value.get<std::string>().substr(1));
        if (paths.empty()) throw Engine::AssetError(file, value, "there is no such part");
        value = "/" + paths.front();
    }
}

}  // namespace

Json TemplateWriter::Write(const Part& part, const Style& style) {
    Json object = Posed(PoseAt(part.loops, 0));
    const bool solid = !part.surface.triangles.empty();
    if (style.ofItem) {
        object["$ref"] = solid ? "common/Diorama#solidPiece" : "common/Diorama#piece";
        if (part.recast) object["SubItemModel"] = nullptr;
    }
    if (solid) {
        const Engine::MeshData mesh = part.surface.Pack(style.eyes);
        // Equal bytes find the earlier entry and its name, so the file is written once, while the
        // triangles below count for every use.
        const auto [entry, added] =
            _meshes.try_emplace(mesh.Serialize(), fmt::format("{}/{}", _job.Stem(), _meshes.size()));
        if (added) _job.Write(entry->second + ".mesh", entry->first);
        object["MeshRenderer"] = {{"mesh", entry->second}};
        _drawnTriangles += static_cast<int>(mesh.drawnIndices / 3);
    }
    if (!part.loops.empty()) object["Animator"]["states"]["Loop"] = LoopClip(part.loops);
    if (!part.states.empty()) object["Animator"]["states"] = part.states;
    // Merged in depth and after the generated keys, so the part's own keys win.
    object.update(part.keys, true);

    for (const Part& child : part.children) {
        Json mount = Posed(Decompose(child.mount));
        // The mount holds the fixed placement, leaving the child's own pose to its loops. The eyes
        // aren't passed on, being in this part's space.
        mount["children"][child.uniqueName] = Write(child, {style.ofItem});
        object["children"][child.uniqueName + " Mount"] = std::move(mount);
    }
    return object;
}

void TemplateWriter::Finish(const Part& root, Json object) {
    ResolveParts(object, root, _job.Source());
    _job.Write(_job.Stem() + ".json", object.dump());
}

}  // namespace Bake::Model
