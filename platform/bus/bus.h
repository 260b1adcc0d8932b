#pragma once
// The message bus of a process, in place of registered window messages posted to every
// top-level window. Names are registered here (see Registry); a broadcast goes to every
// endpoint in <runtime folder>/bus/, the sender's own included. A process that has a window,
// visible or hidden, opens its one endpoint; a process without one may still broadcast.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/bus/endpoint.h"
#include "platform/bus/registry.h"
#include "platform/bus/sender.h"

namespace zr8::bus {

struct Options {
    std::filesystem::path folder;      // empty: <runtime folder>/bus
    int64_t fullPeerWaitMs = 100;      // longest wait for room at a full peer
    size_t queueCapacity = DefaultQueueCapacity;
    Trace trace;                       // receives a line for every dropped message and stale peer
};

class Bus {
public:
    // table: the program's fallback ids (may be empty).
    explicit Bus(std::span<const FallbackId> table = {}, Options options = {});
    ~Bus();
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // False when the bus folder could not be made (the reason in error()); nothing is then sent.
    bool ready() const { return sender_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& folder() const { return folder_; }

    Registry& registry() { return registry_; }
    MessageId registerName(std::string_view name) { return registry_.registerName(name); }

    // Posts to every endpoint without waiting for an answer: by name when the id is
    // registered here, else as a bare id. Returns how many endpoints took it.
    int post(MessageId id, uint32_t wParam, uint32_t lParam);

    // Opens this process's endpoint (once); false with the reason in error().
    bool openEndpoint();
    // Removes the endpoint (the process's window is gone).
    void closeEndpoint();
    Endpoint* endpoint() { return endpoint_.get(); }
    // For a poll loop: readable while messages wait; -1 without an endpoint.
    int notifyFd() const { return endpoint_ ? endpoint_->notifyFd() : -1; }
    // The oldest waiting message, without waiting.
    std::optional<Message> take();

    SenderStats senderStats() const;

private:
    Registry registry_;
    Options options_;
    std::filesystem::path folder_;
    std::string error_;
    std::unique_ptr<Sender> sender_;
    std::unique_ptr<Endpoint> endpoint_;
};

} // namespace zr8::bus
