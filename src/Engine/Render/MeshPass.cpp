/*
 * Draws the meshes that a camera sees, with light computed per vertex and shadows looked up per
 * pixel. Prepare must run before Draw for each view: it frees the buffers and textures of vanished
 * meshes and volumes, lists and sorts the visible renderers, and brings the shadow textures up to
 * date. Draw then sets the light once and goes through that list, setting shadows and material for
 * each mesh. A mesh's buffers are made when it is first drawn and kept for later frames.
 */
#include "Engine/Render/MeshPass.h"

#include <algorithm>
#include <map>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/OpaquePass.h"
#include "Engine/Render/ShadowVolume.h"

namespace Engine {
namespace {

// A software rasteriser sets triangles up on this thread and fills them on others, but only once it is flushed.
// Flushing on the way lets the two overlap.
constexpr GLsizei IndicesPerFlush = 3 * 12'000;

// All that can be is lit per vertex: small triangles make a software rasteriser shade far more pixels than it shows.
// Colours stay in sRGB, so that a lit, upward face shows very nearly the colour it was given.
// Sampling at the centroid keeps slivers along an outline from being lit as if they went on.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 colorAndGlow;
uniform mat4 toClip, toSun, toSky;
uniform mat3 normalToWorld;
uniform vec3 toLight, toEye, lightColor, sky, equator, ground, tint;
uniform vec3 finish;  // Grey, emission, gloss.
centroid out vec4 ambient;     // With the cosine to the highlight,
centroid out vec4 direct;      // and its strength.
out vec3 sunPoint, skyPoint;

void main() {
    vec3 normal = normalize(normalToWorld * normalAndGloss.xyz);
    float pale = 0.52 + 0.4 * dot(colorAndGlow.rgb, vec3(0.3, 0.59, 0.11));
    vec3 color = mix(colorAndGlow.rgb, vec3(pale), finish.x) * tint;
    float glow = max(colorAndGlow.a * (1.0 - finish.x), finish.y);
    float gloss = max(normalAndGloss.w, finish.z);

    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 around = mix(equator, normal.y > 0.0 ? sky : ground, abs(normal.y));
    ambient.rgb = mix(color * around + sky * (0.16 * rim * rim * rim * max(normal.y + 0.6, 0.0)), color, glow);
    direct.rgb = color * lightColor * (max(dot(normal, toLight) + 0.15, 0.0) / 1.15 * (1.0 - glow));
    ambient.a = dot(normal, normalize(toLight + toEye));
    direct.a = gloss * (1.0 - glow);

    // Looking the shadow up a little off the surface keeps the surface out of its own.
    sunPoint = (toSun * vec4(position + normalAndGloss.xyz * 0.03, 1.0)).xyz;
    skyPoint = (toSky * vec4(position + normalAndGloss.xyz * 0.08, 1.0)).xyz;
    skyPoint.z -= glow * 20.0;
    gl_Position = toClip * vec4(position, 1.0);
})";

// A texel holds a mean depth and a value that Reach squares into a variance. If that value is 0
// and the slack 0.0004, a point 0.02 behind the mean gets 0.0004 / 0.0008 = 0.5, which the sun's
// rescaling turns into 0.375; shares up to 0.2 become full shadow. The sky map takes away at most
// 22% of the ambient light. The highlight is 1 at a cosine of 1 and about 0.03 at 0.9; the max
// keeps a negative cosine from being squared into light.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D sunMap, skyMap;
centroid in vec4 ambient, direct;
in vec3 sunPoint, skyPoint;
out vec4 result;

// The share of a map's texels around a point that lie no nearer to the light, by Chebyshev's bound.
float Reach(vec2 moments, float depth, float slack) {
    float behind = max(depth - moments.x, 0.0);
    float variance = moments.y * moments.y + slack;
    return variance / (variance + behind * behind);
}

void main() {
    float sun = clamp(Reach(texture(sunMap, sunPoint.xy).rg, sunPoint.z, 0.0004) * 1.25 - 0.25, 0.0, 1.0);
    float open = Reach(texture(skyMap, skyPoint.xy).rg, skyPoint.z, 0.002);
    float highlight = ambient.a / (40.0 - 39.0 * ambient.a);
    highlight = max(highlight, 0.0) * highlight * direct.a;
    result = vec4(ambient.rgb * (0.78 + 0.22 * open) + (direct.rgb + highlight) * sun, 1.0);
})";

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Set writes to the program in use, so glUseProgram has to come first. A name that the program
// does not have gets location -1, which OpenGL ignores.
struct Uniform {
    Uniform(GLuint program, const char* name) : location(glGetUniformLocation(program, name)) {}

