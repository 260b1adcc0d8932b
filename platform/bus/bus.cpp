/*
 * Ties the name registry, the sender and the optional endpoint into one object. The constructor
 * settles the folder and makes the sender; if either step fails the sender stays null, post
 * returns 0 and openEndpoint returns false.
 */
#include "platform/bus/bus.h"

#include "platform/bus/wire.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace zr8::bus {

Bus::Bus(std::span<const FallbackId> table, Options options) : registry_(table), options_(std::move(options))
{
    folder_ = options_.folder;
    if (folder_.empty()) {
        auto runtime = runtimeFolder(&error_);
        if (!runtime)
            return;
        folder_ = *runtime / "bus";
    }
    if (!ensurePrivateFolder(folder_, &error_))
        return;
    sender_ = std::make_unique<Sender>(folder_, options_.fullPeerWaitMs, options_.trace);
}

Bus::~Bus()
{
    closeEndpoint();
}

int Bus::post(MessageId id, uint32_t wParam, uint32_t lParam)
{
    if (!sender_)
        return 0;
    // A registered name that is not valid on the wire is sent as its bare id instead.
    std::optional<std::string> name = registry_.nameOf(id);
    std::string datagram = name && validWireName(*name) ? encodeByName(*name, wParam, lParam)
                                                        : encodeById(id, wParam, lParam);
    return sender_->broadcast(datagram);
}

bool Bus::openEndpoint()
{
    if (endpoint_)
        return true;
    if (!sender_)
        return false;
    endpoint_ = Endpoint::open(folder_, registry_, options_.queueCapacity, options_.trace, &error_);
    if (!endpoint_)
        return false;
    // The callback holds a raw pointer, so closeEndpoint must clear it before the endpoint is
    // destroyed.
    sender_->setOwnEndpoint(endpoint_->file().filename(),
                            [e = endpoint_.get()](std::string_view datagram) { e->accept(datagram); });
    return true;
}

void Bus::closeEndpoint()
{
    // Waits on the sender's mutex, so a broadcast under way is done with the endpoint before
    // reset.
    if (sender_)
        sender_->setOwnEndpoint({}, {});
    endpoint_.reset();
}

std::optional<Message> Bus::take()
{
    return endpoint_ ? endpoint_->take() : std::nullopt;
}

SenderStats Bus::senderStats() const
{
    return sender_ ? sender_->stats() : SenderStats{};
}

} // namespace zr8::bus
