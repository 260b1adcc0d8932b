#pragma once
// What the points-of-sale and access-control searches share: a data point's first active camera
// in its site's camera file, the recorder a site's summaries are asked of, the side files of an
// hour folder and the recorder's summary reply.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/search/cameras_recherche.h"

// The camera a data point's minutes are kept beside.
struct CameraPoint {
    std::string Nom;    // at most 20 characters
    std::string Racine; // the recording root, recorder text
};

// The site's first camera record that is active and has that id; nothing when none. A missing
// camera file sets `fichierAbsent`.
std::optional<CameraPoint> CameraActiveSite(const std::filesystem::path& dossier, int32_t id, bool& fichierAbsent);

// Where a site's summaries are asked: the site's address and its recorder record's port in
// multi-site mode, else the default address and the global recorder port.
RecorderControle EnregistreurSite(const SiteRecherche& site, bool multiSites, int32_t portGlobal);

// A side file of an hour folder; its name carries the hour at 11-12 and the minute at 14-15.
struct FichierHeure {
    std::filesystem::path Chemin;
    std::string Nom;
};
// The files of the camera's hour folder with that extension (any case), sorted by name; a name
// that does not start with a minute stamp "dd-mm-yyyy-HH-MM" is of no interest and left out.
std::vector<FichierHeure> FichiersHeure(const std::filesystem::path& disques, const std::string& racine,
                                        const std::string& date, int heure, std::string_view extension);

// Days as the summaries name them: whole days since 30 December 1899.
int NumeroJour(std::chrono::sys_days jour);

// The reply of a summary query (RecapCaisse, RecapControleAcces), read whole; nothing when the
// query failed or the reply cannot be read.
std::optional<std::string> LitRecapitulatif(const std::function<int(FichierTransfert&)>& demande);

// "site:label" in multi-site mode is the site's name and the label; otherwise the label alone.
struct ChoixPoint {
    std::string Site; // empty: every site
    std::string Libelle;
};
ChoixPoint ChoixDeLigne(const std::string& ligne, bool multiSites);
