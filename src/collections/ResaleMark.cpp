#include "collections/ResaleMark.h"

#include "collections/ArtManager.h"
#include "platform/services/Services.h"

namespace Orvanel::ResaleMark {
namespace {

std::string FileOf(PhotoId photo) {
    return ArtManager::FileName(photo) + ".resale";
}

} // namespace

void Set(PhotoId photo) {
    // Without the mark the resale goes ahead all the same: at worst a kill leaves a photo that is worth nothing.
    static_cast<void>(Services::Get().Files->Write(FileOf(photo), {}));
}

bool IsSet(PhotoId photo) {
    return Services::Get().Files->Exists(FileOf(photo));
}

void Clear(PhotoId photo) {
    Services::Get().Files->Delete(FileOf(photo));
}

} // namespace Orvanel::ResaleMark
