#pragma once

#include "platform/backend/gl/GlObject.h"
#include "platform/graphics/Bitmap.h"

namespace Orvanel {

/// A texture with linear filtering and clamped edges. The first row given to it lies at v = 0.
class GlTexture final {
public:
    enum class Format { Rgba8, Red8 };

    /// The texels are undefined without `pixels`.
    GlTexture(int width, int height, Format format = Format::Rgba8, const void* pixels = nullptr);
    explicit GlTexture(const Bitmap& bitmap);

    /// Replaces a rectangle. `rowLength` is the number of pixels from one source row to the next; 0 when tightly
    /// packed.
    void Update(int x, int y, int width, int height, const void* pixels, int rowLength = 0);
    void Bind() const;

    GLuint Name() const { return m_Texture.Name(); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    GlObject<glGenTextures, glDeleteTextures> m_Texture;
    int m_Width;
    int m_Height;
    GLenum m_Layout;
};

} // namespace Orvanel
