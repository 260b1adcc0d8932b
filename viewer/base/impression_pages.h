#pragma once
// Page layout of a printed list, without printing: a header on line 1 and the title on line 3 of
// every page, the list's lines from line 5 on, a new page once line 70 is reached.
#include <ctime>
#include <string>
#include <vector>

constexpr const char* NomTravailImpression = "QuelvoZr8";
constexpr const char* NomEntetePage = "quelvoZR8";
constexpr int LigneEntetePage = 1;
constexpr int LigneTitrePage = 3;
constexpr int PremiereLigneListe = 5;
constexpr int LigneFinPage = 70;

struct PositionImprimee {
    int page; // from 1
    int ligne; // line position k on the page
};

struct MiseEnPageListe {
    int nbPages = 1;
    std::vector<PositionImprimee> lignes; // one per printed line, in order
};

// Layout of `nbImprimees` lines taken from a list of `nbLignesListe` lines. A page that ends
// with the last line is followed by a page holding only its header, as the printing always did.
MiseEnPageListe MetEnPageListe(int nbImprimees, int nbLignesListe);

// "dd/mm/yyyy à hhHnn" (Windows-1252) of a local time.
std::string DateEdition(const std::tm& heure);
// "%.50s      Edition du %.30s      Page %d" with "quelvoZR8", the date text and the page.
std::string TexteEntetePage(const std::string& date, int page);
