/*
 * Builds the Wiegand frame, checks the target address and sends the frame as one datagram.
 * EmetWiegand settles the address and port before it opens a socket, which lives for that one
 * call.
 */
#include "libs/store/wiegand.h"

#include "platform/clock.h"
#include "platform/udp_socket.h"

namespace {

constexpr int64_t PauseApresTrameMs = 20;

std::string_view sansBlancs(std::string_view s)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

// One field of the address: 1 to 3 digits, at most 255.
std::optional<int> octetAdresse(std::string_view champ)
{
    // Three digits at most keep the value below 1000, so the sum cannot overflow before the test
    // against 255.
    if (champ.empty() || champ.size() > 3)
        return std::nullopt;
    int valeur = 0;
    for (char c : champ) {
        if (c < '0' || c > '9')
            return std::nullopt;
        valeur = valeur * 10 + (c - '0');
    }
    return valeur <= 255 ? std::optional<int>(valeur) : std::nullopt;
}

} // namespace

std::array<uint8_t, TailleTrameWiegand> TrameWiegand(uint32_t numero)
{
    // The casts keep 8 bits each: 70000 (0x11170) gives 0x11 and 0x70, the same frame as 4464.
    return {0x23, 0x08, uint8_t(numero >> 8), uint8_t(numero), 0x24};
}

std::optional<std::string> AdresseCibleWiegand(std::string_view adresse)
{
    std::string_view reste = sansBlancs(adresse);
    std::string canonique;
    for (int i = 0; i < 4; ++i) {
        // The last field takes all that remains, so "1.2.3.4.5" fails on the dot in "4.5".
        const std::size_t point = i < 3 ? reste.find('.') : reste.size();
        if (point == std::string_view::npos)
            return std::nullopt;
        const std::optional<int> octet = octetAdresse(reste.substr(0, point));
        if (!octet)
            return std::nullopt;
        if (i > 0)
            canonique.push_back('.');
        canonique.append(std::to_string(*octet));
        reste.remove_prefix(i < 3 ? point + 1 : point);
    }
    return canonique;
}

bool EmetWiegand(std::string_view adresse, int32_t port, uint32_t numero)
{
    const std::array<uint8_t, TailleTrameWiegand> trame = TrameWiegand(numero);
    const std::optional<std::string> cible = AdresseCibleWiegand(adresse);
    if (!cible || port <= 0 || port > 65535)
        return false;
    zr8::UdpSocket socket;
    if (!socket.open())
        return false;
    const bool emis = socket.sendTo(*cible, uint16_t(port), trame.data(), trame.size());
    // The pause follows a failed send too, but not the early returns above.
    zr8::clock().sleepMs(PauseApresTrameMs);
    return emis;
}
