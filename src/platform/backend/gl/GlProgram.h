#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Orvanel {

/// A shader program from assets/shaders. The files leave out the version and the precision (300 es, highp).
class GlProgram final {
public:
    /// Builds NAME.vert with NAME.frag. Throws StartupError when one is missing or does not compile.
    explicit GlProgram(std::string_view name) : GlProgram(name, name) {}
    GlProgram(std::string_view vertexName, std::string_view fragmentName);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;

    // These set a uniform of the program, which must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GlProgram();

    GLint Locate(const char* uniform) const;

    GLuint m_Name = 0;
};

} // namespace Orvanel
