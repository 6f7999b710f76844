/*
 * Allocates a texture with a single mip level and replaces rectangles of it, leaving it bound.
 */
#include "platform/backend/gl/GlTexture.h"

namespace Orvanel {

GlTexture::GlTexture(int width, int height, Format format, const void* pixels)
    : m_Width(width), m_Height(height), m_Layout(format == Format::Rgba8 ? GL_RGBA : GL_RED) {
    Bind();
    // GL assumes rows padded to four bytes, but a Red8 row of 5 pixels takes 5 bytes, not 8. The
    // setting is global and also serves Update.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba8 ? GL_RGBA8 : GL_R8, width, height, 0, m_Layout,
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter reads mipmaps, without which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Bitmap& bitmap)
    : GlTexture(bitmap.Width(), bitmap.Height(), Format::Rgba8, bitmap.Pixels().data()) {}

void GlTexture::Update(int x, int y, int width, int height, const void* pixels, int rowLength) {
    Bind();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, m_Layout, GL_UNSIGNED_BYTE, pixels);
    // Otherwise later uploads would skip through their source by this row length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, m_Texture.Name());
}

} // namespace Orvanel
