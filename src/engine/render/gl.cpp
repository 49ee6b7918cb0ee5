/*
 * Wraps the few OpenGL calls that the renderer repeats: building programs, finding uniforms,
 * describing attributes and drawing indexed triangles. Each draw also adds to one shared set of
 * counters, which decides when work is flushed under software drawing.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/display.h"

namespace quindle::gl {
namespace {

constexpr GLsizei kLongestLog = 2048;
constexpr int kTrianglesPerHelping = 12000;

// The version line has to be the first in the text, so the defines follow it. Once attached, the
// shader is only marked by glDeleteShader and lives on as long as the program needs it.
void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, source);
    const char* letters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &letters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[kLongestLog] = "";
        glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _handle(glCreateProgram()) {
    Attach(_handle, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_handle, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_handle);
    GLint linked = 0;
    glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLongestLog] = "";
        glGetProgramInfoLog(_handle, kLongestLog, nullptr, log);
        throw std::runtime_error(fmt::format("a shader does not link: {}", log));
    }
}

// The map keeps a view of the caller's characters, and GL reads them up to a closing zero, hence
// the need for a literal. A name not found is stored as -1, so it too is looked up only once.
GLint Program::Location(std::string_view name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(_handle, name.data());
    return entry->second;
}

GLuint NewBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

GLuint NewVertexArray() {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    return array;
}

// The pointer call ties the attribute to the array buffer bound at that moment, and the offset is
// in bytes from its start. A divisor of 1 moves on once per instance instead of once per vertex.
void Attribute(GLuint index, int components, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, perInstance ? 1 : 0);
}

// firstIndex counts indices, not bytes: 300 starts at byte 1200. Drawing 36 indices 10 times
// counts as 120 triangles and one call.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)),
                            static_cast<GLsizei>(instances));
    counters().triangles += static_cast<int>(indexCount / 3 * instances);
    ++counters().drawCalls;

    // Software drawing fills pixels on other cores, but only once it is handed the work. Handing it over in helpings
    // lets them fill while this core is still transforming vertices.
    if (Display::drawsInSoftware() && counters().triangles - counters().handedOver >= kTrianglesPerHelping) {
        counters().handedOver = counters().triangles;
        glFlush();
    }
}

// Setting triangles back to zero without handedOver would make their difference negative and hold
// back the next flushes.
Counters& counters() {
    static Counters frame;
    return frame;
}

}  // namespace quindle::gl
