// A process with a bus endpoint, for the tests: registers the names given on its command
// line (with "--table" first, through a small table of fallback ids), prints "ready <file>",
// then one line "<name> <wParam> <lParam>" per message received, until its input closes.
#include <array>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include "platform/bus/bus.h"

namespace {

constexpr std::array<zr8::bus::FallbackId, 2> Table{{
    {"QuelvoZr8WM_DISPATCH_AL", 49697},
    {"QuelvoZr8WM_RELOAD", 49701},
}};

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    std::span<const zr8::bus::FallbackId> table;
    if (argc > 1 && std::strcmp(argv[1], "--table") == 0) {
        table = Table;
        first = 2;
    }
    zr8::bus::Bus bus(table);
    for (int i = first; i < argc; ++i)
        bus.registerName(argv[i]);
    if (!bus.openEndpoint()) {
        std::fprintf(stderr, "bus_peer: %s\n", bus.error().c_str());
        return 1;
    }
    std::printf("ready %s\n", bus.endpoint()->file().c_str());
    std::fflush(stdout);
    pollfd fds[2] = {{bus.notifyFd(), POLLIN, 0}, {0, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0)
            continue;
        while (auto message = bus.take()) {
            std::string name = bus.registry().nameOf(message->id).value_or("?");
            std::printf("%s %u %u\n", name.c_str(), message->wParam, message->lParam);
        }
        std::fflush(stdout);
        if (fds[1].revents != 0) {
            char c;
            if (::read(0, &c, 1) <= 0)
                return 0;
        }
    }
}
