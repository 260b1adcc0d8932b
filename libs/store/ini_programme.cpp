/*
 * Loads the settings from the INI into the shared program state and puts a smaller set of them
 * back. Reading starts with the look file, because its picture, when named, takes the place of the
 * INI's background; the helpers then fill one ReglagesProgramme group by group, bounding values as
 * they go. Saving reads the INI from disk again, changes the kept keys in those lines and writes
 * the whole back, so the other entries survive.
 */
#include "libs/store/ini_programme.h"

#include <algorithm>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "platform/recorder_path.h"
#include "libs/store/chemin_programme.h"
#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"
#include "libs/store/look.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t DelaiPingMinMs = 1000;
constexpr int32_t DelaiPingMaxMs = 20000;
constexpr int32_t BordFenetreMin = -4;

// Bounds the delay to 1000..20000 ms: 500 gives 1000, 30000 gives 20000 and 1500 stays.
int32_t litDelaiPing(const FichierIni& ini)
{
    int32_t delai = zr8::atol32(ini.LitTexte("TcpIp", "PingTimeOutMs", ""));
    if (delai <= DelaiPingMinMs)
        return DelaiPingMinMs;
    if (delai >= DelaiPingMaxMs)
        return DelaiPingMaxMs;
    return delai;
}

// Packs the sections Shell1, Shell2... that have a command into consecutive entries. Entries from
// NbCommandesShell on are not cleared, so readers must stop at that count.
void litCommandesShell(const FichierIni& ini, ReglagesProgramme& r)
{
    r.NbCommandesShell = 0;
    for (int i = 1; i <= NbMaxCommandesShell; ++i) {
        const std::string section = "Shell" + std::to_string(i);
        std::string commande = RetireBlancs(ini.LitTexte(section, "Command", ""));
        if (commande.empty())
            continue;
        TCommandeShell& entree = r.CommandesShell[size_t(r.NbCommandesShell)];
        ++r.NbCommandesShell;
        entree.Commande = commande;
        // The default caption uses the count already increased, not the section number: with
        // Shell1 empty and Shell2 filled, Shell2 goes to entry 0 and is called "Commande 1".
        entree.Libelle = ini.LitTexte(section, "Caption", "Commande " + std::to_string(r.NbCommandesShell));
    }
}

std::string litLangue(const FichierIni& ini)
{
    std::string langue = ini.LitTexte("Interface", "Language", "Francais");
    // The comparison is exact, case included: "english" gives "Francais".
    if (langue != "Francais" && langue != "English" && langue != "Deutsch")
        return "Francais";
    return langue;
}

void litFenetre(const FichierIni& ini, ReglagesProgramme& r)
{
    // The current value serves as default, so a missing key changes nothing unless it is below the
    // bound: -50 becomes -4. Width and height get no bound.
    r.FenetreGauche = std::max(ini.LitEntier("Resize", "Left", r.FenetreGauche), BordFenetreMin);
    r.FenetreHaut = std::max(ini.LitEntier("Resize", "Top", r.FenetreHaut), BordFenetreMin);
    r.FenetreLargeur = ini.LitEntier("Resize", "Width", r.FenetreLargeur);
    r.FenetreHauteur = ini.LitEntier("Resize", "Height", r.FenetreHauteur);
    int32_t etat = ini.LitEntier("Resize", "WindowState", r.FenetreEtat);
    // A state already other than 0 gives way only to 2: with 1 in memory, a 0 in the file is
    // ignored, while with 0 in memory the file's value is taken as it is.
    if (etat == 2 || r.FenetreEtat == 0)
        r.FenetreEtat = etat;
}

void litFond(const FichierIni& ini, const DossiersProgramme& dossiers, const ValeursLook& look, ReglagesProgramme& r)
{
    std::string fond = ini.LitTexte("Customize", "Background", "");
    auto chemin = CheminFichierProgramme(fond, dossiers.RepProgramme);
    std::error_code ec;
    // The error code overload keeps a failing disk access from throwing; such a failure counts as
    // no picture.
    r.ImageFond = chemin && fs::is_regular_file(*chemin, ec) ? chemin->string() : std::string();
    r.TitreFenetre = ini.LitTexte("Customize", "Caption", r.TitreProgramme);
    // The look file's picture is a name in the data folder, taken without an existence test;
    // it is found the way a Windows name is, and a name that would leave the folder gives none.
    if (!look.ImageFondLook.empty()) {
        auto image = zr8::localPathUnder(dossiers.RepDonnees, look.ImageFondLook);
        r.ImageFond = image ? image->string() : std::string();
    }
}

} // namespace

fs::path FichierIniProgramme() { return FichierProgramme(".INI"); }

void LitValeursIni(const FichierIni& ini, const DossiersProgramme& dossiers, const ValeursLook& look,
                   ReglagesProgramme& r)
{
    r.DelaiPing = litDelaiPing(ini);
    litCommandesShell(ini, r);
    r.ProgrammeNetIo = ini.LitTexte("NetIO2", "Setup", "c:\\Program files\\NetIO 2\\ConfigNetIO.exe");
    r.LangueInterface = litLangue(ini);
    r.CameraParDefaut = ini.LitEntier("CameraDefault", "DeviceId", 0);
    litFenetre(ini, r);
    litFond(ini, dossiers, look, r);
    r.DossierImagesAlarme = RetireBlancs(ini.LitTexte("Alarm", "PictureFolder", ""));
}

// The ping delay, shell commands, background, caption and alarm folder are read but not written,
// so their lines stay as the user typed them. A new setting that must last needs a line both here
// and in LitValeursIni.
void EcritValeursIni(FichierIni& ini, const ReglagesProgramme& r)
{
    ini.EcritTexte("Interface", "Language", r.LangueInterface);
    ini.EcritTexte("NetIO2", "Setup", r.ProgrammeNetIo);
    ini.EcritEntier("Resize", "Top", r.FenetreHaut);
    ini.EcritEntier("Resize", "Left", r.FenetreGauche);
    ini.EcritEntier("Resize", "Width", r.FenetreLargeur);
    ini.EcritEntier("Resize", "Height", r.FenetreHauteur);
    ini.EcritEntier("Resize", "WindowState", r.FenetreEtat);
    ini.EcritEntier("CameraDefault", "DeviceId", r.CameraParDefaut);
}

bool LitIniProgramme()
{
    // Must come before LitValeursIni, which is given Etat().Look. The look values are therefore
    // already replaced when the INI turns out to be unreadable.
    LitFichierLook();
    FichierIni ini(FichierIniProgramme());
    if (!ini.Lisible()) {
        zr8::Boite(zr8::ansi("Lecture impossible du fichier ") + ini.Chemin().string(), "", zr8::BoiteOk | zr8::BoiteIconeErreur);
        return false;
    }
    LitValeursIni(ini, Etat().Dossiers, Etat().Look, Etat().Reglages);
    return true;
}

bool EcritIniProgramme()
{
    FichierIni ini(FichierIniProgramme());
    // Going on with an unreadable file would replace it with the kept keys alone.
    if (!ini.Lisible())
        return false;
    EcritValeursIni(ini, Etat().Reglages);
    if (ini.Enregistre())
        return true;
    EcritJournal(zr8::ansi("Ecriture impossible du fichier ") + ini.Chemin().string());
    return false;
}
