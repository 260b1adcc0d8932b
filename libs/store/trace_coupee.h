#pragma once
// Trace files that keep their tail: each text becomes one line (the local date and time
// "dd/mm/yyyy hh:mm:ss", a blank, the text given in Windows-1252 and written in UTF-8, CR LF)
// appended to the file; once the file passes
// 1,500,000 bytes it is replaced, by a rename, with its last 1,000,000 bytes. Any thread may
// write; a line that cannot be written is lost and the writer carries on.
#include <cstdint>
#include <filesystem>
#include <string>

constexpr std::uintmax_t TailleCoupeTrace = 1500000;
constexpr std::uintmax_t TailleGardeeTrace = 1000000;

void EcritTraceCoupee(const std::filesystem::path& fichier, const std::string& texte);
