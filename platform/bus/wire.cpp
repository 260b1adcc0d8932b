/*
 * Builds and parses the text of a datagram. Both encoders append their numbers through one helper
 * and check nothing, so a name must pass validWireName first for decode to accept the result.
 */
#include "platform/bus/wire.h"

namespace zr8::bus {

namespace {

std::string withParams(std::string head, uint32_t wParam, uint32_t lParam)
{
    head += ';';
    head += std::to_string(wParam);
    head += ';';
    head += std::to_string(lParam);
    return head;
}

// Decimal digits only (no sign, no blank), at most 10 of them, within 32 bits.
std::optional<uint32_t> readUnsigned(std::string_view text)
{
    // Ten digits are enough for 4294967295, and the cap keeps the 64-bit sum far from overflow: at
    // most 9999999999, which the range test below refuses.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
    }
    if (value > UINT32_MAX)
        return std::nullopt;
    return uint32_t(value);
}

} // namespace

bool validWireName(std::string_view name)
{
    // A leading '#' is kept for the id form, so a name can never be read back as an id.
    if (name.empty() || name.size() > 255 || name.front() == '#')
        return false;
    for (char c : name) {
        if (c <= ' ' || c > '~' || c == ';')
            return false;
    }
    return true;
}

std::string encodeByName(std::string_view name, uint32_t wParam, uint32_t lParam)
{
    return withParams(std::string(name), wParam, lParam);
}

std::string encodeById(uint32_t id, uint32_t wParam, uint32_t lParam)
{
    return withParams("#" + std::to_string(id), wParam, lParam);
}

std::optional<WireMessage> decode(std::string_view datagram)
{
    if (datagram.size() > MaxDatagram)
        return std::nullopt;
    while (!datagram.empty() && (datagram.back() == '\n' || datagram.back() == '\r'))
        datagram.remove_suffix(1);
    size_t first = datagram.find(';');
    // Without a first ';' the npos is carried over to second, so one test covers both separators.
    size_t second = first == std::string_view::npos ? first : datagram.find(';', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    auto wParam = readUnsigned(datagram.substr(first + 1, second - first - 1));
    // Takes all that follows the second ';', so an extra field fails as a non-digit: "A;1;2;3"
    // leaves "2;3" here.
    auto lParam = readUnsigned(datagram.substr(second + 1));
    if (!wParam || !lParam)
        return std::nullopt;
    std::string_view head = datagram.substr(0, first);
    WireMessage message;
    message.wParam = *wParam;
    message.lParam = *lParam;
    if (!head.empty() && head.front() == '#') {
        message.id = readUnsigned(head.substr(1));
        if (!message.id)
            return std::nullopt;
    } else if (validWireName(head)) {
        message.name = std::string(head);
    } else {
        return std::nullopt;
    }
    return message;
}

} // namespace zr8::bus
