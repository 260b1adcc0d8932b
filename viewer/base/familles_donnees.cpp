/*
 * Probes the record files in a fixed order and stops at the first family found, so at most one
 * flag of the result is true. The register files are searched first, and their list can cover
 * several sites; keypads, measures and faces are then looked for in the local data folder alone.
 * Each probe reads its file again from the start.
 */
#include "viewer/base/familles_donnees.h"

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_caisse.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t ModeleCaisse = 0;
constexpr int32_t ModeleOMC = 1;
constexpr int32_t ModeleCaisseGenre2 = 2;

// A file that gives no records is skipped like one without a match, and an empty list of files
// gives false.
bool UneCaisseDuModele(const std::vector<fs::path>& fichiers, int32_t modele)
{
    for (const fs::path& fichier : fichiers)
        if (auto caisses = LitEnregistrements<ParametresCaisse>(fichier))
            for (const ParametresCaisse& caisse : *caisses)
                if (caisse.Modele() == modele)
                    return true;
    return false;
}

template <class Enregistrement> bool UnEnregistrementEntier(const fs::path& fichier)
{
    auto enregistrements = LitEnregistrements<Enregistrement>(fichier);
    return enregistrements && !enregistrements->empty();
}

} // namespace

std::vector<fs::path> FichiersSites(const fs::path& donnees, bool multiSites, const ListeSites& sites, const char* nom)
{
    if (!multiSites)
        return {donnees / nom};
    std::vector<fs::path> fichiers;
    // A site without a usable folder is dropped, so the result can be shorter than the site list
    // and its indexes must not be matched to it.
    for (const SiteListe& site : sites.Sites)
        if (auto dossier = DossierSite(donnees, site.Nom))
            fichiers.push_back(*dossier / nom);
    return fichiers;
}

std::vector<fs::path> FichiersCaisses(const fs::path& donnees, bool multiSites, const ListeSites& sites)
{
    return FichiersSites(donnees, multiSites, sites, "caisses_v1.dat");
}

FamillesDonnees ChoisitFamillesDonnees(const fs::path& donnees, const std::vector<fs::path>& fichiersCaisses)
{
    FamillesDonnees f;
    f.CaissesPresentes = UneCaisseDuModele(fichiersCaisses, ModeleCaisse);
    // With registers of kinds 2 and 1 in the files, this search sets the OMC flag and kind 2 is
    // then not looked for.
    if (!f.CaissesPresentes)
        f.CaissesOMCPresentes = UneCaisseDuModele(fichiersCaisses, ModeleOMC);
    if (!f.CaissesPresentes && !f.CaissesOMCPresentes)
        f.CaissesGenre2 = UneCaisseDuModele(fichiersCaisses, ModeleCaisseGenre2);
    if (f.CaissesPresentes || f.CaissesOMCPresentes || f.CaissesGenre2)
        return f;
    // Reached also when the register files hold only registers of some other kind, such as 3.
    f.ClaviersPresents = UnEnregistrementEntier<ParametresControleAcces>(donnees / "acces_v1.dat");
    if (!f.ClaviersPresents)
        f.MesuresPresentes = UnEnregistrementEntier<ParametresMesure>(donnees / "mesures_v1.dat");
    if (!f.ClaviersPresents && !f.MesuresPresentes)
        f.RecoFacePresente = UnEnregistrementEntier<ParametresRecoFace>(donnees / "recofaces_v1.dat");
    return f;
}
