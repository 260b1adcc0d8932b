/*
 * Finds a camera's reference file from its label and loads its bytes for the abandoned-object
 * pass. TailleImageReference tells whether a reference is loaded: it is cleared first and set
 * last, once both buffers are filled. PassesDetection::passeObjets compares it with the picture
 * length and skips the pass when they differ.
 */
#include "zozivezo/analysis/image_reference.h"

#include <limits>
#include <new>
#include <string>

#include "platform/fichier_octets.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/etat_programme.h"

namespace {
constexpr std::size_t LongueurNomReference = 20;
}

std::optional<std::filesystem::path> FichierReference(const std::filesystem::path& repDonnees,
                                                      std::string_view libelle)
{
    const auto nom = zr8::fileNameFromLabel(libelle.substr(0, LongueurNomReference), ".ref");
    if (!nom)
        return std::nullopt;
    return zr8::entryOnDisk(repDonnees, *nom);
}

void ChargeImageReference(TH_analyse& o)
{
    const TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera);
    const auto fichier = objet ? FichierReference(Etat().Dossiers.RepDonnees, objet->LibelleCamera.str())
                               : std::nullopt;
    if (!fichier) {
        o.TailleImageReference = 0;
        return;
    }
    ChargeImageReference(o, *fichier);
}

void ChargeImageReference(TH_analyse& o, const std::filesystem::path& fichier)
{
    o.TailleImageReference = 0;
    try {
        const auto octets = zr8::readFileBytes(fichier);
        // The length is kept in an int32_t, so a larger file is refused before the buffers are
        // touched.
        if (!octets || octets->size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
            return;
        o.ImageReference.assign(octets->begin(), octets->end());
        o.ImageComposite.assign(octets->size(), 0);
        // The composite has no content yet; passeObjets sets this length before it builds one.
        o.TailleImageComposite = 0;
        o.TailleImageReference = static_cast<int32_t>(octets->size());
    } catch (const std::bad_alloc&) {
        // The first assign may have succeeded, so both are cleared to stay alike; the length is
        // still 0.
        o.ImageReference.clear();
        o.ImageComposite.clear();
    }
}
