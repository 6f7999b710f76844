/*
 * Turns a pair of shader files into a linked program and sets its uniforms. The constructor
 * compiles and attaches each stage and then links; a failure of either ends in a StartupError with
 * the first line of the driver's log. The setters write to whichever program is in use, so Use
 * must come before them.
 */
#include "platform/backend/gl/GlProgram.h"

#include "platform/base/Assets.h"
#include "platform/base/StartupError.h"

#include <algorithm>
#include <array>

namespace Orvanel {
namespace {

// The version has to open the source, so it goes in front of the file's text. The #line directive
// then restarts the count, so that line numbers in the driver's log match the file.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n#line 1\n";

// Turning line breaks into terminators ends the returned string at the first one: "a\nb" gives
// "a". A log too long for the array is cut off but still terminated.
std::string FirstLineOfLog(decltype(&glGetShaderInfoLog) getLog, GLuint object) {
    std::array<char, 512> log{};
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    std::ranges::replace(log, '\n', '\0');
    return log.data();
}

void AttachShader(GLuint program, GLenum stage, const std::string& file) {
    const std::string text = Preamble + Assets::Read(file);
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on until the program goes.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw StartupError(file + " does not compile: " + FirstLineOfLog(glGetShaderInfoLog, shader));
    }
}

} // namespace

GlProgram::GlProgram() : m_Name(glCreateProgram()) {}

// Delegating makes the destructor free the program when a shader throws.
GlProgram::GlProgram(std::string_view vertexName, std::string_view fragmentName) : GlProgram() {
    const std::string vertexFile = "shaders/" + std::string(vertexName) + ".vert";
    AttachShader(m_Name, GL_VERTEX_SHADER, vertexFile);
    AttachShader(m_Name, GL_FRAGMENT_SHADER, "shaders/" + std::string(fragmentName) + ".frag");
    glLinkProgram(m_Name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw StartupError(vertexFile + " does not link: " + FirstLineOfLog(glGetProgramInfoLog, m_Name));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Name);
}

void GlProgram::Use() const {
    glUseProgram(m_Name);
}

void GlProgram::Set(const char* uniform, int value) const {
    glUniform1i(Locate(uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void GlProgram::Set(const char* uniform, Vec2 value) const {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void GlProgram::Set(const char* uniform, Color value) const {
    Set(uniform, Vec4(value.R, value.G, value.B, value.A));
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0][0]);
}

GLint GlProgram::Locate(const char* uniform) const {
    // The location is -1 for a name that the linked program does not use, and glUniform calls
    // silently ignore -1. A misspelt uniform therefore raises no error.
    return glGetUniformLocation(m_Name, uniform);
}

} // namespace Orvanel
