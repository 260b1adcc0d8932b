/*
 * Gives the points-of-sale and access-control searches their site data: camera and recorder
 * records from the site's folder, the side files of an hour, and a recorder's summary reply. The
 * functions keep no state between calls, so each call reads its files again.
 */
#include "viewer/search/donnees_sites.h"

#include "platform/fichier_octets.h"
#include "libs/recordings/reponses_locales.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;

std::optional<CameraPoint> CameraActiveSite(const fs::path& dossier, int32_t id, bool& fichierAbsent)
{
    const auto cameras = LitEnregistrements<ParametresCamera>(dossier / "cameras_v1.dat");
    // Written on every call, so the caller can tell an unreadable file from a camera that is not
    // in it.
    fichierAbsent = !cameras;
    if (!cameras)
        return std::nullopt;
    // The first match in file order wins when several active records share the id.
    for (const ParametresCamera& c : *cameras)
        if (c.Active() && c.Id() == id)
            return CameraPoint{std::string(c.Libelle()).substr(0, 20), std::string(c.DossierStockage()).substr(0, 200)};
    return std::nullopt;
}

RecorderControle EnregistreurSite(const SiteRecherche& site, bool multiSites, int32_t portGlobal)
{
    if (!multiSites)
        return {site.Adresse, portGlobal};
    const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(site.Dossier / "enregistreurs_v1.dat");
    // Only the first recorder record counts; a missing or empty file gives port 0.
    const int32_t port = enregistreurs && !enregistreurs->empty() ? enregistreurs->front().PortRedistributionVideo() : 0;
    return {site.Adresse, port};
}

namespace {

// "dd-mm-yyyy-HH-MM" at the start of the name: digits, with dashes at 2, 5, 10 and 13.
bool NomDeMinute(std::string_view nom)
{
    constexpr std::string_view forme = "00-00-0000-00-00";
    if (nom.size() < forme.size())
        return false;
    // Checks only the shape of the first 16 characters, not the value of the numbers; whatever
    // follows the stamp is accepted.
    for (std::size_t i = 0; i < forme.size(); ++i)
        if (forme[i] == '-' ? nom[i] != '-' : (nom[i] < '0' || nom[i] > '9'))
            return false;
    return true;
}

} // namespace

std::vector<FichierHeure> FichiersHeure(const fs::path& disques, const std::string& racine, const std::string& date,
                                        int heure, std::string_view extension)
{
    std::vector<FichierHeure> r;
    const auto dossier = DossierHeure::Ouvre(disques, racine, date, heure);
    if (!dossier)
        return r;
    for (const auto& [chemin, nom] : dossier->Extension(extension))
        if (NomDeMinute(nom))
            r.push_back({chemin, nom});
    return r;
}

int NumeroJour(std::chrono::sys_days jour)
{
    using namespace std::chrono;
    // 30 December 1899 is day 0, so 1 January 1900 is day 2.
    return static_cast<int>((jour - sys_days{1899y / December / 30}).count());
}

std::optional<std::string> LitRecapitulatif(const std::function<int(FichierTransfert&)>& demande)
{
    FichierTransfert reponse;
    const int r = demande(reponse);
    // Closed before the result is tested, so a failed query releases the file too and a good one
    // is complete before it is read.
    reponse.Ferme();
    if (r != 0)
        return std::nullopt;
    return zr8::readFileBytes(reponse.Chemin());
}

ChoixPoint ChoixDeLigne(const std::string& ligne, bool multiSites)
{
    // In single-site mode a colon is simply part of the label.
    const std::size_t deux = multiSites ? ligne.find(':') : std::string::npos;
    if (deux == std::string::npos)
        return {{}, ligne};
    // The first colon separates: "Nord:Caisse:2" gives site "Nord" and label "Caisse:2".
    return {ligne.substr(0, deux), ligne.substr(deux + 1)};
}
