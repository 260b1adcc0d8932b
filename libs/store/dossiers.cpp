/*
 * Prepares the program state at start-up: default settings, the local address, the folder paths,
 * then the folders on disk and the INI values. The paths must be set before LitIniEtMotsDePasse()
 * runs, because it passes the data folder on to the password conversion. A missing DEVICES folder
 * stops the sequence before that step.
 */
#include "libs/store/dossiers.h"

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/ip_locale.h"
#include "libs/store/etat_programme.h"
#include "libs/store/ini_programme.h"
#include "libs/store/preparation_mots_de_passe.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t LongueurAdresseIp = 20;

void afficheDevicesIntrouvable()
{
    zr8::Boite(zr8::ansi("Répertoire DEVICES (pilotes) introuvable"), "ERREUR FATALE", zr8::BoiteOk);
}

} // namespace

DossiersProgramme DossiersDe(const fs::path& repProgramme)
{
    DossiersProgramme d;
    d.RepProgramme = repProgramme;
    d.RepDonnees = repProgramme / "DONNEES";
    d.RepSauvegardeImages = repProgramme / "DONNEES.TMP";
    d.RepMessages = d.RepDonnees / "MESSAGES";
    d.RepPlans = d.RepDonnees / "PLANS";
    d.RepConsignes = d.RepDonnees / "CONSIGNES";
    d.RepBoutons = d.RepDonnees / "BOUTONS";
    d.RepDevices = repProgramme / "DEVICES";
    return d;
}

void LitAdresseIpLocale()
{
    // Cuts the text to 20 characters; a dotted IPv4 address has at most 15 and stays whole.
    Etat().Reglages.AdresseIpLocale = zr8::localIpv4Address().substr(0, LongueurAdresseIp);
}

bool VerifieRepertoires()
{
    ReglagesProgramme& r = Etat().Reglages;
    r.TriApresAjout = 1;
    Etat().UtilisateurConnecte = 0;
    LitAdresseIpLocale();
    r.PingAvantConnexion = 1;
    r.EtatPing = 0;
    r.LangueInterface = "fr";
    r.TitreProgramme = "ZR8";
    Etat().Dossiers = DossiersDe(zr8::programFolder());
    const DossiersProgramme& d = Etat().Dossiers;
    // The order matters: create_directory makes one level only, so RepDonnees has to come before
    // its subfolders. A folder that already exists is not an error.
    for (const fs::path& dossier :
         {d.RepDonnees, d.RepSauvegardeImages, d.RepMessages, d.RepPlans, d.RepConsignes, d.RepBoutons}) {
        std::error_code ec; // a folder that cannot be made shows up when a file in it is used
        fs::create_directory(dossier, ec);
    }
    std::error_code ec;
    // DEVICES is tested and not created. With the error_code form, a failed query gives false
    // instead of throwing, and so counts as a missing folder.
    if (!fs::is_directory(d.RepDevices, ec)) {
        afficheDevicesIntrouvable();
        return false;
    }
    LitIniEtMotsDePasse();
    return true;
}

void LitIniEtMotsDePasse()
{
    // Stored passwords of older versions are converted before any file is read, with the
    // scrambling table of the program INI.
    PrepareMotsDePasse(FichierIni(FichierIniProgramme()), Etat().Dossiers.RepDonnees);
    LitIniProgramme();
}
