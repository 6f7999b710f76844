#pragma once

#include "collections/PhotoId.h"
#include "platform/graphics/Bitmap.h"

#include <memory>
#include <set>
#include <span>

/// The photo files as pictures. A picture is kept while its file has not changed, so that the gallery, which is built
/// anew after every sale, decodes nothing.
namespace Orvanel::PhotoPictures {

/// None when the file is missing or is no picture.
std::shared_ptr<const Bitmap> Load(PhotoId photo);
/// Reads the files anew, several at a time so that a full gallery does not delay the start. Returns those that were
/// read but hold no picture; a file that cannot be read at all may yet be read later.
std::set<PhotoId> LoadAll(std::span<const PhotoId> photos);
/// Writes the file, and keeps the picture so that it need not be read back. False when it could not be written.
[[nodiscard]] bool Save(PhotoId photo, const Bitmap16& picture);
void Delete(PhotoId photo);

} // namespace Orvanel::PhotoPictures
