/*
 * Draws frames through OpenGL with cached GPU copies of meshes and textures. A frame runs
 * BeginFrame, optionally DrawShadowCasters, then BeginCamera followed by its Draw calls for each
 * camera, and EndFrame. DrawShadowCasters must come before the cameras that use its map, because
 * BeginCamera decides from m_shadowDrawn whether receivers sample it. Draw skips redundant GL
 * calls by comparing with m_lastMesh, m_lastTexture, m_blendState and m_receiving, so code that
 * changes those bindings behind its back has to reset the matching field. GL calls need the
 * window's context to be current.
 */
#include "Engine/Rendering/GL/GLRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/SdlWindow.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Texture2D.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uUvOffset;
uniform vec2 uUvScale;
uniform int uCornered;
uniform vec4 uCorners[4];
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec3 vShadow;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vShadow = (uShadowMatrix * world).xyz * 0.5 + 0.5;
    gl_Position = uViewProj * world;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvScale + uUvOffset;
    vColor = aColor;
    if (uCornered == 1) {
        vec2 t = aPosition.xy + 0.5;
        vColor *= mix(mix(uCorners[0], uCorners[1], t.x), mix(uCorners[3], uCorners[2], t.x), t.y);
    }
}
)";

// Points outside the shadow map's square count as fully lit. Shadow strength scales the lost
// light: with strength 0.6 and half the light arriving, shade is 1 - 0.6 * 0.5 = 0.7. An unlit
// surface under a mean ambient of 0.4 is then multiplied by mix(0.4, 1.0, 0.7) = 0.82, while a lit
// one loses only direct light and highlight. Nearly transparent fragments are discarded, so they
// leave no depth behind either.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode; // 0 none, 1 hard, 2 soft
uniform vec2 uShadow;    // strength, depth bias
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uViewPos;
uniform vec2 uSurface; // metallic, glossiness (negative: no highlight)
out vec4 fragColor;
// Four taps around the centre (which counts double) for soft edges; each filtered tap blends four
// comparisons (more taps cost the software renderer a good share of its frame rate).
const vec2 kTaps[4] = vec2[](vec2(-0.5, 0.9), vec2(0.9, 0.5), vec2(0.5, -0.9), vec2(-0.9, -0.5));
// Share of the light that reaches this point, 0..1.
float lightReaching() {
    if (uShadowMode == 0 || any(lessThan(vShadow.xy, vec2(0.0))) || any(greaterThan(vShadow.xy, vec2(1.0))))
        return 1.0;
    vec3 p = vec3(vShadow.xy, min(vShadow.z, 1.0) - uShadow.y);
    if (uShadowMode == 1)
        return texture(uShadowMap, p);
    // The spread is a share of the map, so softness does not change with its resolution.
    float sum = texture(uShadowMap, p) * 2.0;
    for (int i = 0; i < 4; ++i)
        sum += texture(uShadowMap, vec3(p.xy + kTaps[i] * 0.005, p.z));
    return sum / 6.0;
}
void main() {
    vec4 c = texture(uTex, vUv) * uColor * vColor;
    float shade = 1.0 - uShadow.x * (1.0 - lightReaching());
    if (uLit == 0) {
        // Unlit surfaces have no direct light to lose: they fall towards the ambient level.
        float ambient = dot(uAmbient, vec3(0.3333));
        c.rgb *= mix(ambient, 1.0, shade);
    }
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 l = -uLightDir;
        vec3 v = normalize(uViewPos - vWorld);
        float diffuse = max(dot(n, l), 0.0);
        // Blinn-Phong highlight: glossier surfaces have smaller, brighter ones.
        float gloss = max(uSurface.y, 0.0);
        float shine = mix(6.0, 180.0, gloss);
        float highlight = pow(max(dot(n, normalize(l + v)), 0.0), shine) * mix(0.15, 1.2, gloss) *
                          step(0.0, dot(n, l)) * step(0.0, uSurface.y);
        // Metals show their surroundings instead of a diffuse colour: a bright sky above a
        // darker floor, tinted by the metal.
        vec3 r = reflect(-v, n);
        float sky = smoothstep(-0.25, 0.35, r.y);
        vec3 surroundings = mix(vec3(0.22, 0.23, 0.26), vec3(1.05, 1.05, 1.1), sky);
        diffuse *= shade;
        highlight *= shade;
        vec3 matte = c.rgb * (uAmbient + uLightColor * diffuse);
        vec3 metal = c.rgb * (surroundings * 0.9 + uLightColor * diffuse * 0.15);
        vec3 tint = mix(vec3(1.0), c.rgb, uSurface.x);
        c.rgb = mix(matte, metal, uSurface.x) + uLightColor * tint * highlight;
    }
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

