/*
 * Shows, hides and labels the arrows to the neighbouring maps, working out both neighbours from
 * the current map's number.
 */
#include "economy/MapArrows.h"

#include "core/Maps.h"
#include "platform/ui/Text.h"

namespace Orvanel {

namespace {

constexpr std::array<const char*, MapCount> MapLabels{"特洛歇\n艺术", "机械\n艺术", "数字\n艺术"};

} // namespace

void MapArrows::ShowFor(int map) const {
    // Map 0 has no previous arrow, and map MapCount - 1 has no next one.
    PreMapButton->SetActive(map > 0);
    NextMapButton->SetActive(map + 1 < MapCount);
}

void MapArrows::Hide() const {
    PreMapButton->Hide();
    NextMapButton->Hide();
}

void MapArrows::LabelFor(int map) const {
    // The bounds match those in ShowFor and keep both lookups inside MapLabels, where at() would
    // throw.
    if (map > 0) {
        PreMapButtonText->SetText(MapLabels.at(map - 1));
    }
    if (map + 1 < MapCount) {
        NextMapButtonText->SetText(MapLabels.at(map + 1));
    }
}

void MapArrows::ShowPrice(std::string_view price, bool isAffordable) const {
    NextMapPriceText->SetText(std::string(price));
    NextMapPriceText->Object().Child(0).SetActive(!isAffordable);
    NextMapPriceText->Object().Show();
}

void MapArrows::HidePrice() const {
    NextMapPriceText->Object().Hide();
}

} // namespace Orvanel
