/*
 * Runs a download over several recorders one after the other, through a single link whose address
 * and port are rewritten before each server is asked. Telecharge first lets ServeurGeneral replace
 * the rows if that option is on, then checks the names, hands each row to TelechargeSite and
 * writes the site list last. Every file passes through TelechargeFichierSite, which picks the
 * local folder and turns a failure into a return code: 0 to go on, -2 to leave the site, -1 to
 * stop.
 */
#include "viewer/shell/telechargement/telechargement_multi.h"

#include <algorithm>
#include <system_error>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/telechargement/telechargement_listes.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur_general.h"
#include "libs/store/sites_ecriture.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargeurNom = 30, LargeurSite = 20, LargeurAdresse = 40;

// Keeps at most `largeur` bytes and then ends at the first NUL: a name of 25 characters cut to
// LargeurSite keeps its first 20. Folder names and the names in the site list use the same cut, so
// they agree.
std::string coupe(std::string_view texte, std::size_t largeur)
{
    texte = texte.substr(0, std::min(texte.size(), largeur));
    return std::string(texte.substr(0, texte.find('\0')));
}

// Fetched silently for each site, after the two files whose failure can end the site: one that
// can't be had is passed over without a question.
constexpr const char* FichiersSite[] = {"feries_v1.dat", "peripheriques_v2.dat", "caisses_v1.dat", "acces_v1.dat",
                                        "mesures_v1.dat", "alarmes_v1.dat", "transmetteurs_v1.dat", "destinataires_v1.dat"};

} // namespace

// An unreadable file gives nullopt, but a readable one without records gives an empty vector.
// ServeurGeneral shows its message only for the first; Telecharge stops on the second because
// there are no rows.
std::optional<std::vector<LigneSite>> LignesServeurGeneral(const fs::path& fichier)
{
    const auto fiches = LitEnregistrements<ParametresEnregistreurGeneral>(fichier);
    if (!fiches)
        return std::nullopt;
    std::vector<LigneSite> lignes;
    for (const auto& f : *fiches) {
        // Tested before the push, so the list stops at exactly NombreMaxSitesListe rows and
        // further records are ignored.
        if (lignes.size() == std::size_t(NombreMaxSitesListe))
            break;
        lignes.push_back({f.NomSite(), f.Adresse(), std::to_string(f.Port())});
    }
    return lignes;
}

ListeSites ListeDesLignes(const OptionsMulti& options, const std::vector<LigneSite>& lignes)
{
    ListeSites liste;
    liste.ServeurGeneralActif = options.serveurGeneral;
    liste.AdresseServeurGeneral = coupe(options.adresseGeneral, LargeurSite);
    liste.PortServeurGeneral = zr8::atol32(options.portGeneral);
    for (const LigneSite& l : lignes)
        liste.Sites.push_back({coupe(l.nom, LargeurSite), coupe(l.adresse, LargeurAdresse), zr8::atol32(l.port)});
    return liste;
}

TelechargementMulti::TelechargementMulti(DossiersSite dossiers, LienTelechargement lien)
    : dossiers_(std::move(dossiers)), lien_(std::move(lien))
{
}

int TelechargementMulti::TelechargeFichierSite(std::string_view nom, std::string_view site, int genre,
                                               bool dossierProgramme, bool silencieux, bool dansDonnees)
{
    // FichierConsigne is not accepted here, unlike in TelechargementSite; such a kind stops the
    // download with -1.
    if (genre != FichierDonnees && genre != FichierPlan && genre != FichierBouton)
        return -1;
    const std::string nomSite = coupe(site, LargeurSite);
    // The site's own folder (DONNEES itself without a site); a name that would leave DONNEES
    // gets no file.
    fs::path dossierSite = dossiers_.donnees;
    if (!nomSite.empty()) {
        const std::optional<fs::path> dossier = DossierSite(dossiers_.donnees, nomSite);
        if (!dossier)
            return 0;
        dossierSite = *dossier;
    }
    // A copy is changed, not the member, so that the next site starts again from the common
    // DONNEES folder.
    DossiersSite dossiers = dossiers_;
    // `dansDonnees` keeps a site's file in the common folder. A program file goes to the base
    // folder, so the site folder has no bearing on it.
    if (!dossierProgramme && !dansDonnees)
        dossiers.donnees = dossierSite;
    dossiers.plans = dossiers.donnees / "PLANS";
    const std::optional<CibleFichier> cible = CibleSite(dossiers, coupe(nom, LargeurNom), genre, dossierProgramme);
    // Echec alone counts as a failure. A file the recorder doesn't have gives 0, with the local
    // copy removed by RapatrieFichier.
    if (!cible || RapatrieFichier(lien_, cible->chemin, cible->destination) != IssueFichier::Echec || silencieux)
        return 0;
    if (nomSite.empty())
        return -1;
    const std::string question = "Serveur " + nomSite + " injoignable (" + std::to_string(lien_.port) +
                                 "), voulez continuer sans celui-ci ?";
    // Yes gives -2 and the download moves on to the next site; No gives -1 and ends it.
    return zr8::Boite(question, TitreBoitesVisualisateur, zr8::BoiteOuiNon) == zr8::ReponseOui ? -2 : -1;
}

