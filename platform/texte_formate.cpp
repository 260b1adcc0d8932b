/*
 * formatText packs its arguments into a va_list for formatTextV, which writes into a fixed local
 * buffer.
 */
#include "platform/texte_formate.h"

#include <cstdio>

namespace zr8 {

std::string formatTextV(const char* format, va_list arguments)
{
    char texte[512];
    const int n = std::vsnprintf(texte, sizeof texte, format, arguments);
    // For a cut text n is the uncut length, so the string is built up to the NUL instead.
    return n > 0 ? std::string(texte) : std::string();
}

std::string formatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string texte = formatTextV(format, arguments);
    va_end(arguments);
    return texte;
}

} // namespace zr8
