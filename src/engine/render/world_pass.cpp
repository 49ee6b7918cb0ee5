/*
 * Draws the models, sky, shadows and effects of a draw list with OpenGL, using one call for each
 * run of alike items. Building a WorldPass sorts the list and uploads its instances in the same
 * order, so an item's place in the list is also its place in the instance buffer. The stages run
 * as solids, sky, shadows, see-through, since later ones rely on the depths and GL state that
 * earlier ones leave. Options on the pass must be set before its first stage, because Draw and
 * UseMaterial read them.
 */
#include "engine/render/world_pass.h"

#include "engine/render/canvas.h"
#include "engine/render/contact_shadows.h"
#include "engine/render/shaders.h"

namespace quindle {
namespace {

using Item = DrawList::Item;

// The waves repeat exactly after this many seconds, so their clock can start over before it loses precision.
constexpr float kWavePeriod = 100;

// Items that follow one another in the list and are drawn with one call.
struct Run {
    // Index of the first item in the sorted list, and of its instance in the buffer.
    size_t first;
    size_t count;
    // Depth of the first item: the nearest of a solid run, the farthest of a see-through one.
    float depth;
};

class WorldPass {
public:
    explicit WorldPass(DrawList& list);

    void DrawSolids();
    void DrawSky() const;
    void DrawShadows();
    void DrawSeeThrough();

    // A texture's first row is its top, so a picture drawn into one is upside down.
    bool upsideDown = false;
    // 0 leaves the picture's alpha free for counting shadows.
    float solidAlpha = 1;
    // Distances up to this one are drawn in place of colours.
    std::optional<float> distanceRange;

private:
    std::vector<Run> RunsOf(bool transparent) const;
    void Draw(const Run& run);
    void UseMaterial(const Material& material, unsigned features);
    Vec4 HazePlane(float strength) const;

    DrawList& _list;
    Canvas _canvas;
    // What UseMaterial set up last. It must be emptied whenever something else changes the program
    // or the culling.
    std::pair<const Material*, unsigned> _inUse{};
};

// One buffer serves every pass and is refilled whole by each constructor, so a pass has to finish
// drawing before the next is built.
GLuint InstanceBuffer() {
    static const GLuint buffer = gl::NewBuffer();
    return buffer;
}

WorldPass::WorldPass(DrawList& list) : _list(list) {
    std::ranges::sort(list.items, [](const Item& a, const Item& b) {
        if (a.batch != b.batch) return a.batch < b.batch;
        return a.batch.transparent ? a.depth > b.depth : a.depth < b.depth;
    });
    std::vector<DrawList::Instance> sorted;
    sorted.reserve(list.items.size());
    // Item::instance still refers to the unsorted list.instances; from here on, drawing goes by
    // the sorted place alone.
    for (const Item& item : list.items) sorted.push_back(list.instances[item.instance]);
    gl::Fill(GL_ARRAY_BUFFER, InstanceBuffer(), sorted, GL_STREAM_DRAW);
    _canvas.Begin(Canvas::Space::World, list.view);
}

// Solid runs come nearest first, so that hidden pixels are never shaded; the others farthest first.
std::vector<Run> WorldPass::RunsOf(bool transparent) const {
    const std::vector<Item>& items = _list.items;
    std::vector<Run> runs;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].batch.transparent != transparent) continue;
        // The previous item is compared even if it was skipped: its batch differs in
        // `transparent`, so the first item that counts always opens a run and runs.back() exists.
        if (i == 0 || items[i].batch != items[i - 1].batch) runs.push_back({i, 0, items[i].depth});
        ++runs.back().count;
    }
    // Runs at equal depth fall back on the section's id, because the sort is not stable and could
    // otherwise swap them between frames.
    const auto order = [&](const Run& run) {
        return std::pair(transparent ? -run.depth : run.depth, items[run.first].batch.section->id);
    };
    std::ranges::sort(runs, {}, order);
    return runs;
}

