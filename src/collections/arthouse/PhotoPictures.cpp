/*
 * Reads, decodes and writes photo files, and keeps each decoded picture beside the stamp that its
 * file had. Load decodes only when the stamp has changed or no picture is kept, while LoadAll
 * reads whatever it is given and spreads the decoding over tasks. Save and Delete change the kept
 * entry along with the file, so the two stay in step.
 */
#include "collections/arthouse/PhotoPictures.h"

#include "collections/ArtManager.h"
#include "platform/graphics/Png.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <future>
#include <map>

namespace Orvanel::PhotoPictures {
namespace {

constexpr std::size_t DecodedAtOnce = 6;

struct KeptPicture {
    std::optional<FileStamp> Stamp;
    std::shared_ptr<const Bitmap> Picture;
};

std::map<PhotoId, KeptPicture>& Kept() {
    return ProcessState<std::map<PhotoId, KeptPicture>>();
}

/// Touches nothing else, so any thread may run it.
std::shared_ptr<const Bitmap> Decode(const std::optional<std::vector<std::uint8_t>>& bytes) {
    std::optional<Bitmap> picture = bytes ? Png::Decode(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    return picture ? std::make_shared<const Bitmap>(std::move(*picture)) : nullptr;
}

} // namespace

std::shared_ptr<const Bitmap> Load(PhotoId photo) {
    const std::string file = ArtManager::FileName(photo);
    const std::optional<FileStamp> stamp = Services::Get().Files->Stamp(file);
    KeptPicture& kept = Kept()[photo];
    if (!stamp) {
        // Gone, or in a folder that cannot be read: there is nothing to read, and the reader would only complain.
        kept = {};
    } else if (!kept.Picture || kept.Stamp != stamp) {
        // The stamp was taken before this read, so a file that changes in between no longer
        // matches and is read again on the next call. A failed decode keeps no picture, which also
        // makes the next call try again.
        kept = {stamp, Decode(Services::Get().Files->Read(file))};
    }
    return kept.Picture;
}

std::set<PhotoId> LoadAll(std::span<const PhotoId> photos) {
    const DataFolder& files = *Services::Get().Files;
    std::set<PhotoId> spoilt;
    while (!photos.empty()) {
        // 14 photos go in batches of 6, 6 and 2. Each batch is finished before the next is read,
        // which limits how many files are in memory at once.
        const std::span batch = photos.first(std::min(photos.size(), DecodedAtOnce));
        photos = photos.subspan(batch.size());
        std::map<PhotoId, std::future<std::shared_ptr<const Bitmap>>> pictures;
        for (const PhotoId photo : batch) {
            const std::string file = ArtManager::FileName(photo);
            // The old picture is dropped even if the read below fails; Load then finds none and
            // tries the file again.
            Kept()[photo] = {files.Stamp(file), nullptr};
            if (std::optional<std::vector<std::uint8_t>> bytes = files.Read(file)) {
                // The task owns its bytes, and the kept entries are touched only by the calling
                // thread, so they need no lock.
                pictures[photo] = std::async(Decode, std::move(bytes));
            }
        }
        for (auto& [photo, picture] : pictures) {
            if (!(Kept()[photo].Picture = picture.get())) {
                spoilt.insert(photo);
            }
        }
    }
    return spoilt;
}

bool Save(PhotoId photo, const Bitmap16& picture) {
    const DataFolder& files = *Services::Get().Files;
    const std::string file = ArtManager::FileName(photo);
    const std::optional<std::string> png = Png::Encode(picture);
    if (!png || !files.Write(file, std::vector<std::uint8_t>(png->begin(), png->end()))) {
        return false;
    }
    // Reached only after a successful write; a failed one leaves the earlier entry, whose stamp
    // Load still checks.
    Kept()[photo] = {files.Stamp(file), std::make_shared<const Bitmap>(Narrow(picture))};
    return true;
}

void Delete(PhotoId photo) {
    Services::Get().Files->Delete(ArtManager::FileName(photo));
    Kept().erase(photo);
}

} // namespace Orvanel::PhotoPictures