const char* kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

const char* kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

// Returns 0 on failure, after logging the driver's message cut to fit the buffer; the failed
// shader object is already deleted then.
unsigned Compile(GLenum kind, const char* source)
{
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        Log::Error(fmt::format("A shader does not compile: {}", text));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint LinkProgram(const char* vertex, const char* fragment)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    // GL ignores a delete of name 0, so this frees whichever of the two did compile.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program,
    // so nobody has to keep their names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("The shader program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

// One mesh's buffers, and the version they were filled from. The count is the number of indices
// kept after MeshFor's filtering, which can be 0. The destructor issues GL deletes, so an entry
// may only be dropped while the context is current.
struct GLRenderer::GpuMesh {
    Ref<Mesh> source;
    uint32_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    ~GpuMesh()
    {
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &vao);
    }
};

struct GLRenderer::GpuTexture {
    Ref<Texture2D> source;
    uint32_t version = 0;
    GLuint id = 0;
    ~GpuTexture() { glDeleteTextures(1, &id); }
};

GLRenderer::GLRenderer(std::shared_ptr<SdlWindow> window) : m_window(std::move(window))
{
    // Both early returns leave m_program at 0, which is what ok() reports as failure.
    if (!m_window)
        return;
    m_window->MakeCurrent();
    const GLuint program = LinkProgram(kVertexShader, kFragmentShader);
    if (!program)
        return;
    m_program = program;
    // The values are assigned by position, so this list must keep the field order of Uniforms;
    // swapping two entries would compile and send data to the wrong uniform. A uniform the driver
    // has dropped gives -1, which glUniform calls ignore.
    m_u = {glGetUniformLocation(program, "uModel"),        glGetUniformLocation(program, "uViewProj"),
           glGetUniformLocation(program, "uNormalMatrix"), glGetUniformLocation(program, "uUvOffset"),
           glGetUniformLocation(program, "uUvScale"),      glGetUniformLocation(program, "uColor"),
           glGetUniformLocation(program, "uLit"),          glGetUniformLocation(program, "uLightDir"),
           glGetUniformLocation(program, "uLightColor"),   glGetUniformLocation(program, "uAmbient"),
           glGetUniformLocation(program, "uTex"),          glGetUniformLocation(program, "uViewPos"),
           glGetUniformLocation(program, "uSurface"),      glGetUniformLocation(program, "uCornered"),
           glGetUniformLocation(program, "uCorners"),      glGetUniformLocation(program, "uShadowMatrix"),
           glGetUniformLocation(program, "uShadowMap"),    glGetUniformLocation(program, "uShadowMode"),
           glGetUniformLocation(program, "uShadow")};
    // Without its own program the light's depth cannot be drawn: scenes are then drawn unshadowed.
    m_depthProgram = LinkProgram(kDepthVertexShader, kDepthFragmentShader);
    if (m_depthProgram)
        m_depthLightModel = glGetUniformLocation(m_depthProgram, "uLightModel");
    // Untextured draws sample this single white texel. Multiplying by white changes nothing, so
    // the same shader serves them without a branch.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLRenderer::~GLRenderer()
{
    // The caches are emptied by hand after MakeCurrent, because their entries delete GL objects as
    // they are destroyed.
    if (!m_window)
        return;
    m_window->MakeCurrent();
    m_meshes.clear();
    m_textures.clear();
    if (m_white)
        glDeleteTextures(1, &m_white);
    if (m_shadowMap)
        glDeleteTextures(1, &m_shadowMap);
    if (m_shadowFramebuffer)
        glDeleteFramebuffers(1, &m_shadowFramebuffer);
    if (m_depthProgram)
        glDeleteProgram(m_depthProgram);
    if (m_program)
        glDeleteProgram(m_program);
}

// Looks the mesh up by instance id and uploads it again only when its version differs from the
// stored one. A changed mesh keeps its GL names and just gets new contents. The pointer stays
// valid while other meshes are added, since the map holds entries by unique_ptr, but not past the
// Prune that drops the entry.
GLRenderer::GpuMesh* GLRenderer::MeshFor(const Mesh& mesh)
{
    auto& slot = m_meshes[mesh.GetInstanceID()];
    if (slot && slot->version == mesh.version())
        return slot.get();
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
    }
    slot->source = Ref<Mesh>(const_cast<Mesh*>(&mesh));
    slot->version = mesh.version();
    // Interleaved: position 3, normal 3, uv 2, colour 4.
    const size_t n = mesh.vertices.size();
    std::vector<float> data(n * 12);
    for (size_t i = 0; i < n; ++i) {
        float* v = &data[i * 12];
        const Vector3 p = mesh.vertices[i];
        // Normals, uvs and colours may be shorter than the positions. The gaps get an upward
        // normal, uv zero and white, which leaves the shader's colour product unchanged.
        const Vector3 nr = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        const float values[12] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(values, values + 12, v);
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    // An index at or beyond the vertex count would make the GPU read outside the buffer, so it is
    // not copied. The list is then cut to a multiple of three: 7 remaining indices become 6.
    for (uint32_t idx : mesh.triangles)
        if (idx < n)
            indices.push_back(idx);
    indices.resize(indices.size() - indices.size() % 3);
    // The vertex array must be bound first, because it records both the element buffer binding and
    // the attribute pointers set below.
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // A vertex takes 48 bytes, and the attributes start at bytes 0, 12, 24 and 32; the sizes must
    // add up to the 12 floats written above.
    const GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[a]);
    }
    slot->count = static_cast<GLsizei>(indices.size());
    // The upload has bound another vertex array, so the next Draw must not assume its last mesh is
    // still bound.
    m_lastMesh = nullptr;
    return slot.get();
}

