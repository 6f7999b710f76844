/*
 * Keeps a set of photos and a map of prices in memory and mirrors them as two strings in the
 * registry. Load takes the photos it is given as the truth and rewrites both strings, while
 * LoadAsSaved derives the photos from the stored prices. Add and Remove change both containers and
 * then write both strings. The counts are not kept anywhere in memory but worked out from the set
 * on each call.
 */
#include "collections/PhotoLedger.h"

#include "core/Registry.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace Orvanel {
namespace {

/// Reads "map-number-price;" entries and skips those that are malformed.
std::map<PhotoId, int> ParsePrices(std::string_view text) {
    std::map<PhotoId, int> prices;
    for (const std::string& entry : Split(text, ';', Empties::Drop)) {
        std::vector<std::string> fields = Split(entry, '-', Empties::Drop);
        // Makes the three reads below valid: an entry with two fields gets an empty third, and a
        // fourth field is cut off.
        fields.resize(3);
        const std::optional<int> map = ParseInt(fields[0]);
        const std::optional<int> number = ParseInt(fields[1]);
        const std::optional<int> price = ParseInt(fields[2]);
        if (map && number && price && HasIndex(AllMaps, *map)) {
            // Of two entries for the same photo, the later one wins.
            prices[{static_cast<Maps>(*map), *number}] = *price;
        }
    }
    return prices;
}

} // namespace

void PhotoLedger::Load(std::set<PhotoId> photos) {
    // Both strings are copied before the saves below overwrite them, since the check at the end
    // compares old with new.
    const std::string storedCounts = Registry::SoldArtPieceCount();
    const std::string storedPrices = Registry::SoldArtPiecePrice();
    m_Photos = std::move(photos);
    m_Prices = ParsePrices(storedPrices);
    std::erase_if(m_Prices, [this](const auto& entry) { return !m_Photos.contains(entry.first); });
    SavePhotoCount();
    SavePhotoPrices();

    // Without stored counts, as in a new game, only photos that exist count as a mismatch.
    const bool countsChanged = storedCounts.empty() ? !m_Photos.empty() : storedCounts != Registry::SoldArtPieceCount();
    // Malformed, repeated and dropped entries all make the map smaller than the text: three stored
    // entries with one photo gone give 2 against 3.
    if (countsChanged || m_Prices.size() != Split(storedPrices, ';', Empties::Drop).size()) {
        Log::Warning("The photo counts and prices did not match the photo files and were corrected.");
    }
}

void PhotoLedger::LoadAsSaved() {
    m_Prices = SavedPrices();
    m_Photos.clear();
    for (const auto& [photo, price] : m_Prices) {
        m_Photos.insert(photo);
    }
    // Only a string that is still empty gets written; one with content stays as it was.
    if (Registry::SoldArtPieceCount().empty()) {
        SavePhotoCount();
    }
    if (Registry::SoldArtPiecePrice().empty()) {
        SavePhotoPrices();
    }
}

std::map<PhotoId, int> PhotoLedger::SavedPrices() {
    return ParsePrices(Registry::SoldArtPiecePrice());
}

std::vector<int> PhotoLedger::Numbers(Maps map) const {
    std::vector<int> numbers;
    for (const PhotoId& photo : m_Photos) {
        if (photo.Map == map) {
            numbers.push_back(photo.Number);
        }
    }
    return numbers;
}

int PhotoLedger::Count(Maps map) const {
    // Qualified, because the member of the same name hides the free function here.
    return Orvanel::Count(Numbers(map));
}

int PhotoLedger::Price(PhotoId photo) const {
    const auto entry = m_Prices.find(photo);
    return entry == m_Prices.end() ? 0 : entry->second;
}

PhotoId PhotoLedger::NextId(Maps map, const std::function<bool(PhotoId)>& isBeingResold) const {
    PhotoId photo{map, Count(map)};
    // The first test is of the photo count, and the search from 0 starts only if that is taken.
    // With photos 0, 1 and 3 the count 3 is taken, so 0, 1 and 2 are tried and 2 is returned.
    for (int number = 0; m_Photos.contains(photo) || isBeingResold(photo); ++number) {
        photo.Number = number;
    }
    return photo;
}

void PhotoLedger::Add(PhotoId photo, int price) {
    m_Photos.insert(photo);
    m_Prices[photo] = price;
    SavePhotoCount();
    SavePhotoPrices();
}

void PhotoLedger::Remove(PhotoId photo) {
    m_Photos.erase(photo);
    m_Prices.erase(photo);
    SavePhotoCount();
    SavePhotoPrices();
}

void PhotoLedger::SavePhotoCount() const {
    std::vector<int> counts;
    counts.reserve(AllMaps.size());
    for (const Maps map : AllMaps) {
        // Maps without photos are written as 0, so that a count's position tells its map.
        counts.push_back(Count(map));
    }
    Registry::SoldArtPieceCount.Set(JoinTerminated(counts, ';'));
    Registry::Save();
}

void PhotoLedger::SavePhotoPrices() const {
    std::string prices;
    for (const auto& [photo, price] : m_Prices) {
        // Must stay in the form that ParsePrices reads: map index 1, number 4 and price 250 become
        // "1-4-250;".
        prices += fmt::format("{}-{}-{};", IndexOf(photo.Map), photo.Number, price);
    }
    Registry::SoldArtPiecePrice.Set(prices);
    Registry::Save();
}

} // namespace Orvanel
