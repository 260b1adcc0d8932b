/*
 * Rewrites a text byte by byte, replacing the control bytes selected by the caller with printable
 * escapes.
 */
#include "libs/store/texte_visible.h"

namespace {

bool EstAMontrer(unsigned char c, Controles quels)
{
    if (quels == Controles::FinsDeLigne)
        return c == '\r' || c == '\n';
    return c < 0x20 || c == 0x7F;
}

std::string FormeVisible(unsigned char c)
{
    switch (c) {
    case '\r':
        return "\\r";
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\0':
        return "\\0";
    default: {
        constexpr char chiffres[] = "0123456789ABCDEF";
        // The high half of the byte gives the first digit, the low half the second: 0x1B becomes
        // "\x1B".
        return {'\\', 'x', chiffres[c >> 4], chiffres[c & 0x0F]};
    }
    }
}

} // namespace

std::string TexteVisible(std::string_view texte, Controles quels)
{
    std::string visible;
    visible.reserve(texte.size());
    for (char c : texte) {
        // As a negative signed char, 0xE9 would pass the test c < 0x20 and be escaped.
        const auto octet = static_cast<unsigned char>(c);
        if (EstAMontrer(octet, quels))
            visible += FormeVisible(octet);
        else
            visible += c;
    }
    return visible;
}
