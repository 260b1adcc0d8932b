// zr8_axe <command> <argument>: posts one keypad command (QuelvoZr8WM_ZR8AXIS, wParam the
// command, lParam the argument, each a decimal 32-bit value) on the message bus and ends, as the
// keypad and jog-dial software would. Exit status 0 when at least one endpoint took it.
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/bus/bus.h"
#include "platform/numbers.h"
#include "libs/messages/messages_enregistres.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zr8_axe <command> <argument>\n");
        return 2;
    }
    const std::optional<int32_t> commande = zr8::parseInt32(argv[1]);
    const std::optional<int32_t> argument = zr8::parseInt32(argv[2]);
    if (!commande || !argument) {
        std::fprintf(stderr, "zr8_axe: command and argument are decimal 32-bit numbers\n");
        return 2;
    }
    zr8::bus::Bus bus(TableSecoursBus(CopieTableMessages::Visualisateur));
    if (!bus.ready()) {
        std::fprintf(stderr, "zr8_axe: %s\n", bus.error().c_str());
        return 1;
    }
    const IdsMessages ids = EnregistreMessages(bus);
    const int recus = bus.post(ids[MessageZr8::ZR8AXIS], static_cast<uint32_t>(*commande), static_cast<uint32_t>(*argument));
    return recus > 0 ? 0 : 1;
}
