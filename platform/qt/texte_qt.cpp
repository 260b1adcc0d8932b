/*
 * Converts between Windows-1252 bytes and QString by way of UTF-8, and capitalises text character
 * by character.
 */
#include "platform/qt/texte_qt.h"

#include "platform/casefold.h"
#include "platform/cp1252.h"

namespace zr8 {

QString versQString(std::string_view cp1252)
{
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

std::string depuisQString(const QString& text)
{
    return utf8ToCp1252(text.toStdString());
}

QString majusculesFichiers(const QString& text)
{
    QString capitales(text);
    // upperByte takes one byte, so characters from 0x100 up are skipped.
    for (QChar& c : capitales)
        if (c.unicode() < 0x100)
            c = QChar(char16_t(upperByte(static_cast<unsigned char>(c.unicode()))));
    return capitales;
}

} // namespace zr8