    void Set(int value) const { glUniform1i(location, value); }
    void Set(Vec3 value) const { glUniform3fv(location, 1, glm::value_ptr(value)); }
    void Set(const glm::mat3& value) const { glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value)); }
    void Set(const Mat4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value)); }

    GLint location;
};

struct Program {
    // Declared first, because members are initialised in order and the uniforms look their names
    // up in it.
    GLuint id = Gl::BuildProgram(VertexShader, FragmentShader);
    Uniform toClip{id, "toClip"}, toSun{id, "toSun"}, toSky{id, "toSky"}, normalToWorld{id, "normalToWorld"};
    Uniform toLight{id, "toLight"}, toEye{id, "toEye"}, lightColor{id, "lightColor"};
    Uniform sky{id, "sky"}, equator{id, "equator"}, ground{id, "ground"};
    Uniform tint{id, "tint"}, finish{id, "finish"}, sunMap{id, "sunMap"}, skyMap{id, "skyMap"};
};

// Holds its mesh weakly: the cache does not keep a mesh alive, and DeleteOrphans can tell when it
// is gone.
struct MeshBuffers {
    explicit MeshBuffers(const std::shared_ptr<const Mesh>& mesh) : source(mesh) {
        using Vertex = MeshData::Vertex;
        glGenVertexArrays(1, &array);
        // Bound before the index buffer, because the vertex array records that binding along with
        // the attributes. DrawMesh then has to bind the array alone.
        glBindVertexArray(array);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::span(mesh->vertices).size_bytes(), mesh->vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh->indices).size_bytes(), mesh->indices.data(),
                     GL_STATIC_DRAW);
        const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
            // Bytes are normalised: 127 becomes 1 if signed, 255 if unsigned. The shader takes the
            // fourth byte from the normal as gloss, and the fourth from the colour as glow.
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 4, GL_BYTE, offsetof(Vertex, normal));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    // Not a destructor, so dropping an entry by itself makes no OpenGL call.
    void Delete() const {
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(2, buffers);
    }

    std::weak_ptr<const Mesh> source;
    GLuint array = 0;
    GLuint buffers[2]{};
};

// The sun and sky maps of one volume, for texture units 0 and 1, the numbers that SetLighting
// gives to the samplers.
struct ShadowTextures {
    explicit ShadowTextures(ShadowVolume& volume) : source(volume) {
        glGenTextures(2, textures);
        for (int unit = 0; unit < 2; ++unit) {
            glBindTexture(GL_TEXTURE_2D, textures[unit]);
            // Half floats, because OpenGL ES 3 filters them linearly without an extension. The
            // content is undefined until Upload.
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RG16F, Map(unit).Size(), Map(unit).Size());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    }

    const ShadowMap& Map(int unit) const { return unit == 0 ? source->Sun() : source->Sky(); }

    void Upload() const {
        for (int unit = 0; unit < 2; ++unit) {
            const ShadowMap& map = Map(unit);
            glBindTexture(GL_TEXTURE_2D, textures[unit]);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, map.Size(), map.Size(), GL_RG, GL_HALF_FLOAT, map.Texels().data());
        }
    }

    void Bind() const {
        // Backwards, so that unit 0, OpenGL's default, is left active for code that binds a
        // texture without choosing a unit.
        for (int unit : {1, 0}) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, textures[unit]);
        }
    }

    Ref<ShadowVolume> source;
    GLuint textures[2]{};
};

