/*
 * Turns a pair of GLSL sources into a linked program and sets its uniforms by name. Creation runs
 * in one direction: each source gets the target's version line and is compiled, the two shaders
 * are linked, and only a program that linked is wrapped in an object. A failure at any step
 * deletes the GL objects made so far and reports the driver's log folded into one line. After
 * that, the setters share one cache of uniform locations and write to whichever program is
 * current, so Use() has to come first.
 */
#include "platform/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/ShaderVersion.h"

namespace platform {

namespace {

// The driver's log spans lines; the player-facing error is one sentence.
std::string OneLine(std::string log)
{
    std::string result;
    // Whitespace is held back until another character follows, so a run becomes one space and none
    // leads or trails: "a\n\t b" gives "a b".
    bool space = false;
    for (char c : log) {
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            space = !result.empty();
            continue;
        }
        if (space)
            result += ' ';
        space = false;
        result += c;
    }
    while (!result.empty() && (result.back() == '.' || result.back() == ' '))
        result.pop_back();
    return result.empty() ? std::string("no log from the driver") : result;
}

// Returns a shader the caller must delete, or 0 with `log` filled in; on success `log` is left
// alone.
GLuint CompileStage(GLenum stage, std::string_view source, std::string& log)
{
    const GLuint shader = glCreateShader(stage);
    const std::string targetSource = WithTargetShaderVersion(source);
    const GLchar* text = targetSource.data();
    const auto length = static_cast<GLint>(targetSource.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint size = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
    std::string driverLog(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        glGetShaderInfoLog(shader, size, nullptr, driverLog.data());
    log = OneLine(std::move(driverLog));
    glDeleteShader(shader);
    return 0;
}

} // namespace

GlProgram::~GlProgram()
{
    if (m_id)
        glDeleteProgram(m_id);
}

std::string WithLinesAfterVersion(std::string_view source, std::string_view lines)
{
    // The newline of "#version 330 core\n" is at index 17, so the lines go in at 18. The source
    // needs that newline: without one, npos + 1 wraps to 0 and they would land before the version.
    std::string text(source);
    return text.insert(text.find('\n') + 1, lines);
}

std::unique_ptr<GlProgram> GlProgram::Create(
    std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, std::string& error)
{
    std::string log;
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, log);
    if (!vertex) {
        error = "cannot compile the vertex shader of " + std::string(name) + ": " + log + ".";
        return nullptr;
    }
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fragment) {
        // Shader names are plain integers with no owner, so each early return has to delete what
        // was already compiled.
        glDeleteShader(vertex);
        error = "cannot compile the fragment shader of " + std::string(name) + ": " + log + ".";
        return nullptr;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // A shader still attached is only marked for deletion; detached, it is freed at once, and the
    // linked program no longer needs it.
    glDetachShader(id, vertex);
    glDetachShader(id, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint size = 0;
        glGetProgramiv(id, GL_INFO_LOG_LENGTH, &size);
        std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
        if (size > 0)
            glGetProgramInfoLog(id, size, nullptr, text.data());
        glDeleteProgram(id);
        error = "cannot link the shaders of " + std::string(name) + ": " + OneLine(std::move(text)) + ".";
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(id));
}

void GlProgram::Use() const
{
    glUseProgram(m_id);
}

GLint GlProgram::Location(const std::string& name)
{
    const auto found = m_locations.find(name);
    if (found != m_locations.end())
        return found->second;
    // A result of -1 is cached too, so an absent name asks the driver only once. Locations stay
    // valid because the program is never linked again.
    const GLint location = glGetUniformLocation(m_id, name.c_str());
    m_locations.emplace(name, location);
    return location;
}

void GlProgram::Set(const std::string& name, int value)
{
    glUniform1i(Location(name), value);
}

void GlProgram::Set(const std::string& name, float value)
{
    glUniform1f(Location(name), value);
}

void GlProgram::Set(const std::string& name, glm::vec2 value)
{
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& name, glm::vec3 value)
{
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& name, glm::vec4 value)
{
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& name, const glm::mat3& value)
{
    // GL_FALSE means no transpose: glm stores matrices column by column, as GL reads them.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& name, const glm::mat4& value)
{
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace platform
