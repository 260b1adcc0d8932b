#pragma once
// What the viewer reads at start before its windows exist: its folders, the look file
// "visualisateur.lck", "zr8_directx.ini", the monitoring record, the first recorder record,
// the site list and the local addresses. A missing file keeps the defaults.
#include <cstdint>
#include <filesystem>
#include <string>

#include "viewer/base/etat_visualisateur.h"

// The folder names under the program's folder `base`.
DossiersVisualisateur ConstruitDossiers(const std::filesystem::path& base);
// Creates each folder when missing, one level only; failures are ignored.
void CreeDossiers(std::initializer_list<const std::filesystem::path*> dossiers);

// Lines 1 to 10 and 12 to 19 of "visualisateur.lck" in DONNEES into the look (line 19: the
// language column); a missing file or line keeps the value.
void LitApparence(const std::filesystem::path& donnees, EtatVisualisateur& etat);
// The first character of "zr8_directx.ini" in the program's folder; empty without the file.
std::string LitFichierDirectX(const std::filesystem::path& base);

// The first record of "monitorings_v1.dat" whose id is not 0; all zero when none.
ParametresMonitoring LitMonitoring(const std::filesystem::path& donnees);
// The recorder settings of the first whole record of "enregistreurs_v1.dat".
void LitEnregistreur(const std::filesystem::path& donnees, EtatVisualisateur& etat);

// Fills the site list from "sites_v2.ini" of DONNEES; NbSites is 0 without a valid list.
int ChargeSites();
// The local IPv4 addresses: the first and up to 10 in order. Returns 0.
int AdressesLocales();