class MeshPass final : public OpaquePass {
public:
    bool Prepare(const View& view) override {
        if (std::exchange(_context, Gl::ContextNumber()) != _context) {
            _program.reset();
            _meshes.clear();
            _shadows.clear();
        }
        // DrawMesh finds buffers by the mesh's address. A new mesh may get the address of a freed
        // one, so the old entry has to go first.
        DeleteOrphans();

        _visible.clear();
        // Inside out, so that the first bounds, say -0.2 to 0.4, are taken over as they are.
        _covered = {Vec2(1), Vec2(-1)};
        for (const MeshRenderer* renderer : MeshRenderer::All()) {
            if (!view.camera || !view.camera->Sees(renderer->Owner().layer)) continue;
            const auto bounds = renderer->ScreenBounds(view.viewProjection);
            if (!bounds) continue;
            _covered = {glm::min(_covered.min, bounds->min), glm::max(_covered.max, bounds->max)};
            // The point of the mesh's box nearest to the eye, which is then mirrored in the box's
            // centre. With x from 0 to 10 and the eye at 12, the nearest is 10 and the far one 0 +
            // 10 - 10 = 0.
            const Vec3 nearest =
                glm::clamp(renderer->GetTransform().ToLocal(view.position), renderer->mesh->min, renderer->mesh->max);
            const Vec3 far = renderer->GetTransform().ToWorld(renderer->mesh->min + renderer->mesh->max - nearest);
            _visible.push_back({renderer->Shadows(), glm::distance(view.position, far), renderer});
        }
        // By their far corners, so that the ground comes after what stands on it and is not shaded under it.
        std::ranges::sort(_visible, {}, [](const Visible& v) { return std::pair(v.shadows, v.distance); });

        const ShadowVolume* refreshed = nullptr;
        for (const Visible& visible : _visible) {
            // The sort put the renderers of a volume side by side, so a comparison with the last
            // volume is enough to refresh each one once.
            if (!visible.shadows || std::exchange(refreshed, visible.shadows) == visible.shadows) continue;
            const auto [textures, added] = _shadows.try_emplace(visible.shadows->Id(), *visible.shadows);
            // Refresh stands first so that it runs for new textures too. Those need an upload even
            // if the maps have not changed.
            if (visible.shadows->Refresh() || added) textures->second.Upload();
        }
        // On false the caller skips Draw and the multisampled target.
        return !_visible.empty();
    }

    void Draw(const View& view) override {
        if (!_program) _program.emplace();
        glUseProgram(_program->id);
        glEnable(GL_CULL_FACE);
        SetLighting(view);
        for (const Visible& visible : _visible) {
            SetShadows(visible);
            DrawMesh(*visible.renderer, view);
        }
        // Otherwise an index buffer that is bound later would be recorded in the last mesh's
        // array.
        glBindVertexArray(0);
    }

    Rect Covered() const override { return _covered; }

private:
    // Plain pointers, meant to last only from Prepare to the Draw that follows.
    struct Visible {
        ShadowVolume* shadows;
        float distance;
        const MeshRenderer* renderer;
    };

    void DeleteOrphans() {
        std::erase_if(_meshes, [](const auto& entry) {
            if (entry.second.source.expired()) entry.second.Delete();
            return entry.second.source.expired();
        });
        std::erase_if(_shadows, [](const auto& entry) {
            if (!entry.second.source) glDeleteTextures(2, entry.second.textures);
            return !entry.second.source;
        });
    }

