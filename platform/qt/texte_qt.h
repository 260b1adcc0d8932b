#pragma once
// Where Windows-1252 texts meet Qt.
#include <QString>
#include <string>
#include <string_view>

namespace zr8 {

QString versQString(std::string_view cp1252);
std::string depuisQString(const QString& text);

} // namespace zr8
