/*
 * Draws a mesh into a small picture with a clear background. It sets up a temporary booth with the
 * model and a camera fitted to its outline, renders the same view on black and on white, and works
 * out colour and alpha from the two. Without a graphics device the sprite is empty.
 */
#include "scenes/collections/ModelIcon.h"

#include "core/utilities/Layer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

#include <glm/ext/quaternion_common.hpp>

#include <limits>

namespace Orvanel {
namespace {

constexpr int Side = 168;
/// The share of the icon that the model spans.
constexpr float Fill = 0.9f;
constexpr float Distance = 4;
const Vec3 ViewAngles{16, -20, 0};
/// Out of sight of the shop's stand, which is on the same layer.
const Vec3 Booth{100, 0, 0};

/// The model's outline as the camera sees it.
Box2 Silhouette(const Mesh& mesh, Quat view) {
    // The box starts inside out, so the first vertex sets both of its corners.
    constexpr float Far = std::numeric_limits<float>::max();
    Box2 box{Vec2(Far), Vec2(-Far)};
    for (const MeshVertex& vertex : mesh.Vertices()) {
        // The conjugate undoes the camera's rotation, which puts the vertex in the camera's axes;
        // dropping z then projects it.
        const Vec2 point(glm::conjugate(view) * vertex.Position);
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

/// A camera gives opaque pictures. How far the same picture on black and on white differ is how clear each pixel is.
Bitmap CutOut(Bitmap onBlack, const Bitmap& onWhite) {
    for (int y = 0; y < onBlack.Height(); ++y) {
        for (int x = 0; x < onBlack.Width(); ++x) {
            Bitmap::Pixel& pixel = onBlack.At(x, y);
            // White shows through a pixel by as much as it is clear. If Full is 255, green 60 on
            // black and 187 on white differ by 127, so alpha is 128, and the colour becomes 60 *
            // 255 / 128 = 119. The divisor is at least 1 for pixels that are fully clear.
            const int alpha = std::clamp<int>(Bitmap::Full - (onWhite.At(x, y).G - pixel.G), 0, Bitmap::Full);
            const auto straight = [alpha](int channel) {
                return static_cast<std::uint8_t>(
                    std::min<int>(channel * Bitmap::Full / std::max(alpha, 1), Bitmap::Full));
            };
            pixel = {straight(pixel.R), straight(pixel.G), straight(pixel.B), static_cast<std::uint8_t>(alpha)};
        }
    }
    return onBlack;
}

Camera& AddCamera(SceneObject& booth, const Mesh& mesh) {
    const Quat view = FromEuler(ViewAngles);
    const Box2 outline = Silhouette(mesh, view);
    SceneObject& mount = booth.AddChild("icon-camera");
    mount.SetLocalRotation(view);
    // Backs away from the outline's centre along the camera's own axis, so the model sits in the
    // middle of the icon.
    mount.SetLocalPosition(view * Vec3(outline.Center(), -Distance));

    auto& camera = mount.Add<Camera>();
    camera.Target = RenderTexture{Side, Side};
    camera.Orthographic = true;
    // Half the larger side, widened by the margin: an outline 1.8 high gives 1.8 / 2 / 0.9 = 1, a
    // view 2 units high.
    camera.OrthographicSize = std::max(outline.Size().x, outline.Size().y) / 2 / Fill;
    camera.Lens = {.Far = 2 * Distance, .LayerMask = LayerHelper::Or({Layer::ShopPlatform})};
    return camera;
}

} // namespace

Sprite DrawModelIcon(const MeshPtr& mesh, MaterialPtr material) {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device) {
        return {};
    }
    SceneObject& booth = SceneObject::Create("icon-booth");
    // The icon camera draws this layer alone, so the model has to be on it.
    booth.SetRenderLayer(IndexOf(Layer::ShopPlatform));
    booth.SetLocalPosition(Booth);
    booth.Add<MeshRenderer>(mesh, std::move(material));

    // One view serves both renders. Only the clear colour may change between them, or CutOut would
    // take other differences for clearness.
    CameraView view = AddCamera(booth, *mesh).View();
    view.ClearColor = Colors::Black;
    Bitmap onBlack = device->RenderToBitmap(view);
    view.ClearColor = Colors::White;
    const Bitmap onWhite = device->RenderToBitmap(view);

    // The booth has to go, as the next icon is set up in the same spot.
    booth.Hide();
    booth.Destroy();
    return Sprite::FromBitmap(std::make_shared<const Bitmap>(CutOut(std::move(onBlack), onWhite)));
}

} // namespace Orvanel
