/*
 * Answers the questions an alarm raises before anything is drawn or played: may it be shown, which
 * camera entry and pane does it concern, which plan, sound file or instruction goes with it. The
 * answers come from the global pane, camera and plan tables and from the viewer's state, which are
 * read and not changed here. CameraDeCle turns a key into a camera table index, which
 * VoiePourCamera and VoieMontreCamera then take. A search that finds nothing gives an empty
 * optional or -1, which callers must test before indexing a table.
 */
#include "viewer/shell/alarmes/reactions_alarme.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "libs/store/plans/plans_numerotes.h"
#include "libs/store/sites.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/alarmes/fichiers_alarmes.h"
#include "viewer/base/trace_visu.h"

namespace {

constexpr std::size_t LargeurNomSon = 30;
constexpr std::size_t LargeurNomConsigne = 100;
constexpr std::size_t LargeurTexteConsigne = 100;

// The table fields are fixed arrays that may be filled to the last byte without a terminator, so
// the length search stops at N.
template <std::size_t N> std::string_view Texte(const char (&t)[N])
{
    return std::string_view(t, ::strnlen(t, N));
}

std::optional<std::filesystem::path> FichierExistant(std::optional<std::filesystem::path> fichier)
{
    std::error_code erreur;
    // The error code form keeps a disk error from throwing; an unreadable path counts as an absent
    // file.
    if (!fichier || !std::filesystem::is_regular_file(*fichier, erreur))
        return std::nullopt;
    return fichier;
}

} // namespace

bool AlarmesPermises()
{
    const DroitsVisu& d = Droits();
    return DansPlageHoraire() && (d.AccesLibre || d.FicheUtilisateur.MontrerAlarmes());
}

bool AlarmesMontrees()
{
    return Lecteur().ModeLive && AlarmesPermises();
}

bool BipReserveAuMonitoringLocal()
{
    return Lecteur().Enregistreur.BipLocalSeul() && !Visu().Mots.MonitoringLocal;
}

// Both indexes are used as they come, so they must already lie inside their tables. The key alone
// does not settle the match: name and recorder address must agree too.
bool VoieMontreCamera(int voie, int camera)
{
    const FicheVoie& v = TableVoies[voie];
    const FicheCamera& c = TableCameras[camera];
    return v.AffichePlan == 0 && v.VoieActive != 0 && v.CleCamera == c.CleCamera &&
           Texte(v.NomCamera) == Texte(c.NomCamera) && Texte(v.AdresseEnregistreur) == Texte(c.AdresseEnregistreur);
}

std::optional<int> CameraDeCle(uint32_t cle, bool multiSites, const std::string& site)
{
    // The clamp keeps the loop inside the table whatever the global count holds.
    for (int i = 0; i < std::clamp(NombreCameras, 0, MaxCameras); ++i)
        if (TableCameras[i].CleCamera == static_cast<int32_t>(cle) &&
            (!multiSites || Texte(TableCameras[i].AdresseEnregistreur) == site))
            return i;
    return std::nullopt;
}

int VoiePourCamera(int camera, bool multiSites, int nombreVoies)
{
    const FicheCamera& c = TableCameras[camera];
    // Runs one full pass over the panes per criterion, so a better criterion met in a late pane
    // wins over a weaker one met in an early pane.
    const auto premiere = [&](auto critere) {
        for (int voie = 0; voie < nombreVoies && voie < NombreVoies; ++voie)
            if (critere(TableVoies[voie]))
                return voie;
        return -1;
    };
    const auto memeNom = [&](const FicheVoie& v) { return Texte(v.NomCamera) == Texte(c.NomCamera); };
    const auto memeEnregistreur = [&](const FicheVoie& v) {
        return Texte(v.AdresseEnregistreur) == Texte(c.AdresseEnregistreur);
    };
    int voie = -1;
    if (multiSites) {
        voie = premiere([&](const FicheVoie& v) { return memeEnregistreur(v) && memeNom(v); });
        if (voie < 0)
            voie = premiere(memeEnregistreur);
    } else {
        voie = premiere(memeNom);
    }
    return voie < 0 ? premiere([](const FicheVoie& v) { return v.AffichePlan == 0; }) : voie;
}

// In multi-site mode the dispatcher numbers the plans of the last site of the list; the viewer
// shows the first plan of its own table with the label of the plan so numbered.
std::optional<std::string> NomPlanMultiSite(uint32_t numero)
{
    const std::vector<SiteListe>& sites = Visu().Sites.Sites;
    const auto dossier = sites.empty() ? std::nullopt : DossierSite(Visu().Dossiers.DossierDonnees, sites.back().Nom);
    const auto libelle = dossier ? LibellePlanNumero(*dossier, static_cast<int32_t>(numero)) : std::nullopt;
    for (int i = 0; libelle && i < std::clamp(NombrePlans, 0, MaxPlans); ++i)
        if (Texte(TablePlans[i].NomPlan) == *libelle)
            return libelle;
    // Reached when the site folder, the label or the matching table entry is lacking; without a
    // label the trace shows empty quotes.
    EcritLog("Plan d'alarme " + std::to_string(numero) + " \"" + libelle.value_or("") + "\" introuvable", 0);
    return std::nullopt;
}

std::optional<std::string> NomPlan(uint32_t numero)
{
    if (Visu().Mots.ModeMultiSites)
        return NomPlanMultiSite(numero);
    // Zero is refused first because numero is unsigned: numero - 1 would wrap to a huge index.
    if (numero < 1 || numero > static_cast<uint32_t>(std::clamp(NombrePlans, 0, MaxPlans)))
        return std::nullopt;
    return std::string(Texte(TablePlans[numero - 1].NomPlan));
}

std::string LigneConsigne(int64_t secondes, const std::string& texte)
{
    const MomentLocal m = MomentLocalDe(secondes);
    char date[32];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d %02d:%02d:%02d", m.Jour, m.Mois, m.Annee, m.Heure, m.Minute,
                  m.Seconde);
    char ligne[160];
    // The precisions bound the line at 20 + 1 + 100 = 121 characters, which fits the 160 bytes
    // with the terminator.
    std::snprintf(ligne, sizeof ligne, "%.20s %.100s", date, texte.c_str());
    return ligne;
}

std::optional<std::filesystem::path> FichierSon()
{
    const DossiersVisualisateur& d = Visu().Dossiers;
    return FichierExistant(FichierNommeAlInfo(d.DossierBase, d.DossierDonnees / "MESSAGES", LargeurNomSon));
}

std::optional<std::filesystem::path> FichierConsigneAlarme()
{
    const DossiersVisualisateur& d = Visu().Dossiers;
    return FichierExistant(FichierNommeAlInfo(d.DossierBase, d.DossierDonnees / "CONSIGNES", LargeurNomConsigne));
}

std::string TexteConsigne(const std::filesystem::path& fichier)
{
    const std::string texte = LitDebutFichier(fichier, LargeurTexteConsigne).value_or(std::string());
    // Cuts at the first zero byte; without one, find gives npos and substr keeps the whole text.
    return texte.substr(0, texte.find('\0'));
}
