/*
 * Hands the variable arguments to zr8::formatTextV, releasing them with va_end before returning
 * the text.
 */
#include "zozivezo/acquisition/ptz/texte_ptz.h"

#include "platform/texte_formate.h"

std::string FormatePtz(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string texte = zr8::formatTextV(format, arguments);
    va_end(arguments);
    return texte;
}
