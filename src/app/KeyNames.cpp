/*
 * Turns a key's name into the Key that the game knows, by searching a small table.
 */
#include "app/KeyNames.h"

#include "platform/base/Strings.h"

#include <utility>

namespace Orvanel {

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> Keys[] = {
        {"SPACE", Key::Space}, {"O", Key::O},         {"P", Key::P},   {"S", Key::S},
        {"LEFT", Key::Left},   {"RIGHT", Key::Right}, {"UP", Key::Up}, {"DOWN", Key::Down}};
    // The table is in capitals, so "space" and "Space" both match its first entry.
    const std::string wanted = ToUpperAscii(name);
    for (const auto& [keyName, key] : Keys) {
        if (keyName == wanted) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace Orvanel
