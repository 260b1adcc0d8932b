#pragma once
// The hidden event windows of the data sources, created at start for the family the run has
// (cash-register and OMC tickets, access keypads, measures, faces), with the zone markers and
// the plate windows that every run has. Each knows its number from 1.
#include <QWidget>
#include <memory>
#include <vector>

#include "viewer/shell/donnees/cmd_plaque.h"
#include "viewer/shell/donnees/d_caisses.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/shell/donnees/d_claviers.h"
#include "viewer/shell/donnees/d_mesures.h"
#include "viewer/shell/donnees/d_recoface.h"
#include "viewer/base/familles_donnees.h"
#include "viewer/shell/annexes/repere.h"

inline constexpr int NombreFenetresSource = 32; // 16 text windows and their 16 backgrounds
inline constexpr int NombreFenetresRepere = 10;
inline constexpr int NombreFenetresPlaques = 8;

struct FenetresDonnees {
    FamillesDonnees Familles;
    std::vector<std::unique_ptr<TDCaisses>> FenetresCaisses;
    std::vector<std::unique_ptr<TDCaissesOMC>> FenetresCaissesOMC;
    std::vector<std::unique_ptr<TDClaviers>> FenetresClaviers;
    std::vector<std::unique_ptr<TDMesures>> FenetresMesures;
    std::unique_ptr<TD_RecoFace> FenetreRecoFace;
    std::vector<std::unique_ptr<TDRepere>> FenetresRepere;
    std::vector<std::unique_ptr<TCmdPlaque>> FenetresPlaques;
};

// Loads the site list in multi-site mode (else one site), decides the family from the files of
// DONNEES and creates its windows.
std::unique_ptr<FenetresDonnees> CreeFenetresDonnees();
