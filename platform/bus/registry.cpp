/*
 * Maps message names to ids and back, with names folded for case before each comparison. The
 * constructor fills the two fallback maps, which do not change afterwards; registerName fills the
 * other two under the mutex, and the lookups read them under it.
 */
#include "platform/bus/registry.h"

#include "platform/casefold.h"

namespace zr8::bus {

Registry::Registry(std::span<const FallbackId> table)
{
    for (const FallbackId& row : table) {
        std::string key = foldCase(row.name);
        // emplace keeps the first row when a name or an id is repeated.
        fallbackByName_.emplace(key, row.id);
        fallbackById_.emplace(row.id, key);
    }
}

MessageId Registry::registerName(std::string_view name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::string key = foldCase(name);
    if (auto known = idByName_.find(key); known != idByName_.end())
        return known->second;
    MessageId id;
    if (auto fallback = fallbackByName_.find(key); fallback != fallbackByName_.end()) {
        id = fallback->second;
    } else {
        // Passes over ids of the table: if that holds 0xC000, the first name outside it gets
        // 0xC001.
        while (fallbackById_.count(nextOwn_) != 0 || nameById_.count(nextOwn_) != 0)
            ++nextOwn_;
        id = nextOwn_++;
    }
    idByName_.emplace(key, id);
    nameById_.emplace(id, std::string(name));
    return id;
}

std::optional<std::string> Registry::nameOf(MessageId id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = nameById_.find(id);
    if (found == nameById_.end())
        return std::nullopt;
    return found->second;
}

std::optional<MessageId> Registry::idOf(std::string_view name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = idByName_.find(foldCase(name));
    if (found == idByName_.end())
        return std::nullopt;
    return found->second;
}

std::optional<MessageId> Registry::idOfFallback(MessageId id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto row = fallbackById_.find(id);
    if (row == fallbackById_.end())
        return std::nullopt;
    // The row holds the name already folded, the form idByName_ uses as its key.
    auto registered = idByName_.find(row->second);
    if (registered == idByName_.end())
        return std::nullopt;
    return registered->second;
}

} // namespace zr8::bus
