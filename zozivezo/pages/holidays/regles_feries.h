#pragma once
// The check of the holidays page, without its lists: which dates no year holds, and the line
// that names one.
#include <string>

// True for a date that no year holds: day 30 or 31 of February, day 31 of April, June,
// September or November. 29 February is taken (leap years); a month outside 1 to 12 is not
// tested.
bool DateFerieIncorrecte(int jour, int mois);

// "<day> <month name>: date incorrecte" and CR LF.
std::string LigneDateIncorrecte(int jour, const std::string& nomMois);