    void SetLighting(const View& view) const {
        const Light* light = Light::Key();
        // Points towards the light, against its object's +z. Without a light the colour is black,
        // but the direction still has to be a real one, because the highlight uses it.
        _program->toLight.Set(light ? light->GetTransform().Rotation() * Vec3(0, 0, -1) : Vec3(0, 1, 0));
        // A face turned to the light gets this in full; one edge-on still gets 0.15 / 1.15, about
        // 13%.
        _program->lightColor.Set(light ? Rgb(light->color) * light->intensity : Vec3(0));
        _program->toEye.Set(view.rotation * Vec3(0, 0, -1));

        const Ambient& ambient = Ambient::Current();
        const bool flat = ambient.mode == AmbientMode::Flat;
        _program->sky.Set(Rgb(ambient.sky));
        _program->equator.Set(Rgb(flat ? ambient.sky : ambient.equator));
        _program->ground.Set(Rgb(flat ? ambient.sky : ambient.ground));
        _program->sunMap.Set(0);
        _program->skyMap.Set(1);
    }

    void SetShadows(const Visible& visible) const {
        if (!visible.shadows) {
            // At a depth of zero nothing is in shadow, whatever is bound.
            _program->toSun.Set(Mat4(0));
            _program->toSky.Set(Mat4(0));
            return;
        }
        // Leads from the mesh's space to the volume's, from where each map's projection goes on to
        // texture coordinates and depth. It differs for each mesh, even within one volume.
        const Mat4 toVolume = glm::inverse(visible.shadows->GetTransform().WorldMatrix()) *
                              visible.renderer->GetTransform().WorldMatrix();
        _program->toSun.Set(visible.shadows->Sun().Projection() * toVolume);
        _program->toSky.Set(visible.shadows->Sky().Projection() * toVolume);
        // Prepare made an entry for each volume in the list, so at() finds it.
        _shadows.at(visible.shadows->Id()).Bind();
    }

    void DrawMesh(const MeshRenderer& renderer, const View& view) {
        const Mat4& world = renderer.GetTransform().WorldMatrix();
        const Material material = renderer.material ? *renderer.material : Material();
        _program->toClip.Set(view.viewProjection * world);
        // The inverse transpose keeps normals at right angles to unevenly scaled faces: with x
        // doubled, (1, 1, 0) becomes (0.5, 1, 0). The shader restores the length.
        _program->normalToWorld.Set(glm::transpose(glm::inverse(glm::mat3(world))));
        _program->tint.Set(Rgb(material.color));
        _program->finish.Set(Vec3(material.grey, material.emission, material.gloss));

        const auto count = static_cast<GLsizei>(renderer.mesh->drawnIndices);
        // Front faces run clockwise. A mirroring transform, such as a scale of -1 in x, turns them
        // round.
        glFrontFace(glm::determinant(world) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(_meshes.try_emplace(renderer.mesh.get(), renderer.mesh).first->second.array);
        // 90,000 indices go out as 36,000, 36,000 and 18,000. The limit is a multiple of 3, so no
        // triangle is split.
        for (GLsizei first = 0; first < count; first += IndicesPerFlush) {
            const GLsizei batch = std::min(count - first, IndicesPerFlush);
            glDrawElements(GL_TRIANGLES, batch, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(GLuint)));
            Gl::CountDrawCall(batch / 3);
            // Counts on from mesh to mesh: two of 24,000 indices make 48,000 and flush after the
            // second.
            if ((_unflushed += batch) < IndicesPerFlush) continue;
            glFlush();
            _unflushed = 0;
        }
    }

    int _context = 0;
    GLsizei _unflushed = 0;
    std::optional<Program> _program;
    std::map<const Mesh*, MeshBuffers> _meshes;
    // By the volume's id.
    std::map<std::uint64_t, ShadowTextures> _shadows;
    std::vector<Visible> _visible;
    Rect _covered;
};

}  // namespace

void InstallMeshPass() {
    // Never destroyed, since Install keeps the plain pointer. Nothing here calls OpenGL, so it can
    // run before there is a context.
    static auto& pass = *new MeshPass;
    OpaquePass::Install(&pass);
}

}  // namespace Engine
