#pragma once
// Names and ids of the broadcast messages of one process, in place of registered window
// messages. A name in the program's table of fallback ids gets that id, so that programs
// agree on it; any other name gets an id of the process's own, distinct from every id of
// the table. Safe to use from any thread.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zr8::bus {

using MessageId = uint32_t;

// One row of a program's table: a message name and its fallback id.
struct FallbackId {
    std::string_view name;
    MessageId id;
};

// First id a process gives to a name outside its table (the range of registered messages).
constexpr MessageId FirstOwnId = 0xC000;

class Registry {
public:
    Registry() = default;
    // Names are compared without regard to case, as window-message names are.
    explicit Registry(std::span<const FallbackId> table);
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Registers a name and returns its id; the same name always gives the same id.
    MessageId registerName(std::string_view name);
    // The name under which an id was registered; nullopt for an id nothing registered.
    std::optional<std::string> nameOf(MessageId id) const;
    // The id of a registered name; nullopt when this process did not register the name.
    std::optional<MessageId> idOf(std::string_view name) const;
    // A message that came without a name: its id is looked up among the fallback ids, and it
    // is kept (with that id) only when this process registered the name of that row.
    std::optional<MessageId> idOfFallback(MessageId id) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, MessageId> fallbackByName_; // folded name -> fallback id
    std::map<MessageId, std::string> fallbackById_;   // fallback id -> folded name
    std::map<std::string, MessageId> idByName_;       // folded registered name -> id
    std::map<MessageId, std::string> nameById_;       // id -> name as registered
    MessageId nextOwn_ = FirstOwnId;
};

} // namespace zr8::bus