void WorldPass::DrawSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Run& run : RunsOf(false)) Draw(run);
    // The sky uses its own program and turns culling off, so the next material has to be set up
    // afresh.
    _inUse = {};
}

void WorldPass::DrawSky() const {
    gl::Program& program = shaders::ForSky();
    program.Use();
    program.Set("fromClipSpace", glm::inverse(_list.view.toClipSpace));
    program.Set("sky", _list.weather.sky.rgb());
    program.Set("haze", _list.weather.haze.rgb());
    // The sky is tested against the depths of the solids but leaves none itself.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++gl::counters().drawCalls;
}

void WorldPass::DrawShadows() {
    PaintContactShadows(_list, _canvas);
    // Flushed here so that the shadows are drawn before the see-through runs, which do not go
    // through the canvas.
    _canvas.Flush();
}

void WorldPass::DrawSeeThrough() {
    // See-through surfaces are still hidden by solids but write no depth, so they cannot hide one
    // another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Expects colours already multiplied by their alpha: 0.8 at alpha 0.5 must arrive as 0.4.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Run& run : RunsOf(true)) Draw(run);

    // Lower orders come first, and within one order the farthest. The sort is stable, so full ties
    // keep their order in the list.
    std::ranges::stable_sort(_list.painted, {}, [](const DrawList::Painted& painted) {
        return std::pair(painted.drawable->order, -painted.depth);
    });
    for (const DrawList::Painted& painted : _list.painted) {
        // Keeps what one drawable sets on the canvas from reaching the next.
        _canvas.ResetState();
        Guarded("Painting", [&] { painted.drawable->Paint(_canvas); });
    }
    _canvas.Flush();
}

void WorldPass::Draw(const Run& run) {
    const DrawList::Batch& batch = _list.items[run.first].batch;
    const Material& material = *batch.material;
    // A section's own texture goes before the material's. Sections can thus share a material but
    // not a texture, which is why the texture is bound for each run and not in UseMaterial.
    const Texture* texture = batch.section->texture ? batch.section->texture.get() : material.texture.get();
    UseMaterial(material, (texture ? shaders::kTextured : 0u) | (batch.transparent ? shaders::kTransparent : 0u) |
                              (material.bulge ? shaders::kBulge : 0u) | (distanceRange ? shaders::kDistances : 0u) |
                              (material.shading == Shading::Water ? shaders::kWater : 0u));
    if (texture) texture->Bind();
    // Mirroring and an upside-down picture each reverse the winding, and both together cancel out:
    // neither or both give GL_CW, just one gives GL_CCW.
    glFrontFace(batch.mirrored == upsideDown ? GL_CW : GL_CCW);

    constexpr GLuint kFirstInstanceAttribute = 5;
    constexpr size_t kStride = sizeof(DrawList::Instance);
    batch.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer());
    // The attributes start at the run's own first instance, so a run with `first` 3 reads from
    // byte 3 * kStride. Instance must consist of whole Vec4s, as a remainder would not be passed
    // on.
    for (GLuint i = 0; i < kStride / sizeof(Vec4); ++i) {
        gl::Attribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, kStride, run.first * kStride + i * sizeof(Vec4), true);
    }
    gl::DrawTriangles(batch.section->firstIndex, batch.section->indexCount, run.count);
}

