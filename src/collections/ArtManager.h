#pragma once

#include "collections/PhotoId.h"
#include "collections/PhotoLedger.h"
#include "platform/base/Math.h"
#include "platform/scene/SceneSingleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

class Camera;

/// The photo store. It photographs a sold drawing into a PNG file, remembers which photos each map has and what they
/// sold for, and keeps its camera framed on the active map's drawing.
class ArtManager final : public SceneSingleton<ArtManager> {
public:
    // Set by the scene.
    /// The orthographic photo camera, carried by this object.
    Handle<Camera> RenderCamera;

    /// Photographs the active map's drawing at the given price, if the art house is on and has a free slot.
    void TakePhoto(int value);

    /// The bookkeeping of a resale. The caller marks the photo as being resold and deletes the file only once the store
    /// holds the coins: a start after a kill then deletes a marked file whose price is gone.
    void RemovePrice(PhotoId photo);

    int GetPhotoCount(Maps map) const;
    /// The file numbers of a map's photos, ascending. After a data reset they can reach beyond the map's slots.
    std::vector<int> PhotoNumbers(Maps map) const;
    /// What the photo sold for; 0 when no price is recorded.
    int GetPhotoPrice(PhotoId photo) const;
    /// The art-house slots of the active map.
    int GetSlotCount() const;

    /// A photo's file name without folder and extension, such as "Kinematics_3".
    static std::string FileId(PhotoId photo);
    /// The file's name in the data folder, such as "Saved/Kinematics_3.png".
    static std::string FileName(PhotoId photo);
    /// The full path of a file id. Creates the photo folder when it is missing.
    static std::string GetSavePath(std::string_view fileId);

    /// Frame the camera: for the circle machine's scale step, for `index` + 1 arms, and for a particle scale step.
    void ScaleCamera();
    void SetKinematicCamera(int index);
    void SetParticleCamera(int index);
    /// Frames the camera for the active map.
    void OnMapChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Frame(float size, Vec3 position);

    PhotoLedger m_Ledger;
};

} // namespace Orvanel
