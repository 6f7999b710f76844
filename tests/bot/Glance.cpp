/*
 * Reads the shown UI items into one snapshot that the player decides from. The items are listed
 * once per look, so all values come from the same list. Items that must be there throw when
 * absent, while the presence of optional ones tells which map is shown and what is on offer.
 */
#include "bot/Glance.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiQuery.h"

#include <algorithm>
#include <stdexcept>

namespace Orvanel::Bot {
namespace {

constexpr std::string_view MaxedText = "满级";

/// "950", "1.23K", "12.3M"
int ReadAmount(std::string_view text) {
    // The suffix sets the unit and is cut off before parsing: "1.23K" gives 1.23 times 1000, and
    // rounding makes it 1230 despite the float's small error.
    const int unit = text.ends_with('M') ? 1'000'000 : text.ends_with('K') ? 1000 : 1;
    const std::optional<float> number = ParseFloat(text.substr(0, text.size() - (unit > 1 ? 1 : 0)));
    if (!number) {
        throw std::runtime_error("\"" + std::string(text) + "\" is not an amount");
    }
    return RoundHalfEven(double{*number} * unit);
}

class ShownUi final {
public:
    const UiItem* Find(std::string_view name) const {
        const auto item = std::ranges::find(m_Items, name, &UiItem::Name);
        return item == m_Items.end() ? nullptr : &*item;
    }

    const UiItem& operator[](std::string_view name) const {
        if (const UiItem* item = Find(name)) {
            return *item;
        }
        throw std::runtime_error(std::string(name) + " is missing from the play screen");
    }

private:
    std::vector<UiItem> m_Items = UiQuery::ShownItems();
};

Offer ReadOffer(const ShownUi& ui, const UiItem& button) {
    return {button.Name, ReadAmount(button.Text), button.Interactable && !ui.Find(button.Name + "-free")};
}

} // namespace

Glance Glance::Take() {
    const ShownUi ui;
    Glance glance;
    // No way back means map 0, both buttons mean map 1, and only the way back means map 2.
    glance.Map = !ui.Find("previous-map") ? 0 : ui.Find("next-map") ? 1 : 2;
    glance.Coins = ReadAmount(ui["coins"].Text);
    glance.Rank = ReadAmount(ui["rank"].Text.substr(1));
    glance.DrawingValue = ReadAmount(ui["sell"].Text);
    glance.CanSell = ui["sell"].Interactable;

    for (const char* name : {"add-pen", "add-scale", "add-income"}) {
        if (ui[name].Text != MaxedText) {
            glance.Offers.push_back(ReadOffer(ui, ui[name]));
        }
    }
    // Taken before the merge joins the list, so a merge on offer does not hide that the upgrades
    // are maxed.
    glance.IsFullyUpgraded = glance.Offers.empty();
    if (const UiItem* merge = ui.Find("merge")) {
        glance.Offers.push_back(ReadOffer(ui, *merge));
    }
    // Equal prices keep the order above, with the merge last.
    std::ranges::stable_sort(glance.Offers, {}, &Offer::Price);

    if (const UiItem* price = ui.Find("next-map-price")) {
        glance.NextMapPrice = ReadAmount(price->Text);
    }
    if (const UiItem* hint = ui.Find("tutorial-text")) {
        glance.Hint = hint->Text;
    }
    for (const char* name : {"close", "popup-close"}) {
        if (ui.Find(name)) {
            glance.Dismiss = name;
        }
    }
    return glance;
}

} // namespace Orvanel::Bot
