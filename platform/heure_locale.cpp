/*
 * Formats the current local time in a 64-byte buffer; a result that does not fit gives an empty
 * string.
 */
#include "platform/heure_locale.h"

#include <ctime>

namespace zr8 {

std::string localTimeText(const char* format)
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char texte[64];
    return std::strftime(texte, sizeof texte, format, &local) ? texte : std::string();
}

} // namespace zr8
