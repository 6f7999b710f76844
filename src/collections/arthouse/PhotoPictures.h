#pragma once

#include "collections/PhotoId.h"
#include "platform/graphics/Bitmap.h"

#include <memory>

/// The photo files as pictures. A picture is kept while its file has not changed, so that the gallery, which is built
/// anew after every sale, decodes only the new photo.
namespace Orvanel::PhotoPictures {

/// None when the file is missing or is no picture.
std::shared_ptr<const Bitmap> Load(PhotoId photo);
void Delete(PhotoId photo);

} // namespace Orvanel::PhotoPictures
