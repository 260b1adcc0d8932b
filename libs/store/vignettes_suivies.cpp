#include "libs/store/vignettes_suivies.h"

#include <optional>
#include <vector>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_peripherique.h"
#include "libs/store/tables/textes_fichiers.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"

namespace fs = std::filesystem;

namespace {

constexpr char ExtensionVignette[] = ".bmp";
constexpr char ExtensionLibellesES[] = ".csv";

// The files that follow: their extension after the label.
struct Famille {
    const char* extension;
    std::optional<std::string> nom(const std::string& libelle) const
    {
        return zr8::fileNameFromLabel(libelle, extension);
    }
};

// A camera of the new list whose label changed (or that is new), and what it takes along.
struct Suivi {
    int32_t id = 0;
    fs::path cible;
    fs::path source;  // its own former thumbnail, when it had one
    fs::path attente; // that thumbnail moved aside, so that no other move overwrites it
};

std::vector<Suivi> suivis(const fs::path& rep, const Famille& famille, const LibellesCameras& avant,
                          const LibellesCameras& apres)
{
    std::vector<Suivi> liste;
    for (const auto& [id, libelle] : apres) {
        const auto cible = famille.nom(libelle);
        const auto ancien = avant.find(id);
        const auto source = ancien == avant.end() ? std::nullopt : famille.nom(ancien->second);
        if (!cible || (source && *source == *cible))
            continue;
        Suivi s{id, zr8::entryOnDisk(rep, *cible), {}, {}};
        std::error_code ec;
        if (source && fs::is_regular_file(zr8::entryOnDisk(rep, *source), ec)) {
            s.source = zr8::entryOnDisk(rep, *source);
            s.attente = rep / zr8::nameOnDisk(*source + ".suivi-" + std::to_string(id));
        }
        liste.push_back(s);
    }
    return liste;
}

// The camera of the former list whose thumbnail has this path; 0 when none.
int32_t proprietaire(const fs::path& rep, const Famille& famille, const LibellesCameras& avant,
                     const fs::path& fichier)
{
    for (const auto& [id, libelle] : avant)
        if (const auto nom = famille.nom(libelle); nom && zr8::entryOnDisk(rep, *nom) == fichier)
            return id;
    return 0;
}

template <class Enregistrement>
LibellesCameras libellesEnregistres(const fs::path& fichier)
{
    LibellesCameras libelles;
    for (const Enregistrement& e : LitEnregistrements<Enregistrement>(fichier).value_or(std::vector<Enregistrement>{}))
        if (e.Id() > 0)
            libelles.emplace(e.Id(), e.Libelle());
    return libelles;
}

void suit(const fs::path& repDonnees, const Famille& famille, const LibellesCameras& avant,
          const LibellesCameras& apres, SuiviVignettes suivi)
{
    std::vector<Suivi> liste = suivis(repDonnees, famille, avant, apres);
    // Every former thumbnail moves aside first: a target that still exists then is either a
    // thumbnail taken under the new label or the picture of a camera that is gone.
    for (Suivi& s : liste) {
        std::error_code ec;
        if (!s.attente.empty())
            fs::rename(s.source, s.attente, ec);
        if (ec)
            s.attente.clear();
    }
    for (const Suivi& s : liste) {
        std::error_code ec;
        const int32_t autre = fs::exists(s.cible, ec) ? proprietaire(repDonnees, famille, avant, s.cible) : 0;
        if (autre != 0 && autre != s.id && apres.contains(autre)) {
            // The other camera's own thumbnail could not move: both stay where they are.
            if (!s.attente.empty())
                fs::rename(s.attente, s.source, ec);
            continue;
        }
        const bool capture = fs::exists(s.cible, ec) && autre == 0 && suivi == SuiviVignettes::Envoi;
        if (s.attente.empty()) {
            if (autre != 0 && autre != s.id)
                fs::remove(s.cible, ec); // the picture of a camera that is gone is not this one's
            continue;
        }
        if (capture) {
            fs::remove(s.attente, ec);
            continue;
        }
        fs::rename(s.attente, s.cible, ec);
        if (ec)
            fs::rename(s.attente, s.source, ec); // what cannot be moved stays where it was
    }
}

} // namespace

LibellesCameras LibellesCamerasEnregistres(const fs::path& repDonnees)
{
    return libellesEnregistres<ParametresCamera>(repDonnees / TextesDe(FichierParametres::Cameras).fichier);
}

LibellesCameras LibellesPeripheriquesEnregistres(const fs::path& repDonnees)
{
    return libellesEnregistres<ParametresPeripherique>(repDonnees /
                                                       TextesDe(FichierParametres::Peripheriques).fichier);
}

void SuitVignettes(const fs::path& repDonnees, const LibellesCameras& avant, const LibellesCameras& apres,
                   SuiviVignettes suivi)
{
    suit(repDonnees, {ExtensionVignette}, avant, apres, suivi);
}

void SuitLibellesES(const fs::path& repDonnees, const LibellesCameras& avant, const LibellesCameras& apres)
{
    suit(repDonnees, {ExtensionLibellesES}, avant, apres, SuiviVignettes::Restauration);
}

SuiviFichiersNommes::SuiviFichiersNommes(const fs::path& repDonnees)
    : rep_(repDonnees), cameras_(LibellesCamerasEnregistres(repDonnees)),
      peripheriques_(LibellesPeripheriquesEnregistres(repDonnees))
{
}

void SuiviFichiersNommes::Suit(SuiviVignettes suivi) const
{
    SuitVignettes(rep_, cameras_, LibellesCamerasEnregistres(rep_), suivi);
    SuitLibellesES(rep_, peripheriques_, LibellesPeripheriquesEnregistres(rep_));
}