// Returns a texture name that can be bound directly, with the white texel standing in for null. An
// upload binds to the active unit, so unit 0 has to be active; otherwise the shadow map on unit 1
// would be displaced.
unsigned GLRenderer::TextureFor(const Texture2D* texture)
{
    if (!texture)
        return m_white;
    auto& slot = m_textures[texture->GetInstanceID()];
    if (slot && slot->version == texture->version())
        return slot->id;
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        glGenTextures(1, &slot->id);
    }
    slot->source = Ref<Texture2D>(const_cast<Texture2D*>(texture));
    slot->version = texture->version();
    glBindTexture(GL_TEXTURE_2D, slot->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels().data());
    // Only level 0 is uploaded, so the minifying filter must be one that does not use mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // No texture made here has name 0, so this forces the next Draw to bind.
    m_lastTexture = 0;
    return slot->id;
}

// An entry goes once its source reference tests false. Erasing it runs the destructor that deletes
// the GL objects, so the context must be current.
void GLRenderer::Prune()
{
    // GPU copies of meshes and textures that are gone.
    std::erase_if(m_meshes, [](const auto& kv) { return !kv.second->source; });
    std::erase_if(m_textures, [](const auto& kv) { return !kv.second->source; });
}

void GLRenderer::BeginFrame(int32_t width, int32_t height)
{
    m_window->MakeCurrent();
    m_window->PumpEvents();
    // The window's own size wins, and the arguments serve only when it reports none. Later
    // viewport resets and WritePng rely on the size stored here.
    m_width = m_window->width() > 0 ? m_window->width() : width;
    m_height = m_window->height() > 0 ? m_window->height() : height;
    glViewport(0, 0, m_width, m_height);
    // glClear obeys the scissor rectangle, and the last camera of the previous frame may have left
    // a smaller one active.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(m_program);
    // The colour and shadow samplers have different types, and GL refuses to draw when two such
    // samplers point at the same unit. They are therefore kept apart even when no shadows are
    // drawn.
    glUniform1i(m_u.tex, 0);
    glUniform1i(m_u.shadowMap, 1);
    glUniform1i(m_u.shadowMode, 0);
    glActiveTexture(GL_TEXTURE0);
    m_shadowDrawn = false;
    // Fronts wind clockwise on screen in the engine's left-handed view.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_MULTISAMPLE);
    // These values match no real mesh, texture or blend state (0 or 1), so the first Draw sets
    // everything afresh.
    m_lastMesh = nullptr;
    m_lastTexture = 0;
    m_blendState = -1;
}

