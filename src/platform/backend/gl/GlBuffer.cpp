/*
 * Fills GL buffers and wires them to shader inputs. Both methods leave what they bound in place,
 * which callers such as GpuMesh rely on.
 */
#include "platform/backend/gl/GlBuffer.h"

namespace Orvanel {

void GlBuffer::Upload(const void* data, std::size_t bytes, GLenum usage) {
    Bind();
    glBufferData(m_Target, static_cast<GLsizeiptr>(bytes), data, usage);
}

void GlVertexArray::Attach(const GlBuffer& buffer, std::size_t stride, std::initializer_list<GlAttribute> attributes,
                           Step step) {
    // Each pointer call below records the buffer bound at that moment into the bound array, so
    // both binds come first.
    Bind();
    buffer.Bind();
    for (const GlAttribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.Location);
        glVertexAttribPointer(attribute.Location, attribute.Components, attribute.Type,
                              attribute.Type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
        glVertexAttribDivisor(attribute.Location, step == Step::PerInstance ? 1 : 0);
    }
}

} // namespace Orvanel
