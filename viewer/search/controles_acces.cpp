/*
 * Searches access-control records for the chosen labels in each site. TrouveAcces turns a label
 * into its camera, then the lines come either from hourly files on the disks or from a recorder's
 * summary reply. Both routes end in AjouteLignes, which parses, filters and formats them, so a
 * filter change in Accepte applies to both. Results follow the order of sites, then of chosen
 * labels.
 */
#include "viewer/search/controles_acces.h"

#include "platform/fichier_octets.h"
#include "viewer/search/donnees_sites.h"
#include "viewer/search/recherche_evenements.h"
#include "viewer/search/tickets_caisse.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

namespace {

struct AccesTrouve {
    std::string Libelle;
    CameraPoint Camera;
};

bool Accepte(const LigneAcces& l, const AccesTrouve& a, const DemandeAcces& d)
{
    // The label must match exactly, while person and status need only occur somewhere in their
    // field, with case respected. An unset filter accepts every line.
    return l.Acces == a.Libelle && (!d.Personne || l.Champ2.find(*d.Personne) != std::string::npos) &&
           (!d.Status || l.Champ3.find(*d.Status) != std::string::npos);
}

void AjouteLignes(std::vector<std::string>& lignes, std::string_view octets, const std::string& date,
                  std::string_view nom, const AccesTrouve& a, const DemandeAcces& d)
{
    for (const LigneAcces& l : AnalyseLignesAcces(octets))
        if (Accepte(l, a, d))
            lignes.push_back(LigneResultatAcces(date, nom.substr(11, 2), nom.substr(14, 2), l, a.Camera.Nom));
}

void CherchePlaceAcces(const DemandeAcces& d, const AccesTrouve& a, std::vector<std::string>& lignes)
{
    // The disk list is asked for once and serves every day and hour of the search.
    const auto disques = ConnexionControle(d.Reglages).Disques();
    for (auto jour = d.Debut; jour <= d.Fin; jour += std::chrono::days{1})
        for (int h = 0; h < 24; ++h)
            for (const FichierHeure& f : FichiersHeure(disques, a.Camera.Racine, DateTirets(jour), h, ".axc"))
                if (const auto octets = zr8::readFileBytes(f.Chemin))
                    AjouteLignes(lignes, *octets, DateBarres(jour), f.Nom, a, d);
}

void ChercheEnregistreurAcces(const DemandeAcces& d, const SiteRecherche& site, const AccesTrouve& a,
                         std::vector<std::string>& lignes)
{
    const RecorderControle e = EnregistreurSite(site, d.MultiSites, d.PortGlobal);
    const auto reponse = LitRecapitulatif([&](FichierTransfert& f) {
        return RecapControleAcces(d.Reglages, e, a.Camera.Nom, NumeroJour(d.Debut), NumeroJour(d.Fin), f);
    });
    if (!reponse)
        return;
    for (const BlocRecap& b : DecoupeBlocs(*reponse))
        AjouteLignes(lignes, b.Donnees, b.Horodatage, b.Horodatage, a, d);
}

// The site's access control of that label and its camera. False when the site is given up.
bool TrouveAcces(const SiteRecherche& site, const std::string& libelle, std::optional<AccesTrouve>& trouve)
{
    // Two results are told apart: true with nothing found skips this label only, false makes
    // RechercheAcces leave the site.
    trouve.reset();
    const auto acces = LitEnregistrements<ParametresControleAcces>(site.Dossier / "acces_v1.dat");
    if (!acces)
        return false;
    for (const ParametresControleAcces& a : *acces) {
        if (std::string(a.Libelle()) != libelle)
            continue;
        // The first record with the label decides. Without a camera there is no recording root or
        // name to search with, and of several cameras only the first is used.
        if (a.ListeCameras().compte() <= 0)
            return true;
        bool absent = false;
        const auto camera = CameraActiveSite(site.Dossier, a.ListeCameras().entier(0), absent);
        if (absent)
            return false;
        if (camera)
            trouve = AccesTrouve{libelle, *camera};
        return true;
    }
    return true;
}

} // namespace

std::vector<std::string> RechercheAcces(const DemandeAcces& d)
{
    std::vector<std::string> lignes;
    // Choices beyond the sixteenth are ignored.
    const std::size_t n = std::min<std::size_t>(d.Acces.size(), MaxAccesRecherche);
    for (const SiteRecherche& site : d.Sites) {
        for (std::size_t i = 0; i < n; ++i) {
            std::optional<AccesTrouve> acces;
            if (!TrouveAcces(site, ChoixDeLigne(d.Acces[i], d.MultiSites).Libelle, acces))
                break;
            if (!acces)
                continue;
            if (d.Reglages.modeLocal)
                CherchePlaceAcces(d, *acces, lignes);
            else
                ChercheEnregistreurAcces(d, site, *acces, lignes);
        }
    }
    return lignes;
}

std::vector<std::string> ChargeListeAcces(const std::vector<SiteRecherche>& sites, bool multiSites)
{
    std::vector<std::string> r;
    // A site whose file cannot be read adds no line, and the others are still listed.
    for (const SiteRecherche& site : sites)
        if (const auto acces = LitEnregistrements<ParametresControleAcces>(site.Dossier / "acces_v1.dat"))
            for (const ParametresControleAcces& a : *acces) {
                const std::string libelle = std::string(a.Libelle()).substr(0, 20);
                r.push_back(multiSites ? site.Nom.substr(0, 20) + ":" + libelle : libelle);
            }
    return r;
}