// Creates the map or resizes it in place, and returns at once when the size already fits. Failure
// is lasting: the depth program is deleted, so supportsShadows() turns false and DrawShadowCasters
// returns early from then on.
bool GLRenderer::PrepareShadowMap(int32_t size)
{
    if (m_shadowMap && m_shadowMapSize == size)
        return true;
    if (!m_shadowFramebuffer)
        glGenFramebuffers(1, &m_shadowFramebuffer);
    if (!m_shadowMap)
        glGenTextures(1, &m_shadowMap);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a comparing sampler blends four comparisons: softer edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Soft-shadow taps close to the edge can land outside the map. The border depth of 1 is the
    // farthest possible, so the comparison there comes out as lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float farthest[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
    // With comparison on, a lookup returns the share of texels whose stored depth is not nearer
    // than the reference, which is what the shader's shadow sampler expects, rather than the depth
    // itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap, 0);
    // The framebuffer has no colour attachment, and it would count as incomplete if a colour
    // buffer were still selected for drawing or reading.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_lastTexture = 0;
    if (!complete) {
        Log::Error("The shadow map cannot be drawn into; scenes are drawn without shadows");
        glDeleteTextures(1, &m_shadowMap);
        glDeleteFramebuffers(1, &m_shadowFramebuffer);
        m_shadowMap = m_shadowFramebuffer = 0;
        m_shadowSignature.clear();
        // Not supported after all: scenes fall back to their own shadow stand-ins.
        glDeleteProgram(m_depthProgram);
        m_depthProgram = 0;
        return false;
    }
    m_shadowMapSize = size;
    return true;
}

