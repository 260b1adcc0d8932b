/*
 * Receives datagrams on a socket in the bus folder and queues them as messages until the process
 * takes them. open makes two eventfds, binds the socket and then starts the drain thread, which
 * polls, reads in batches, decodes and pushes. The process's own broadcasts enter through accept
 * on the calling thread and share that decoding and queue. queueMutex_ guards the queue, the
 * overflow flag and the signalling on notifyFd_.
 */
#include "platform/bus/endpoint.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <random>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/bus/unix_address.h"
#include "platform/bus/wire.h"

namespace fs = std::filesystem;

namespace zr8::bus {

namespace {

// Process number, count within the process and a random part: the first endpoint of process 4711
// is "4711-0-" and eight hex digits. The random part sets it apart from a file left by an earlier
// process with the same number.
std::string uniqueName()
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    char text[64];
    std::snprintf(text, sizeof text, "%d-%u-%08x", int(::getpid()), counter++, unsigned(random()));
    return text;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

Endpoint::Endpoint(const Registry& registry, size_t queueCapacity, Trace trace)
    : registry_(registry), capacity_(queueCapacity), trace_(std::move(trace))
{
}

std::unique_ptr<Endpoint> Endpoint::open(const fs::path& folder, const Registry& registry, size_t queueCapacity,
                                         Trace trace, std::string* error)
{
    std::unique_ptr<Endpoint> endpoint(new Endpoint(registry, queueCapacity, std::move(trace)));
    endpoint->notifyFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    endpoint->stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (endpoint->notifyFd_ < 0 || endpoint->stopFd_ < 0) {
        if (error)
            *error = std::string("eventfd: ") + std::strerror(errno);
        return nullptr;
    }
    if (!endpoint->bindSocket(folder, error))
        return nullptr;
    // Started last, because the thread reads the descriptors without a lock. On the earlier
    // returns no thread exists, and the destructor only releases what was made.
    endpoint->thread_ = std::thread([e = endpoint.get()] { e->drain(); });
    return endpoint;
}

bool Endpoint::bindSocket(const fs::path& folder, std::string* error)
{
    socket_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0) {
        if (error)
            *error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    // Bound under a hidden name, then renamed: senders never see a file nobody is bound to yet.
    std::string name = uniqueName();
    // EndpointList skips names with a leading dot; the rename then reaches its watch as a file
    // moved in.
    fs::path hidden = folder / ("." + name);
    fs::path visible = folder / name;
    sockaddr_un address;
    if (!unixAddress(hidden, address)) {
        if (error)
            *error = "bus folder path too long: " + folder.string();
        return false;
    }
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::rename(hidden.c_str(), visible.c_str()) != 0) {
        if (error)
            *error = visible.string() + ": " + std::strerror(errno);
        ::unlink(hidden.c_str());
        return false;
    }
    // Set only once the rename has succeeded, so the destructor unlinks nothing that was not
    // published.
    file_ = visible;
    return true;
}

Endpoint::~Endpoint()
{
    if (thread_.joinable()) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(stopFd_, &one, sizeof one);
        // The thread polls socket_ and stopFd_, so it must have ended before they are closed.
        thread_.join();
    }
    if (!file_.empty())
        ::unlink(file_.c_str());
    closeFd(socket_);
    closeFd(notifyFd_);
    closeFd(stopFd_);
}

void Endpoint::drain()
{
    pollfd fds[2] = {{socket_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
        int n = ::poll(fds, 2, -1);
        if (n < 0 && errno != EINTR)
            return;
        // Looked at before the socket: on a stop, datagrams still waiting there are left unread.
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents != 0)
            receiveAll();
    }
}

void Endpoint::receiveAll()
{
    // A batch of datagrams for each call: a burst costs one call and one look at the queue for
    // every few messages instead of for every message.
    constexpr unsigned Batch = 16;
    // The spare byte exposes oversized datagrams: one of MaxDatagram + 1 bytes fits but fails the
    // length check, and a longer one sets MSG_TRUNC.
    char buffers[Batch][MaxDatagram + 1];
    iovec parts[Batch];
    mmsghdr headers[Batch];
    for (;;) {
        for (unsigned i = 0; i < Batch; ++i) {
            parts[i] = {buffers[i], sizeof buffers[i]};
            headers[i] = {};
            headers[i].msg_hdr.msg_iov = &parts[i];
            headers[i].msg_hdr.msg_iovlen = 1;
        }
        int n = ::recvmmsg(socket_, headers, Batch, MSG_DONTWAIT, nullptr);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // EAGAIN: the socket is empty
        Message messages[Batch];
        size_t count = 0;
        for (int i = 0; i < n; ++i) {
            size_t length = headers[i].msg_len;
            bool truncated = (headers[i].msg_hdr.msg_flags & MSG_TRUNC) != 0 || length > MaxDatagram;
            std::optional<Message> message;
            if (!truncated)
                message = toMessage(std::string_view(buffers[i], length));
            if (message)
                messages[count++] = *message;
            else
                ++unknownDropped_;
        }
        push(std::span<const Message>(messages, count));
        // A burst of 40 is read as 16, 16 and 8 and ends here; one of exactly 32 takes a third
        // call that finds the socket empty.
        if (unsigned(n) < Batch)
            return; // the socket held no more
    }
}

void Endpoint::accept(std::string_view datagram)
{
    if (std::optional<Message> message = toMessage(datagram))
        push(std::span<const Message>(&*message, 1));
    else
        ++unknownDropped_;
}

std::optional<Message> Endpoint::toMessage(std::string_view datagram) const
{
    auto wire = decode(datagram);
    std::optional<MessageId> id;
    // Either way the result is this process's own id for the message, which may differ from the
    // sender's when the message came by name.
    if (wire)
        id = wire->id ? registry_.idOfFallback(*wire->id) : registry_.idOf(wire->name);
    if (!id)
        return std::nullopt;
    return Message{*id, wire->wParam, wire->lParam};
}

// Keeps what fits and drops the rest: with capacity 10000 and 9998 waiting, a batch of 5 adds 2,
// counts 3 as dropped and traces one line. The next message that fits ends the run, so a later
// overflow is traced again. trace_ runs under queueMutex_ and must not call back into take or
// accept.
void Endpoint::push(std::span<const Message> messages)
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    bool wasEmpty = queue_.empty();
    for (const Message& message : messages) {
        if (queue_.size() >= capacity_) {
            if (!overflowing_ && trace_)
                trace_("bus: message queue full, messages dropped");
            overflowing_ = true;
            ++overflowDropped_;
            continue;
        }
        overflowing_ = false;
        queue_.push_back(message);
    }
    // One write per change from empty to non-empty is enough, since take resets the eventfd only
    // when the queue runs empty.
    if (wasEmpty && !queue_.empty()) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(notifyFd_, &one, sizeof one);
    }
}

std::optional<Message> Endpoint::take()
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (queue_.empty())
        return std::nullopt;
    Message message = queue_.front();
    queue_.pop_front();
    // Reading sets the eventfd back to zero. Done under the lock, it cannot wipe out the signal of
    // a push that comes just after the last message was taken.
    if (queue_.empty()) {
        uint64_t count;
        [[maybe_unused]] ssize_t n = ::read(notifyFd_, &count, sizeof count);
    }
    return message;
}

} // namespace zr8::bus
