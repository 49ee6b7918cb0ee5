/*
 * Renders a frame in a fixed order: the cameras that have targets, then the main camera, then the
 * overlay. Targets come first so that the main picture can show what was just drawn into them. For
 * each camera a fresh draw list gathers what the running drawables on its layers offer, and
 * DrawCameraPicture draws that list.
 */
#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/platform/display.h"
#include "engine/render/gl.h"
#include "engine/render/world_pass.h"

namespace quindle::Renderer {
namespace {

Callback<void(Canvas&)>& Overlay() {
    static Callback<void(Canvas&)> paint;
    return paint;
}

void DrawFrom(const Camera& camera) {
    View view = camera.CurrentView();
    // OpenGL counts a picture's rows from the bottom, while texture coordinates here start at the
    // top, so what goes into a target is drawn upside down.
    if (camera.target) view.toClipSpace = glm::scale(Mat4(1), Vec3(1, -1, 1)) * view.toClipSpace;
    DrawList list(view, Environment::Current());
    for (Drawable* drawable : Drawable::Running()) {
        if (view.layers >> (drawable->object()->layer & 31) & 1) drawable->Collect(list);
    }
    DrawCameraPicture(list, camera);
}

void DrawOverlay() {
    const Vec2 size = Display::size();
    static Canvas canvas;
    canvas.Begin(Canvas::Space::Overlay,
                 {.toClipSpace = glm::orthoLH_NO(0.0f, size.x, size.y, 0.0f, -1.0f, 1.0f), .size = size});
    Guarded("Painting the overlay", [] { Overlay()(canvas); });
    canvas.Flush();
}

}  // namespace

DrawStats DrawFrame() {
    Animator::ApplyAllPoses();
    // Reset once a frame, before the targets, so that the totals returned cover every picture and
    // the overlay.
    gl::counters() = {};
    Display::BeginPicture();
    for (const Camera* camera : Camera::Running()) {
        if (!camera->target) continue;
        camera->target->Activate();
        DrawFrom(*camera);
        Display::BeginPicture();
    }
    if (const Camera* camera = Camera::main()) {
        DrawFrom(*camera);
    } else {
        const Color sky = Environment::Current().sky;
        glClearColor(sky.r, sky.g, sky.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawOverlay();
    return {gl::counters().triangles, gl::counters().drawCalls};
}

void SetOverlay(Callback<void(Canvas&)> paint) {
    Overlay() = std::move(paint);
}

}  // namespace quindle::Renderer
