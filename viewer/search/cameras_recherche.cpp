/*
 * Builds the camera choice of the event search from the files of each site.
 * SitesRechercheVisualisateur gives the sites, ChargeCamerasRecherche turns them into two lists
 * that grow together, and NomCameraLibelle gets a camera name back from a list line. The
 * multi-site switch must be the same when a line is built and when it is read, since it decides
 * whether a site prefix is expected.
 */
#include "viewer/search/cameras_recherche.h"

#include <algorithm>

#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/sites.h"

namespace {

constexpr int CodecMjpeg = 1;

bool VoieDe(const ParametresEnregistreur& e, int32_t id)
{
    // The count comes from a file, so it is clamped: no channel index above 119 is ever asked for.
    const int n = std::clamp<int32_t>(e.NbVoies(), 0, 120);
    for (int i = 0; i < n; ++i)
        if (e.CamerasVoies(i) == id)
            return true;
    return false;
}

CameraRecherche Entree(const ParametresCamera& c, const SiteRecherche& site, int32_t port)
{
    CameraRecherche r;
    r.Nom = std::string(c.Libelle()).substr(0, 20);
    r.AdresseEnregistreur = site.Adresse.substr(0, 20);
    r.PortEnregistreur = port;
    r.Racine = std::string(c.DossierStockage()).substr(0, 200);
    // MJPEG encoded on the fly becomes 0; every other compression passes unchanged, so 2 stays 2.
    r.CodecEnregistre = c.Compression() == CodecMjpeg && c.EncodageVolee() ? 0 : c.Compression();
    return r;
}

} // namespace

TableRecherche ChargeCamerasRecherche(const std::vector<SiteRecherche>& sites)
{
    TableRecherche table;
    for (const SiteRecherche& site : sites) {
        const auto cameras = LitEnregistrements<ParametresCamera>(site.Dossier / "cameras_v1.dat");
        const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(site.Dossier / "enregistreurs_v1.dat");
        if (!cameras || !enregistreurs || enregistreurs->empty())
            continue;
        // Only the first recorder record of a site is used, for both the channel list and the
        // port.
        const ParametresEnregistreur& e = enregistreurs->front();
        for (const ParametresCamera& c : *cameras) {
            // Tested before adding, so the table stops at exactly 300 and later sites are not
            // read.
            if (static_cast<int>(table.Cameras.size()) >= MaxCamerasRecherche)
                return table;
            if (!c.Active() || !VoieDe(e, c.Id()))
                continue;
            table.Cameras.push_back(Entree(c, site, e.PortRedistributionVideo()));
            // This reference into the vector holds only until the next push_back, which may move
            // the entries.
            const std::string& nom = table.Cameras.back().Nom;
            table.Libelles.push_back(site.Nom.empty() ? nom : site.Nom.substr(0, 20) + ":" + nom);
        }
    }
    return table;
}

std::vector<SiteRecherche> SitesRechercheVisualisateur()
{
    const EtatVisualisateur& visu = Visu();
    const std::string adresse = Lecteur().AdresseServeur;
    if (!visu.Mots.ModeMultiSites)
        return {{visu.Dossiers.DossierDonnees, {}, adresse}};
    std::vector<SiteRecherche> sites;
    for (const SiteListe& s : visu.Sites.Sites)
        if (auto dossier = DossierSite(visu.Dossiers.DossierDonnees, s.Nom))
            sites.push_back({*dossier, s.Nom, s.Adresse});
    return sites;
}

std::optional<std::string> NomCameraLibelle(const std::string& libelle)
{
    if (!Visu().Mots.ModeMultiSites)
        return libelle.substr(0, 30);
    const auto deux = libelle.find(':');
    if (deux == std::string::npos)
        return std::nullopt;
    // In multi-site mode "Depot:Porte 1" gives "Porte 1".
    return libelle.substr(deux + 1, 30);
}
