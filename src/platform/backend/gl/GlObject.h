#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Orvanel {

/// Owns the name of one GL object, which is made by `Generate` and freed by `Delete`.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject final {
public:
    GlObject() { Generate(1, &m_Name); }
    GlObject(GlObject&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(m_Name, other.m_Name);
        return *this;
    }
    ~GlObject() { Delete(1, &m_Name); }

    GLuint Name() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

} // namespace Orvanel