// Renders the casters' depth as seen from the light, or keeps the existing map if its signature is
// unchanged. m_shadowDrawn becomes true only through BindShadowMap, so each early return before
// that leaves the following cameras unshadowed.
void GLRenderer::DrawShadowCasters(const ShadowPass& pass, const std::vector<DrawItem>& casters)
{
    m_shadowDrawn = false;
    if (!m_depthProgram || !pass.enabled)
        return;
    // The map is kept while nothing that shapes it changes: a model at rest costs no depth pass.
    std::vector<float> signature(glm::value_ptr(pass.lightMatrix), glm::value_ptr(pass.lightMatrix) + 16);
    signature.push_back(static_cast<float>(pass.mapSize));
    // The light matrix and map size fill 17 floats and each caster adds 18, so two casters make
    // 53. Moving, adding, removing or editing a caster therefore makes the comparison fail.
    for (const DrawItem& item : casters) {
        signature.insert(signature.end(), glm::value_ptr(item.model), glm::value_ptr(item.model) + 16);
        signature.push_back(item.mesh ? static_cast<float>(item.mesh->GetInstanceID()) : 0.0f);
        signature.push_back(item.mesh ? static_cast<float>(item.mesh->version()) : 0.0f);
    }
    const bool reuse = m_shadowMap && m_shadowMapSize == pass.mapSize && signature == m_shadowSignature;
    if (!PrepareShadowMap(pass.mapSize))
        return;
    // The depth is still good, but the map has to be bound for sampling and marked as ready, since
    // BeginFrame cleared that flag.
    if (reuse) {
        BindShadowMap();
        return;
    }
    m_shadowSignature = std::move(signature);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glViewport(0, 0, m_shadowMapSize, m_shadowMapSize);
    // A camera's scissor would crop both the clear and the casters. The depth mask matters as
    // well: a blended Draw may have left it off, and glClear would then leave the old depth in
    // place.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Casters draw both faces (open surfaces such as planes still shade); the slope-scaled
    // offset keeps surfaces facing the light from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.5f, 8.0f);
    glUseProgram(m_depthProgram);
    for (const DrawItem& item : casters) {
        if (!item.mesh)
            continue;
        // A caster not seen before, or changed since, is uploaded here, and the later Draw of the
        // same mesh finds it cached.
        GpuMesh* gpu = MeshFor(*item.mesh);
        if (gpu->count == 0)
            continue;
        glBindVertexArray(gpu->vao);
        const Matrix4x4 lightModel = pass.lightMatrix * item.model;
        glUniformMatrix4fv(m_depthLightModel, 1, GL_FALSE, glm::value_ptr(lightModel));
        glDrawElements(GL_TRIANGLES, gpu->count, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Rendering goes back to the window at its full size; BeginCamera narrows the viewport again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_width, m_height);
    BindShadowMap();
}

// The map stays on unit 1 while unit 0 becomes active again, because Draw and TextureFor bind
// without choosing a unit. The resets make the next Draw restore its vertex array, culling and
// blending, which the depth pass may have changed.
void GLRenderer::BindShadowMap()
{
    glUseProgram(m_program);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    glActiveTexture(GL_TEXTURE0);
    m_lastMesh = nullptr;
    m_blendState = -1;
    m_shadowDrawn = true;
}

// Renders into a temporary framebuffer and fills rgba with width * height * 4 bytes, bottom row
// first as glReadPixels delivers them. The picture has no shadows, and its alpha starts at zero
// where nothing is drawn. When this returns false, rgba is left as it was.
bool GLRenderer::DrawOffscreen(const CameraPass& pass, const std::vector<DrawItem>& draws, int32_t width,
                               int32_t height, std::vector<uint8_t>& rgba)
{
    if (!m_program || width <= 0 || height <= 0)
        return false;
    // Drawn at twice the size and averaged down, for smooth edges without a multisampled target.
    constexpr int32_t kScale = 2;
    const int32_t w = width * kScale, h = height * kScale;
    m_window->MakeCurrent();
    GLuint framebuffer = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The fixed state is set again here so that the picture does not depend on BeginFrame
        // having run.
        glUseProgram(m_program);
        glUniform1i(m_u.tex, 0);
        glUniform1i(m_u.shadowMap, 1);
        glActiveTexture(GL_TEXTURE0);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, w, h);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        CameraPass own = pass;
        own.pixelRect = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
        // The target is already cleared to transparent; letting the camera clear would fill it
        // with an opaque background.
        own.clearFlags = Camera::CameraClearFlags::Nothing;
        own.shadow = ShadowPass{};
        // Hiding the flag makes BeginCamera choose shadow mode 0. It is put back after the draws
        // so that later cameras of the frame can still use the map.
        const bool shadowDrawn = m_shadowDrawn;
        m_shadowDrawn = false;
        BeginCamera(own);
        m_lastMesh = nullptr;
        m_lastTexture = 0;
        for (const DrawItem& item : draws)
            Draw(item);
        m_shadowDrawn = shadowDrawn;
        std::vector<uint8_t> big(static_cast<size_t>(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, big.data());
        rgba.assign(static_cast<size_t>(width) * height * 4, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                for (int32_t c = 0; c < 4; ++c) {
                    // Each channel is the mean of a 2 by 2 block, rounded down: 255, 255, 0 and 0
                    // sum to 510 and give 127. Output pixel (2, 1) averages columns 4 and 5 of
                    // rows 2 and 3.
                    int32_t sum = 0;
                    for (int32_t dy = 0; dy < kScale; ++dy)
                        for (int32_t dx = 0; dx < kScale; ++dx)
                            sum += big[((static_cast<size_t>(y) * kScale + dy) * w + x * kScale + dx) * 4 + c];
                    rgba[(static_cast<size_t>(y) * width + x) * 4 + c] = static_cast<uint8_t>(sum / (kScale * kScale));
                }
    } else {
        Log::Error("A picture cannot be drawn off screen: the frame buffer is incomplete");
    }
    // This runs after success and failure alike. The camera uniforms and scissor of the picture
    // remain set, so a BeginCamera is needed before anything more is drawn to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    glDeleteFramebuffers(1, &framebuffer);
    glViewport(0, 0, m_width, m_height);
    glReadBuffer(GL_BACK);
    m_lastMesh = nullptr;
    m_lastTexture = 0;
    m_blendState = -1;
    return complete;
}

// Sets the viewport, clears as asked and sends the uniforms that hold for the whole camera. The
// main program must be in use, since glUniform calls act on the current one.
void GLRenderer::BeginCamera(const CameraPass& pass)
{
    const Rect r = pass.pixelRect;
    const GLint x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    const GLsizei w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
    glViewport(x, y, w, h);
    // The viewport does not limit glClear; the scissor keeps one camera's clear from wiping
    // another's part of the window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    switch (pass.clearFlags) {
    // A skybox camera is cleared to the background colour, just like a solid one.
    case Camera::CameraClearFlags::Skybox:
    case Camera::CameraClearFlags::SolidColor:
        glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::CameraClearFlags::Nothing:
        break;
    }
    m_viewProj = pass.projection * pass.view;
    glUniformMatrix4fv(m_u.viewProj, 1, GL_FALSE, glm::value_ptr(m_viewProj));
    // A zero vector cannot be normalized, so the light then points straight down.
    const Vector3 dir = glm::length(pass.lightDirection) > 0 ? glm::normalize(pass.lightDirection) : Vector3(0, -1, 0);
    glUniform3f(m_u.lightDir, dir.x, dir.y, dir.z);
    if (pass.hasLight)
        glUniform3f(m_u.lightColor, pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
    else
        glUniform3f(m_u.lightColor, 0, 0, 0);
    glUniform3f(m_u.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    // The inverse of the view matrix takes camera space to world space, so its last column is the
    // eye position.
    const Vector3 eye = glm::inverse(pass.view)[3];
    glUniform3f(m_u.viewPos, eye.x, eye.y, eye.z);
    m_shadowMode = m_shadowDrawn && pass.shadow.enabled ? (pass.shadow.soft ? 2 : 1) : 0;
    glUniformMatrix4fv(m_u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(pass.shadow.lightMatrix));
    glUniform2f(m_u.shadow, pass.shadow.strength, pass.shadow.bias);
    // Draw's modes are 0 to 2, so -1 makes the first item send its shadow mode even if that is 0.
    m_receiving = -1;
    m_blendState = -1;
}

// Items are drawn in the order given, without sorting, so the caller's order decides how blended
// surfaces layer. A null mesh or one without usable triangles draws nothing.
void GLRenderer::Draw(const DrawItem& item)
{
    if (!m_program || !item.mesh)
        return;
    GpuMesh* gpu = MeshFor(*item.mesh);
    if (gpu->count == 0)
        return;
    const int blend = item.blended ? 1 : 0;
    if (blend != m_blendState) {
        m_blendState = blend;
        if (blend) {
            glEnable(GL_BLEND);
            // Blended items are still tested against depth but do not write it, so they cannot
            // hide what is drawn behind them later.
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE); // sprites may be flipped
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            glEnable(GL_CULL_FACE);
        }
    }
    // MeshFor clears m_lastMesh after an upload, so this comparison also catches a mesh that was
    // just refilled.
    if (gpu != m_lastMesh) {
        glBindVertexArray(gpu->vao);
        m_lastMesh = gpu;
    }
    const unsigned tex = TextureFor(item.texture);
    if (tex != m_lastTexture) {
        glBindTexture(GL_TEXTURE_2D, tex);
        m_lastTexture = tex;
    }
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling: a
    // scale of (2, 1, 1) turns into (0.5, 1, 1) for normals. The shader restores their length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(m_u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(m_u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform2f(m_u.uvOffset, item.uvOffset.x, item.uvOffset.y);
    glUniform2f(m_u.uvScale, item.uvScale.x, item.uvScale.y);
    glUniform4f(m_u.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1i(m_u.lit, item.lit ? 1 : 0);
    const int receiving = item.receiveShadows ? m_shadowMode : 0;
    if (receiving != m_receiving) {
        glUniform1i(m_u.shadowMode, receiving);
        m_receiving = receiving;
    }
    glUniform1i(m_u.cornered, item.cornerColored ? 1 : 0);
    if (item.cornerColored) {
        float corners[16];
        for (size_t i = 0; i < 4; ++i) {
            const Color& c = item.cornerColors[i];
            corners[i * 4] = c.r;
            corners[i * 4 + 1] = c.g;
            corners[i * 4 + 2] = c.b;
            corners[i * 4 + 3] = c.a;
        }
        glUniform4fv(m_u.corners, 4, corners);
    }
    // Only materials that give a glossiness get a highlight; the rest stay plainly diffuse.
    const float metallic = item.material ? item.material->GetFloat("_Metallic", 0) : 0;
    // The default must be negative, because 0 counts as a given glossiness and still yields a
    // broad, faint highlight.
    const float gloss = item.material ? item.material->GetFloat("_Glossiness", -1) : -1;
    glUniform2f(m_u.surface, metallic, gloss);
    glDrawElements(GL_TRIANGLES, gpu->count, GL_UNSIGNED_INT, nullptr);
}

void GLRenderer::EndFrame(bool present)
{
    // WritePng reads the back buffer, whose contents GL does not guarantee after a buffer swap, so
    // a screenshot belongs before presenting.
    if (present)
        m_window->Present();
    // Stale GPU copies can linger for up to 300 frames, in exchange for not scanning both caches
    // every frame.
    if (++m_frames % 300 == 0)
        Prune();
}

bool GLRenderer::WritePng(const std::string& path)
{
    // The size stays 0 until the first BeginFrame, so this catches a screenshot requested before
    // any frame.
    if (m_width <= 0 || m_height <= 0) {
        Log::Error(fmt::format("Screenshot {}: nothing has been drawn", path));
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(m_width) * m_height * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The frame is opaque whatever alpha the blending left behind.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return WritePngFile(path, m_width, m_height, pixels);
}

} // namespace Engine
