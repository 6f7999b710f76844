#include "collections/arthouse/PhotoPictures.h"

#include "collections/ArtManager.h"
#include "platform/graphics/Png.h"
#include "platform/services/Services.h"

#include <map>

namespace Orvanel::PhotoPictures {
namespace {

struct KeptPicture {
    std::optional<FileStamp> Stamp;
    std::shared_ptr<const Bitmap> Picture;
};

std::map<PhotoId, KeptPicture>& Kept() {
    return ProcessState<std::map<PhotoId, KeptPicture>>();
}

std::shared_ptr<const Bitmap> Decode(std::string_view file) {
    const auto bytes = Services::Get().Files->Read(file);
    std::optional<Bitmap> picture = bytes ? Png::Decode(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    return picture ? std::make_shared<const Bitmap>(std::move(*picture)) : nullptr;
}

} // namespace

std::shared_ptr<const Bitmap> Load(PhotoId photo) {
    const std::string file = ArtManager::FileName(photo);
    const std::optional<FileStamp> stamp = Services::Get().Files->Stamp(file);
    KeptPicture& kept = Kept()[photo];
    if (!kept.Picture || kept.Stamp != stamp) {
        kept = {stamp, Decode(file)};
    }
    return kept.Picture;
}

bool Save(PhotoId photo, const Bitmap16& picture) {
    const DataFolder& files = *Services::Get().Files;
    const std::string file = ArtManager::FileName(photo);
    const std::optional<std::string> png = Png::Encode(picture);
    if (!png || !files.Write(file, std::vector<std::uint8_t>(png->begin(), png->end()))) {
        return false;
    }
    Kept()[photo] = {files.Stamp(file), std::make_shared<const Bitmap>(Narrow(picture))};
    return true;
}

void Delete(PhotoId photo) {
    Services::Get().Files->Delete(ArtManager::FileName(photo));
    Kept().erase(photo);
}

} // namespace Orvanel::PhotoPictures
