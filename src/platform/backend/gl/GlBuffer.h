#pragma once

#include "platform/backend/gl/GlObject.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Orvanel {

/// A buffer of vertices or, made with GL_ELEMENT_ARRAY_BUFFER, of indices (bind their vertex array before uploading).
class GlBuffer final {
public:
    explicit GlBuffer(GLenum target = GL_ARRAY_BUFFER) : m_Target(target) {}

    void Bind() const { glBindBuffer(m_Target, m_Buffer.Name()); }
    /// Binds the buffer and replaces its content.
    void Upload(const void* data, std::size_t bytes, GLenum usage = GL_STREAM_DRAW);
    template <class T>
    void Upload(const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
        Upload(items.data(), items.size() * sizeof(T), usage);
    }

private:
    GlObject<glGenBuffers, glDeleteBuffers> m_Buffer;
    GLenum m_Target;
};

/// One input of a vertex shader. Bytes (GL_UNSIGNED_BYTE) arrive as 0 to 1.
struct GlAttribute {
    GLuint Location = 0;
    GLint Components = 0;
    std::size_t Offset = 0;
    GLenum Type = GL_FLOAT;
};

/// Remembers which buffers feed a vertex shader.
class GlVertexArray final {
public:
    enum class Step { PerVertex, PerInstance };

    void Bind() const { glBindVertexArray(m_Array.Name()); }
    /// Binds the array and feeds these inputs from `buffer`, whose items are `stride` bytes long.
    void Attach(const GlBuffer& buffer, std::size_t stride, std::initializer_list<GlAttribute> attributes,
                Step step = Step::PerVertex);

private:
    GlObject<glGenVertexArrays, glDeleteVertexArrays> m_Array;
};

} // namespace Orvanel
