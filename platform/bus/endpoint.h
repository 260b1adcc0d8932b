#pragma once
// The receiving side of one process: a datagram socket in the bus folder, drained at once by
// a thread of its own into an in-process queue (the system keeps only a few datagrams per
// socket). Names the process did not register, and ids outside its table of fallback ids,
// are dropped. The queue is read from a poll loop (notifyFd and take) or the Qt event loop.
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "platform/bus/registry.h"
#include "platform/bus/sender.h"

namespace zr8::bus {

struct Message {
    MessageId id = 0;
    uint32_t wParam = 0;
    uint32_t lParam = 0;
};

// Messages a window's queue would hold at most.
constexpr size_t DefaultQueueCapacity = 10000;

class Endpoint {
public:
    // Opens a new endpoint in the folder and starts draining it; null (with the reason in
    // *error) when the socket cannot be made.
    static std::unique_ptr<Endpoint> open(const std::filesystem::path& folder, const Registry& registry,
                                          size_t queueCapacity, Trace trace, std::string* error);
    // Stops the drain thread, removes the socket file and closes it.
    ~Endpoint();
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    // Readable (for poll) while messages wait in the queue.
    int notifyFd() const { return notifyFd_; }
    // The oldest waiting message, without waiting.
    std::optional<Message> take();
    const std::filesystem::path& file() const { return file_; }
    // Takes a datagram as if it had come through the socket: the process's own broadcasts,
    // which need no trip through the system.
    void accept(std::string_view datagram);
    // Messages dropped because they were unknown or the queue was full.
    uint64_t unknownDropped() const { return unknownDropped_.load(); }
    uint64_t overflowDropped() const { return overflowDropped_.load(); }

private:
    Endpoint(const Registry& registry, size_t queueCapacity, Trace trace);
    bool bindSocket(const std::filesystem::path& folder, std::string* error);
    void drain();
    void receiveAll();
    // The message a datagram carries; nullopt for one this process does not know.
    std::optional<Message> toMessage(std::string_view datagram) const;
    void push(std::span<const Message> messages);

    const Registry& registry_;
    size_t capacity_;
    Trace trace_;
    std::filesystem::path file_;
    int socket_ = -1;
    int notifyFd_ = -1; // eventfd: non-zero exactly while the queue holds messages
    int stopFd_ = -1;   // eventfd that wakes the drain thread to end
    std::thread thread_;
    std::mutex queueMutex_;
    std::deque<Message> queue_;
    bool overflowing_ = false;
    std::atomic<uint64_t> unknownDropped_{0};
    std::atomic<uint64_t> overflowDropped_{0};
};

} // namespace zr8::bus