void WorldPass::UseMaterial(const Material& material, unsigned features) {
    static const PropertyId kHighlight("_HColor"), kShade("_SColor"), kDeepWater("_DepthColor");
    // The same material with the same features still has its program and values in place. The
    // features count too, since a texture or see-through batch selects another program.
    if (std::exchange(_inUse, {&material, features}) == std::pair(&material, features)) return;

    const Weather& weather = _list.weather;
    // Water counts as unlit too.
    const bool unlit = material.shading != Shading::Toon;
    const Vec4 color = material.color().rgba();
    gl::Program& program = shaders::ForModels(features);
    program.Use();
    program.Set("toClipSpace", _list.view.toClipSpace);
    program.Set("toSun", -Normalized(weather.sunDirection));
    program.Set("materialColor", color);
    program.Set("unlit", unlit ? 1.0f : 0.0f);
    program.Set("sunlight",
                unlit ? Vec3(1) : weather.sunlight.rgb() * Vec3(material.Find(kHighlight).value_or(Vec4(1))));
    program.Set("shade", weather.shade.rgb() * Vec3(material.Find(kShade).value_or(Vec4(1))));
    program.Set("haze", Vec4(weather.haze.rgb(), material.haze));
    program.Set("hazePlane", HazePlane(material.haze));
    program.Set("solidAlpha", solidAlpha);
    if (material.shading == Shading::Water) {
        program.Set("waterLight", weather.waterLight.rgb());
        program.Set("deepWater", Vec3(material.Find(kDeepWater).value_or(color)));
        // At 250.5 seconds the shader gets 50.5.
        program.Set("time", std::fmod(Time::Now(), kWavePeriod));
    }
    if (material.bulge) {
        const ShaderGlobals& globals = *ShaderGlobals::inst();
        program.Set("bulgeSphere",
                    Vec4(Vec3(globals.GetVector(material.bulge->center)), globals.GetFloat(material.bulge->radius)));
        program.Set("bulgeRatio", globals.GetFloat(material.bulge->ratio));
    }
    gl::Switch(GL_CULL_FACE, !material.twoSided);
}

// The plane whose distance from a point is the share of haze there.
Vec4 WorldPass::HazePlane(float strength) const {
    // The dot product of `depth` with (point, 1) is the distance from the eye along the view
    // direction, not the straight line to the point.
    const View& view = _list.view;
    const Vec4 depth(view.forward, -glm::dot(view.forward, view.eye));
    // Gives 0 at the eye and 1 at the full range. It comes before the focal length test, so
    // distances do not depend on haze being possible.
    if (distanceRange) return depth / *distanceRange;
    if (view.focalLength <= 0) return Vec4(0);
    const Weather& weather = _list.weather;
    // With haze from 20 to 120 and strength 1, a point at depth 70 gets 0.5. Nearer than hazeStart
    // the share is negative.
    return (depth - Vec4(0, 0, 0, weather.hazeStart)) * strength / (weather.hazeEnd - weather.hazeStart);
}

void Clear(GLbitfield buffers, const Color& color = {}) {
    // glClear obeys the depth mask, which the sky and see-through stages leave off; without this
    // the old depths would stay.
    glDepthMask(GL_TRUE);
    // Multiplied by alpha to match the blending in DrawSeeThrough.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

}  // namespace

void DrawCameraPicture(DrawList& list, const Camera& camera) {
    WorldPass pass(list);
    pass.upsideDown = camera.target != nullptr;
    if (camera.drawsDepth) {
        pass.distanceRange = camera.farClip;
        Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        pass.DrawSolids();
        return;
    }
    // A target's alpha says what was drawn, which leaves no room in it for shadows.
    const bool withShadows = !camera.target;
    pass.solidAlpha = withShadows ? 0 : 1;
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, camera.backgroundColor.value_or(list.weather.haze));
    pass.DrawSolids();
    if (!camera.backgroundColor) pass.DrawSky();
    if (withShadows) pass.DrawShadows();
    pass.DrawSeeThrough();
}

void DrawOverPicture(DrawList& list) {
    if (list.items.empty() && list.painted.empty()) return;
    WorldPass pass(list);
    // Only the depths go: the colours beneath stay, and nothing drawn earlier can hide these
    // models.
    Clear(GL_DEPTH_BUFFER_BIT);
    pass.DrawSolids();
    pass.DrawSeeThrough();
}

}  // namespace quindle
