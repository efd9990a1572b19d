#include "platform/render/gl/GlProgram.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/ShaderVersion.h"

namespace platform {

namespace {

// The driver's log spans lines; the player-facing error is one sentence.
std::string OneLine(std::string log)
{
    std::string result;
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

GLuint StartStage(GLenum stage, std::string_view source)
{
    const GLuint shader = glCreateShader(stage);
    const std::string targetSource = WithTargetShaderVersion(source);
    const GLchar* text = targetSource.data();
    const auto length = static_cast<GLint>(targetSource.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    return shader;
}

// Empty when the stage compiled, else the driver's log on one line.
std::string StageFault(GLuint shader)
{
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return {};
    GLint size = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
    std::string driverLog(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        glGetShaderInfoLog(shader, size, nullptr, driverLog.data());
    return OneLine(std::move(driverLog));
}

} // namespace

std::string WithLinesAfterVersion(std::string_view source, std::string_view lines)
{
    std::string text(source);
    return text.insert(text.find('\n') + 1, lines);
}

GlProgram::~GlProgram()
{
    ReleaseStages();
    if (m_id)
        glDeleteProgram(m_id);
}

void GlProgram::ReleaseStages()
{
    for (GLuint* stage : {&m_vertex, &m_fragment}) {
        if (!*stage)
            continue;
        glDetachShader(m_id, *stage);
        glDeleteShader(*stage);
        *stage = 0;
    }
}

std::unique_ptr<GlProgram> GlProgram::Start(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
{
    auto program = std::unique_ptr<GlProgram>(new GlProgram(glCreateProgram()));
    program->m_name = name;
    program->m_vertex = StartStage(GL_VERTEX_SHADER, vertexSource);
    program->m_fragment = StartStage(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program->m_id, program->m_vertex);
    glAttachShader(program->m_id, program->m_fragment);
    glLinkProgram(program->m_id);
    return program;
}

bool GlProgram::Finish(std::string& error)
{
    if (m_finished) {
        error = m_fault;
        return m_fault.empty();
    }
    m_finished = true;
    GLint ok = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // A stage that did not compile says more than the link that follows from it.
        if (const std::string vertex = StageFault(m_vertex); !vertex.empty())
            error = "cannot compile the vertex shader of " + m_name + ": " + vertex + ".";
        else if (const std::string fragment = StageFault(m_fragment); !fragment.empty())
            error = "cannot compile the fragment shader of " + m_name + ": " + fragment + ".";
        else {
            GLint size = 0;
            glGetProgramiv(m_id, GL_INFO_LOG_LENGTH, &size);
            std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
            if (size > 0)
                glGetProgramInfoLog(m_id, size, nullptr, text.data());
            error = "cannot link the shaders of " + m_name + ": " + OneLine(std::move(text)) + ".";
        }
        m_fault = error;
        ReleaseStages();
        glDeleteProgram(m_id);
        m_id = 0;
        return false;
    }
    ReleaseStages();
    // Every uniform's location now, in this one call's wait, so that setting one never asks the driver.
    GLint count = 0;
    GLint longest = 0;
    glGetProgramiv(m_id, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(m_id, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    std::string uniform(static_cast<std::size_t>(std::max(longest, 1)), '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_id, static_cast<GLuint>(i), longest, &length, &size, &type, uniform.data());
        std::string named = uniform.substr(0, static_cast<std::size_t>(length));
        // An array is named with its first element; it is set by its own name.
        if (named.ends_with("[0]"))
            named.resize(named.size() - 3);
        m_locations.emplace(named, glGetUniformLocation(m_id, named.c_str()));
    }
    return true;
}

std::unique_ptr<GlProgram> GlProgram::Create(
    std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, std::string& error)
{
    auto program = Start(name, vertexSource, fragmentSource);
    if (!program->Finish(error))
        return nullptr;
    return program;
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
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& name, const glm::mat4& value)
{
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace platform
