#pragma once
// A search hit as one text line: "Le <date> à <time> : <camera>-><event>". Dates are
// "dd/mm/yyyy" or "dd-mm-yyyy"; times "HHhMM", "HH:MM:SS" or "HHHMMMSS", read at characters 0, 3
// and 6 whatever their separators.
#include <optional>
#include <string>
#include <string_view>

struct LigneResultat {
    std::string Date;   // at most 20 characters
    std::string Heure;  // at most 20 characters
    std::string Camera; // at most 30 characters, up to "->"
};

// Nothing when a blank after the date or the time, or the "->" after the camera, is missing.
// The line is Windows-1252 and read up to 200 characters.
std::optional<LigneResultat> AnalyseLigneResultat(std::string_view ligne);

// The two-digit (or four-digit) number at `position`, read like atoi: leading digits only, 0
// when there are none.
int NombreA(std::string_view texte, std::size_t position, std::size_t chiffres);

// The hit's date as the recorder's folders name it, "dd-mm-yyyy".
std::string DateDossier(const LigneResultat& ligne);
