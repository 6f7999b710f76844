#pragma once

#include <string>
#include <vector>

/// Hands out made-up player names from a fixed list. Short names sometimes get a number from 0 to 99 appended.
namespace Orvanel::NamePool {

/// Draws without replacement, so there are never more names than the pool holds.
std::vector<std::string> GetRandomItems(int count);

/// The same, each name cut to at most `limit` characters.
std::vector<std::string> GetRandomItems(int count, int limit);

std::string GetName();

} // namespace Orvanel::NamePool
