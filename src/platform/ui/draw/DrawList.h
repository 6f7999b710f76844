#pragma once

#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"

#include <span>
#include <vector>

namespace Orvanel {

class GlTexture;

struct UiVertex {
    /// Screen pixels from the bottom left.
    Vec2 Position{0};
    Vec2 Uv{0};
    /// For glyphs: coverage is the sampled distance times x, plus y.
    Vec2 Edge{0};
    Rgba<std::uint8_t> Color;
};

/// How triangles are filled.
struct UiFill {
    enum class Kind { Opaque, Translucent, Picture, Glyphs };

    Kind What = Kind::Opaque;
    /// Only the back end looks inside.
    const GlTexture* Texture = nullptr;

    bool operator==(const UiFill&) const = default;
};

/// The UI of one frame as triangles, in as few batches as the order of drawing allows.
class DrawList final {
public:
    struct Batch {
        UiFill Fill;
        std::vector<UiVertex> Triangles;
        /// What its shapes cover, neighbours merged.
        std::vector<Box2> Areas;
    };

    /// Keeps its memory for the next frame.
    void Clear() { m_Count = 0; }
    /// Adds a convex polygon over all that was added before.
    void Add(const UiFill& fill, std::span<const UiVertex> polygon);

    std::span<const Batch> Batches() const { return {m_Batches.data(), m_Count}; }

private:
    Batch& BatchFor(const UiFill& fill, const Box2& area);

    std::vector<Batch> m_Batches;
    std::size_t m_Count = 0;
};

} // namespace Orvanel
