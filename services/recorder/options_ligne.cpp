/*
 * Reads a port from text and writes it only when it is in range, so a refused value leaves the
 * caller's variable untouched.
 */
#include "services/recorder/options_ligne.h"

#include <optional>

#include "platform/numbers.h"

bool LitPortLigne(const std::string& texte, bool zero, int32_t& port)
{
    const std::optional<int32_t> p = zr8::parseInt32(texte);
    if (!p || *p < (zero ? 0 : 1) || *p > 65535)
        return false;
    port = *p;
    return true;
}
