// The command words as the viewer reads them from its command line.
#include <gtest/gtest.h>

#include "viewer/base/mots_commande.h"

namespace {

// The settings a case checks, as one comparable text.
std::string Resume(const MotsCommande& m)
{
    std::string r;
    auto drapeau = [&](const char* nom, int valeur) {
        if (valeur)
            r += std::string(nom) + (valeur == 1 ? "" : "=" + std::to_string(valeur)) + " ";
    };
    drapeau("multi", m.ModeMultiSites);
    drapeau("monitoring", m.MonitoringLocal);
    drapeau("enregistreurLocal", m.EnregistreurLocal);
    drapeau("magneto", m.DemarrageMagneto);
    drapeau("direct", m.ModeDirect);
    drapeau("debug", m.ModeDebug);
    drapeau("nomag", m.SansMagneto);
    drapeau("stockage", m.SansStockage);
    drapeau("noaff", m.SansAffichage);
    drapeau("heberge", m.ModeHeberge);
    drapeau("dx", m.ModeDirectX);
    drapeau("ecran", m.EcranDemarrage);
    drapeau("unique", m.Unique);
    if (m.ConnexionAuto)
        r += "login[" + m.UtilisateurAuto + "] ";
    return r;
}

TEST(MotsCommande, TableOfCommandLines)
{
    const std::string nom50(50, 'u');
    struct Cas {
        std::string ligne;
        std::string directX; // first character of zr8_directx.ini, empty without the file
        std::string attendu;
    };
    const Cas cas[] = {
        {"", "", ""},
        // A digit inside a user name selects a monitor, unless ZONES is given.
        {"LOGIN:agent1", "", "ecran login[agent1] "},
        {"LOGIN:agent1 ZONES", "", "magneto direct login[agent1] "},
        {"LOGIN:agent3 DEBUG", "", "debug ecran=3 login[agent3] "},
        {"1 2 4 3", "", "ecran=4 "},
        // MONITORING_LOCAL, MULTI, MAGNETO, ZONES: the first present wins.
        {"MULTI MONITORING_LOCAL", "", "monitoring enregistreurLocal "},
        {"MULTI", "", "multi "},
        {"MAGNETO MULTI", "", "multi "},
        {"MAGNETO ZONES 2", "", "magneto ecran=2 "},
        {"ZONES 2", "", "magneto direct "},
        {"MONITORING_LOCAL ZONES 2", "", "monitoring enregistreurLocal ecran=2 "},
        // Substrings anywhere, case-sensitive.
        {"xxDEBUGxx NOMAGNOAFF", "", "debug nomag noaff "},
        {"debug multi", "", ""},
        {"DIRECT PAS_DE_STOCKAGE HEBERGE UNIQUE", "", "direct stockage heberge unique "},
        // LOGIN: up to a blank, to the end without one, at most 50 characters.
        {"LOGIN:jean DEBUG", "", "debug login[jean] "},
        {"DEBUG LOGIN:jean", "", "debug login[jean] "},
        {"LOGIN:" + nom50 + "vwxyz", "", "login[" + nom50 + "] "},
        {"LOGIN: DEBUG", "", "debug login[] "},
        // DirectX: the word, else the file's first character read as a number.
        {"DXOUI", "", "dx "},
        {"DXOUI", "0", "dx "},
        {"", "0", ""},
        {"", "2", "dx "},
        {"", "x", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Resume(LitMotsCommande(c.ligne, c.directX)), c.attendu) << "\"" << c.ligne << "\" file \"" << c.directX << "\"";
}

} // namespace
