#include "collections/ArtManager.h"

#include "collections/DealMark.h"
#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/GallerySlots.h"
#include "collections/arthouse/PhotoPictures.h"
#include "core/EventManager.h"
#include "core/Registry.h"
#include "core/config/Config.h"
#include "machines/particles/ParticleScale.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "screens/GuiManager.h"

#include <array>

namespace Orvanel {
namespace {

constexpr std::string_view Folder = "Saved";
constexpr std::string_view Extension = ".png";

// Half the width of the ground that a photo shows. These fix the scale of each map.
constexpr std::array SizeByScaleStep{0.5f, 0.6f, 0.8f, 1.1f, 1.4f, 1.8f, 2.2f, 2.5f, 2.7f};
constexpr std::array SizeByArm{12.0f, 20.0f, 32.0f, 45.0f, 55.0f};
constexpr float FirstParticleSize = 0.5f;
constexpr float SizePerParticleStep = 0.1f;
const Vec3 ParticleCenter{0, 0, 1.4f};

/// The last entry holds for every later index.
template <typename Table>
float SizeAt(const Table& sizes, int index) {
    return sizes[static_cast<std::size_t>(std::clamp(index, 0, Count(sizes) - 1))];
}

std::string FileNameOf(std::string_view fileId) {
    return fmt::format("{}/{}{}", Folder, fileId, Extension);
}

/// None for a file that is not named like a photo.
std::optional<PhotoId> PhotoNamed(const std::string& file) {
    const std::size_t digits = file.find('_') + 1;
    const std::optional<int> number = ParseInt(file.substr(digits, file.rfind('.') - digits));
    for (const Maps map : AllMaps) {
        if (number && *number >= 0 && file == ArtManager::FileId({map, *number}).append(Extension)) {
            return PhotoId{map, *number};
        }
    }
    return std::nullopt;
}

/// The photos among the files of the folder, but for those that hold no picture.
std::set<PhotoId> PhotosAmong(const std::vector<std::string>& files) {
    std::vector<PhotoId> photos;
    for (const std::string& file : files) {
        if (const std::optional<PhotoId> photo = PhotoNamed(file)) {
            photos.push_back(*photo);
        }
    }
    std::set<PhotoId> kept(photos.begin(), photos.end());
    for (const PhotoId photo : PhotoPictures::LoadAll(photos)) {
        kept.erase(photo);
    }
    return kept;
}

/// A photo in the middle of a sale or a resale belongs to the saved game only together with its price: the sale was
/// not saved, or the resale was.
void SettleInterruptedDeals(std::set<PhotoId>& photos) {
    const std::map<PhotoId, int> prices = PhotoLedger::SavedPrices();
    std::erase_if(photos, [&prices](PhotoId photo) {
        const bool isDealt =
            DealMark::IsSet(photo, DealMark::Deal::Sale) || DealMark::IsSet(photo, DealMark::Deal::Resale);
        if (isDealt && !prices.contains(photo)) {
            PhotoPictures::Delete(photo);
            return true;
        }
        return false;
    });
}

/// Half-written files, and the marks of deals that are now settled.
bool IsLeftover(std::string_view file) {
    return file.ends_with(".part") || DealMark::IsMark(file);
}

} // namespace

void ArtManager::OnCreate() {
    const DataFolder& folder = *Services::Get().Files;
    const std::optional<std::vector<std::string>> files = folder.TryList(Folder);
    if (!files) {
        // The photos are not gone because they cannot be seen now: their prices wait for a start that can read them.
        m_Ledger.LoadAsSaved();
        return;
    }
    std::set<PhotoId> photos = PhotosAmong(*files);
    SettleInterruptedDeals(photos);
    m_Ledger.Load(std::move(photos));
    for (const std::string& file : *files) {
        if (IsLeftover(file)) {
            folder.Delete(fmt::format("{}/{}", Folder, file));
        }
    }
}

void ArtManager::OnEnable() {
    Listen(EventManager::Hub().MapChangedEvent, &ArtManager::OnMapChanged);
}

void ArtManager::OnFrame() {
    if (Input::KeyPressed(Key::S)) {
        TakePhoto(0);
    }
}

void ArtManager::TakePhoto(int value) {
    if (!Config::Instance().GetUseArtHouse().value_or(false)) {
        RenderCamera->Object().Hide();
        return;
    }
    const Maps map = Registry::ActiveMap();
    if (GetPhotoCount(map) >= GetSlotCount()) {
        GuiManager::Instance()->ShowArtHouseAlert();
        return;
    }
    const PhotoId photo =
        m_Ledger.NextId(map, [](PhotoId taken) { return DealMark::IsSet(taken, DealMark::Deal::Resale); });
    // Until the sale is saved, the photo is a draft that a start after a kill throws away.
    const bool isMarked = DealMark::Set(photo, DealMark::Deal::Sale);
    if (!isMarked || !PhotoPictures::Save(photo, RenderCamera->RenderToTarget())) {
        if (isMarked) {
            DealMark::Clear(photo, DealMark::Deal::Sale);
        }
        Log::Error("The photo {} could not be saved.", FileId(photo));
        return;
    }
    Log::Info("{}", GetSavePath(FileId(photo)));
    m_Ledger.Add(photo, value);
    Services::Get().Preferences->AfterCommit([photo] { DealMark::Clear(photo, DealMark::Deal::Sale); });
    if (ArtHouseManager* gallery = ArtHouseManager::Instance()) {
        gallery->ReInitialize();
    }
}

void ArtManager::RemovePrice(PhotoId photo) {
    m_Ledger.Remove(photo);
}

int ArtManager::GetPhotoCount(Maps map) const {
    return m_Ledger.Count(map);
}

std::vector<int> ArtManager::PhotoNumbers(Maps map) const {
    return m_Ledger.Numbers(map);
}

int ArtManager::GetPhotoPrice(PhotoId photo) const {
    return m_Ledger.Price(photo);
}

int ArtManager::GetSlotCount() const {
    return GallerySlots::Count(Registry::ActiveMap());
}

std::string ArtManager::FileId(PhotoId photo) {
    return fmt::format("{}_{}", ToString(photo.Map), photo.Number);
}

std::string ArtManager::FileName(PhotoId photo) {
    return FileNameOf(FileId(photo));
}

std::string ArtManager::GetSavePath(std::string_view fileId) {
    const DataFolder& files = *Services::Get().Files;
    files.CreateFolder(Folder);
    return files.PathOf(FileNameOf(fileId));
}

void ArtManager::ScaleCamera() {
    Frame(SizeAt(SizeByScaleStep, Registry::ScaleCount()), Vec3(0));
}

void ArtManager::SetKinematicCamera(int index) {
    Frame(SizeAt(SizeByArm, index), Vec3(0));
}

void ArtManager::SetParticleCamera(int index) {
    Frame(static_cast<float>(index) * SizePerParticleStep + FirstParticleSize, ParticleCenter);
}

void ArtManager::OnMapChanged() {
    switch (Registry::ActiveMap()) {
    case Maps::Trochel: ScaleCamera(); break;
    case Maps::Kinematics: SetKinematicCamera(SaturatingAdd(Registry::ArmCount(), -1)); break;
    case Maps::Rotating2D: SetParticleCamera(ParticleScale::Steps()); break;
    }
}

void ArtManager::Frame(float size, Vec3 position) {
    RenderCamera->OrthographicSize = size;
    Object().SetLocalPosition(position);
}

} // namespace Orvanel
