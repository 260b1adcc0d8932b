#include "viewer/base/mots_commande.h"

#include "platform/numbers.h"

namespace {

bool Contient(std::string_view ligne, std::string_view mot)
{
    return ligne.find(mot) != std::string_view::npos;
}

// The text after "LOGIN:" up to the next blank (to the end without one), at most 50 characters.
std::string UtilisateurApresLogin(std::string_view ligne, std::size_t debut)
{
    std::string_view reste = ligne.substr(debut);
    reste = reste.substr(0, reste.find(' '));
    return std::string(reste.substr(0, LargeurUtilisateurAuto));
}

// MONITORING_LOCAL, then MULTI, MAGNETO and ZONES, each only when none before it is given.
// False when ZONES took effect: the monitor digits are then not read.
bool LitModeDemarrage(std::string_view ligne, MotsCommande& mots)
{
    if (Contient(ligne, "MONITORING_LOCAL"))
        mots.MonitoringLocal = mots.EnregistreurLocal = 1;
    else if (Contient(ligne, "MULTI"))
        mots.ModeMultiSites = 1;
    else if (Contient(ligne, "MAGNETO"))
        mots.DemarrageMagneto = 1;
    else if (Contient(ligne, "ZONES")) {
        mots.DemarrageMagneto = mots.ModeDirect = 1;
        return false;
    }
    return true;
}

void LitEcran(std::string_view ligne, MotsCommande& mots)
{
    for (char chiffre : {'4', '3', '2', '1'})
        if (ligne.find(chiffre) != std::string_view::npos) {
            mots.EcranDemarrage = chiffre - '0';
            return;
        }
}

} // namespace

MotsCommande LitMotsCommande(std::string_view ligne, std::string_view fichierDirectX)
{
    MotsCommande mots;
    mots.Unique = Contient(ligne, "UNIQUE");
    constexpr std::string_view Login = "LOGIN:";
    if (std::size_t p = ligne.find(Login); p != std::string_view::npos) {
        mots.ConnexionAuto = 1;
        mots.UtilisateurAuto = UtilisateurApresLogin(ligne, p + Login.size());
    }
    mots.MotDXOUI = Contient(ligne, "DXOUI");
    if (mots.MotDXOUI)
        mots.ModeDirectX = 1;
    else
        mots.ModeDirectX = !fichierDirectX.empty() && zr8::atol32(fichierDirectX.substr(0, 1)) != 0;
    if (LitModeDemarrage(ligne, mots))
        LitEcran(ligne, mots);
    mots.SansStockage |= Contient(ligne, "PAS_DE_STOCKAGE");
    mots.ModeDirect |= Contient(ligne, "DIRECT");
    mots.ModeDebug = Contient(ligne, "DEBUG");
    mots.SansMagneto = Contient(ligne, "NOMAG");
    mots.SansAffichage = Contient(ligne, "NOAFF");
    mots.ModeHeberge = Contient(ligne, "HEBERGE");
    return mots;
}
