// The renderer's thin layer over OpenGL ES 3. Private to this folder.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quindle::gl {

// A linked shader program. Programs live as long as the context.
class Program {
public:
    // `defines` goes between the version line and each source. Throws std::runtime_error with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");

    void Use() const { glUseProgram(_handle); }
    // These act on the program in use. `name` must be a literal; one that the shader does not use is ignored.
    void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Location(std::string_view name);

    GLuint _handle;
    std::map<std::string_view, GLint> _locations;
};

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}
GLuint NewBuffer();
GLuint NewVertexArray();
// Binds a buffer and replaces what it holds.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}
// Feeds an attribute from the bound array buffer. Bytes are read as 0..1.
void Attribute(GLuint index, int components, GLenum type, size_t stride, size_t offset, bool perInstance = false);
// Draws triangles from the bound 32-bit index buffer, and counts them for the frame's statistics.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);

struct Counters {
    int triangles = 0;
    int drawCalls = 0;
    int handedOver = 0;  // of the triangles
};
Counters& counters();

}  // namespace quindle::gl
