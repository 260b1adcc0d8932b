/*
 * Reads parameter files already on the local disk and turns their records into names of further
 * files to fetch. Device and camera labels go through fileNameFromLabel, while instruction and
 * picture names are taken as stored in the record. The results keep the order of the records and
 * are not filtered for duplicates.
 */
#include "viewer/shell/telechargement/telechargement_listes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/nom_fichier.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_alarme.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_multisite.h"
#include "libs/store/enregistrements/parametres_peripherique.h"
#include "libs/store/enregistrements/parametres_plan.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargeurNomLu = 40;

// A file that can't be read gives an empty vector, so each function here then answers with an
// empty list rather than an error.
template <class E> std::vector<E> enregistrements(const fs::path& fichier)
{
    return LitEnregistrements<E>(fichier).value_or(std::vector<E>{});
}

// "%.40s" of the text at `offset`, never past the record's end.
template <class E> std::string texte(const E& e, std::size_t offset)
{
    const auto* debut = reinterpret_cast<const char*>(e.octets()) + offset;
    // The width is the smaller of 40 and what is left of the record: a field that starts 12 bytes
    // before the end is read over 12 bytes at most. strnlen then stops at the first NUL, and a
    // field filled to its width needs no terminator.
    const std::size_t largeur = std::min(LargeurNomLu, E::Taille - offset);
    return std::string(debut, strnlen(debut, largeur));
}

void ajouteEtiquette(std::vector<std::string>& noms, std::string_view libelle, std::string_view extension)
{
    // A label that gives no usable file name adds nothing, so the result can be shorter than the
    // record list.
    if (auto nom = zr8::fileNameFromLabel(libelle, extension))
        noms.push_back(std::move(*nom));
}

// The names of a list's entries: `decalage` into each entry.
template <class E> void ajouteListe(std::vector<std::string>& noms, const E& e, const zr8::Liste& liste, std::size_t decalage)
{
    // The entry count comes from the list view, built with the record's size, and not from a
    // constant here. For a list at offset 100 with entries of 50 bytes and a `decalage` of 4,
    // entry 2 is read at 100 + 2 * 50 + 4 = 204.
    const std::size_t n = zr8::vueListe(e.octets(), E::Taille, liste).nbEntrees();
    for (std::size_t j = 0; j < n; ++j)
        noms.push_back(texte(e, liste.offset + j * liste.tailleEntree + decalage));
}

} // namespace

std::vector<std::string> FichiersPeripheriques(const fs::path& fichier)
{
    std::vector<std::string> noms;
    for (const auto& p : enregistrements<ParametresPeripherique>(fichier))
        ajouteEtiquette(noms, p.Libelle(), ".csv");
    return noms;
}

std::vector<std::string> FichiersConsignes(const fs::path& fichier)
{
    std::vector<std::string> noms;
    for (const auto& a : enregistrements<ParametresAlarme>(fichier)) {
        const std::string nom = texte(a, ParametresAlarme::ChampFichierConsignes.offset);
        // Both conditions count: a name left in the field of an alarm without instructions is
        // ignored, and so is a name that isn't a plain file name.
        if (a.Consigne() && zr8::isPlainFileName(nom))
            noms.push_back(nom);
    }
    return noms;
}

std::vector<std::string> ImagesCameras(const fs::path& fichier)
{
    std::vector<std::string> noms;
    for (const auto& c : enregistrements<ParametresCamera>(fichier))
        ajouteEtiquette(noms, c.Libelle().substr(0, 30), ".bmp");
    return noms;
}

std::vector<ImagesPlan> ImagesPlans(const fs::path& fichier)
{
    std::vector<ImagesPlan> plans;
    for (const auto& p : enregistrements<ParametresPlan>(fichier)) {
        // Picture names are not checked here; CibleSite, which the download classes call for each
        // name, drops those that would leave their folder. Button names come before camera icon
        // names in the same vector.
        ImagesPlan images{texte(p, ParametresPlan::ChampImagePlan.offset), {}};
        ajouteListe(images.boutons, p, ParametresPlan::ChampBoutons, ParametresPlan::BoutonTexte);
        ajouteListe(images.boutons, p, ParametresPlan::ChampIconesCameras, ParametresPlan::IconeLibelle);
        plans.push_back(std::move(images));
    }
    return plans;
}

// Works as ImagesPlans does but with the offsets of the multi-site record, so the function must
// match the origin of "plans_v1.dat": a general server here, a single recorder there.
std::vector<ImagesPlan> ImagesPlansGeneral(const fs::path& fichier)
{
    std::vector<ImagesPlan> plans;
    for (const auto& p : enregistrements<ParametresPlanMultiSite>(fichier)) {
        ImagesPlan images{texte(p, ParametresPlanMultiSite::ChampImagePlan.offset), {}};
        ajouteListe(images.boutons, p, ParametresPlanMultiSite::ChampBoutons, ParametresPlanMultiSite::BoutonTexte);
        ajouteListe(images.boutons, p, ParametresPlanMultiSite::ChampIconesCameras, ParametresPlanMultiSite::IconeLibelle);
        plans.push_back(std::move(images));
    }
    return plans;
}
