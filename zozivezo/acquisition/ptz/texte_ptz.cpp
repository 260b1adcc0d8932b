#include "zozivezo/acquisition/ptz/texte_ptz.h"

#include <cstdarg>
#include <cstdio>

std::string FormatePtz(const char* format, ...)
{
    char texte[512];
    va_list arguments;
    va_start(arguments, format);
    const int n = std::vsnprintf(texte, sizeof texte, format, arguments);
    va_end(arguments);
    return n > 0 ? std::string(texte) : std::string();
}
