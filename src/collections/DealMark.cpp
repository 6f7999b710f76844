/*
 * Keeps the state of a deal as the mere existence of an empty file, so that it outlasts the
 * process.
 */
#include "collections/DealMark.h"

#include "collections/ArtManager.h"
#include "platform/services/Services.h"

#include <array>

namespace Orvanel::DealMark {
namespace {

// In the order of Deal, whose value is the index: a sale of Kinematics_3 gives
// Saved/Kinematics_3.png.sale. A name ending in .resale does not end in .sale, so the two stay
// distinct.
constexpr std::array<std::string_view, 2> Endings{".sale", ".resale"};

std::string FileOf(PhotoId photo, Deal deal) {
    return ArtManager::FileName(photo).append(Endings.at(static_cast<std::size_t>(deal)));
}

} // namespace

bool Set(PhotoId photo, Deal deal) {
    return Services::Get().Files->Write(FileOf(photo, deal), {});
}

bool IsSet(PhotoId photo, Deal deal) {
    return Services::Get().Files->Exists(FileOf(photo, deal));
}

void Clear(PhotoId photo, Deal deal) {
    Services::Get().Files->Delete(FileOf(photo, deal));
}

bool IsMark(std::string_view file) {
    return std::ranges::any_of(Endings, [file](std::string_view ending) { return file.ends_with(ending); });
}

} // namespace Orvanel::DealMark
