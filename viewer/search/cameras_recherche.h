#pragma once
// The cameras the event search offers: every active camera of a site's recorder channels, in
// the order of the site's camera file, at most 300 over all sites. Entry i is line i of every
// camera list of the dialog.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr int MaxCamerasRecherche = 300;

struct CameraRecherche {
    std::string Nom;                 // at most 20 characters
    std::string AdresseEnregistreur; // at most 20 characters
    int32_t PortEnregistreur = 0;    // the site's recorder video redistribution port
    std::string Racine;              // the recording root, recorder text, at most 200 characters
    int32_t CodecEnregistre = 0;     // 0 MPEG-4, 1 MJPEG, 2 H.264 (MJPEG encoded on the fly: MPEG-4)
};

// A site searched: its data folder, its name (multi-site only, empty otherwise) and the address
// of its recorder.
struct SiteRecherche {
    std::filesystem::path Dossier;
    std::string Nom;
    std::string Adresse;
};

struct TableRecherche {
    std::vector<CameraRecherche> Cameras;
    std::vector<std::string> Libelles; // "site:name" in multi-site mode, the name otherwise
};

// Sites whose camera file or recorder file is missing, or whose recorder file does not hold a
// whole record, are skipped.
TableRecherche ChargeCamerasRecherche(const std::vector<SiteRecherche>& sites);

// The viewer's sites: those of the site list in multi-site mode (each with its own address),
// else the data folder with the default recorder address.
std::vector<SiteRecherche> SitesRechercheVisualisateur();

// The camera name of a camera list's line: its first 30 characters, in multi-site mode those
// after its first ":" (nothing when it has none).
std::optional<std::string> NomCameraLibelle(const std::string& libelle);
