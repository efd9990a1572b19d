#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/Gl.h"

namespace platform {

/// `source` with `lines` (each ending in a newline, such as "#define SHADOWS\n") put in after its version
/// line, which must stay the first.
std::string WithLinesAfterVersion(std::string_view source, std::string_view lines);

/// A linked vertex and fragment shader pair. Sources start with `#version 330 core` and keep to what
/// GLSL ES 3.0 also offers; on the web that line becomes WebGL 2's. Needs a current GL context for its whole life.
class GlProgram {
public:
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links the two sources; returns null and sets `error` to one sentence with the driver's
    /// log when a stage fails. `name` appears in that sentence.
    [[nodiscard]] static std::unique_ptr<GlProgram> Create(
        std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, std::string& error);

    /// Makes this program the current one.
    void Use() const;
    /// The GL object name of the program.
    GLuint Id() const { return m_id; }

    /// The location of a uniform by name, cached; -1 when the program has none of that name (setting it is then a
    /// no-op).
    GLint Location(const std::string& name);

    /// Setters for the uniform `name` of the current program; call Use() first.
    void Set(const std::string& name, int value);
    void Set(const std::string& name, float value);
    void Set(const std::string& name, glm::vec2 value);
    void Set(const std::string& name, glm::vec3 value);
    void Set(const std::string& name, glm::vec4 value);
    void Set(const std::string& name, const glm::mat3& value);
    void Set(const std::string& name, const glm::mat4& value);

private:
    explicit GlProgram(GLuint id) : m_id(id) {}
    GLuint m_id = 0;
    std::unordered_map<std::string, GLint> m_locations;
};

} // namespace platform