FinMulti TelechargementMulti::Telecharge(const OptionsMulti& options, std::vector<LigneSite>& lignes)
{
    // This comes before the check of the names because it can replace the rows: what was typed no
    // longer matters once the server's list is in.
    if (options.serveurGeneral) {
        const FinMulti fin = ServeurGeneral(options, lignes);
        if (fin != FinMulti::Termine)
            return fin;
    }
    // Every row needs a name; without rows (a count outside 1 to 100) there is nothing to fetch.
    const bool sansNom = std::any_of(lignes.begin(), lignes.end(), [](const LigneSite& l) {
        return coupe(l.nom, LargeurSite).empty();
    });
    if (sansNom || lignes.empty()) {
        if (!options.serveurGeneral)
            MessageTelechargement(zr8::ansi("Tous les libellés doivent être renseignés"));
        return FinMulti::Interrompu;
    }
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // Only -1 ends the loop. A site left with -2 is passed over, yet its row stays in `lignes`
        // and so goes into "sites_v2.ini".
        if (TelechargeSite(lignes[i], i == 0, options) == -1)
            return FinMulti::Abandon;
    }
    // Reached only when no site returned -1, so an abandoned download leaves the earlier site list
    // as it was.
    EcritSites(dossiers_.donnees / "sites_v2.ini", ListeDesLignes(options, lignes));
    return FinMulti::Termine;
}

FinMulti TelechargementMulti::ServeurGeneral(const OptionsMulti& options, std::vector<LigneSite>& lignes)
{
    lien_.hote = coupe(options.adresseGeneral, LargeurAdresse);
    lien_.port = zr8::atol32(options.portGeneral);
    // With no site name a failure gives -1 at once, without a question. A list the server doesn't
    // have gives 0 and loses its local copy, so it is the read below that notices it.
    if (TelechargeFichierSite("enregistreurs_v1.dat", {}, FichierDonnees, false, false, true) != 0)
        return FinMulti::Abandon;
    const auto liste = LignesServeurGeneral(dossiers_.donnees / "enregistreurs_v1.dat");
    if (!liste) {
        MessageTelechargement(zr8::ansi("Le serveur général n'est pas configuré correctement"));
        return FinMulti::Interrompu;
    }
    lignes = *liste;
    // Called before the other files are fetched and before any site is asked, so the rows on show
    // are those about to be downloaded.
    if (options.lignesRemplacees)
        options.lignesRemplacees(lignes);
    for (const char* nom : {"plans_v1.dat", "monitorings_v1.dat", "utilisateurs_v1.dat"})
        TelechargeFichierSite(nom, {}, FichierDonnees, false, true, true);
    for (const std::string& nom : FichiersPeripheriques(dossiers_.donnees / "peripheriques_v2.dat"))
        TelechargeFichierSite(nom, {}, FichierDonnees, false, true, true);
    if (!options.images)
        return FinMulti::Termine;
    // Reads the "plans_v1.dat" fetched just above; the pictures can't be named before that file is
    // in place.
    for (const ImagesPlan& plan : ImagesPlansGeneral(dossiers_.donnees / "plans_v1.dat")) {
        TelechargeFichierSite(plan.image, {}, FichierPlan, false, true, true);
        for (const std::string& bouton : plan.boutons)
            TelechargeFichierSite(bouton, {}, FichierBouton, false, true, true);
    }
    return FinMulti::Termine;
}

// One site's files: -1 stops everything, otherwise the next site follows.
int TelechargementMulti::TelechargeSite(const LigneSite& ligne, bool premier, const OptionsMulti& options)
{
    const std::string site = coupe(ligne.nom, LargeurSite);
    // A name that gives no folder is not an error: TelechargeFichierSite then answers 0 for each
    // file of the site without fetching it.
    if (const auto dossier = DossierSite(dossiers_.donnees, site)) {
        std::error_code erreur;
        fs::create_directories(*dossier, erreur);
    }
    lien_.hote = coupe(ligne.adresse, LargeurAdresse);
    lien_.port = zr8::atol32(ligne.port);
    // First and not silent, so an unreachable site raises its question here, before the rest of
    // its files is tried. The code, -1 or -2, is passed up as it is.
    int r = TelechargeFichierSite("cameras_v1.dat", site, FichierDonnees, false, false, false);
    if (r != 0)
        return r;
    // Only the first row brings the look, and it goes to the common DONNEES folder. The callback
    // runs once the file has arrived, since it reads the look from it and answers the logo to
    // fetch.
    if (premier && TelechargeFichierSite("visualisateur.lck", site, FichierDonnees, false, false, true) == 0 &&
        options.relitApparence) {
        const std::string logo = options.relitApparence();
        if (!logo.empty())
            TelechargeFichierSite(logo, site, FichierDonnees, false, false, true);
    }
    if ((r = TelechargeFichierSite("enregistreurs_v1.dat", site, FichierDonnees, false, false, false)) != 0)
        return r;
    for (const char* nom : FichiersSite)
        TelechargeFichierSite(nom, site, FichierDonnees, false, true, false);
    for (const char* nom : {"leo.txt", "leo_ven.txt"})
        TelechargeFichierSite(nom, site, FichierDonnees, true, true, false);
    if (!options.images)
        return 0;
    // The names come from the site's own "cameras_v1.dat", fetched at the start of this method,
    // and the pictures go to the same folder.
    for (const std::string& nom : ImagesCameras(DossierSite(dossiers_.donnees, site).value_or(fs::path()) / "cameras_v1.dat"))
        TelechargeFichierSite(nom, site, FichierDonnees, false, true, false);
    return 0;
}
