#pragma once
// Where Windows-1252 texts meet Qt.
#include <QString>
#include <string>
#include <string_view>

namespace zr8 {

QString versQString(std::string_view cp1252);
std::string depuisQString(const QString& text);
// Typed text in capitals as the files hold them: a-z and the accented small letters of
// Windows-1252 that have a capital there (à-þ but ÷, the inverse of the case fold); every other
// character stays as typed (µ, ß, ÿ would become Greek, "SS" or a letter the fold does not know).
QString majusculesFichiers(const QString& text);

} // namespace zr8
