/*
 * Reads the parameter files of a camera-database build on demand and keeps them in memory for its
 * duration. Site gathers the files of one site, Resout turns recorder hosts into addresses, and
 * the plan and peripheral getters share LitUneFois. Each result is stored at the first request,
 * failures included, so a later request gives the same answer without going back to disk or
 * network. The context is held by reference and must outlive this object.
 */
#include "viewer/panes/bdd/sources_bdd.h"

#include "viewer/panes/titres_voies.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/reseau.h"
#include "libs/store/verrou_ensemble.h"
#include "viewer/base/trace_visu.h"

namespace {

void LitFichiersSite(const std::filesystem::path& dossier, FichiersSite& site)
{
    site.Cameras = LitEnregistrements<ParametresCamera>(dossier / "cameras_v1.dat");
    site.Enregistreurs = LitEnregistrements<ParametresEnregistreur>(dossier / "enregistreurs_v1.dat");
    site.Caisses = LitEnregistrements<ParametresCaisse>(dossier / "caisses_v1.dat");
    site.Acces = LitEnregistrements<ParametresControleAcces>(dossier / "acces_v1.dat");
    site.Mesures = LitEnregistrements<ParametresMesure>(dossier / "mesures_v1.dat");
    site.RecoFaces = LitEnregistrements<ParametresRecoFace>(dossier / "recofaces_v1.dat");
}

// The records of `nom` in DONNEES, read once.
template <class T>
const std::vector<T>* LitUneFois(std::optional<std::optional<std::vector<T>>>& cache,
                                 const std::filesystem::path& donnees, const char* nom)
{
    // The outer optional tells whether the read was tried, the inner one whether it gave records.
    // A file that did not open is therefore not tried again, and answers null each time. The
    // pointer returned leads into the cache.
    if (!cache)
        cache = LitEnregistrements<T>(donnees / nom);
    return *cache ? &**cache : nullptr;
}

// The register kinds of the installation's own register file, for the title-bar labels.
void NoteTypesCaisses(const FichiersSite& site)
{
    std::vector<int32_t> modeles;
    if (site.Caisses)
        for (const ParametresCaisse& caisse : *site.Caisses)
            modeles.push_back(caisse.Modele());
    // Assigned even when the register file did not open, so that the labels do not keep the kinds
    // of an earlier build.
    TypesCaisses() = TypesCaissesDe(modeles);
}

} // namespace

SourcesBdd::SourcesBdd(const ContexteBdd& contexte) : contexte_(contexte) {}

int SourcesBdd::NombreSites() const
{
    return contexte_.MultiSite ? static_cast<int>(contexte_.Sites.Sites.size()) : 1;
}

const FichiersSite& SourcesBdd::Site(int s)
{
    // The entry is made before anything is read, so an index outside the list or a site without a
    // folder leaves an empty entry that is not retried. References handed out stay valid as other
    // sites are added, since a std::map does not move its elements.
    auto [it, nouveau] = sites_.try_emplace(s);
    FichiersSite& site = it->second;
    if (!nouveau)
        return site;
    const auto& liste = contexte_.Sites.Sites;
    if (!contexte_.MultiSite) {
        site.Nom = liste.empty() ? std::string() : liste.front().Nom;
        // One whole set of the settings program's files, never a save half put in place.
        const VerrouEnsemble ensemble(contexte_.Donnees);
        if (!ensemble.texte().empty())
            EcritLog(ensemble.texte(), 0);
        // The lock object above lives to the end of this block and so spans the reading of all six
        // files.
        LitFichiersSite(contexte_.Donnees, site);
        NoteTypesCaisses(site);
    } else if (s >= 0 && s < static_cast<int>(liste.size())) {
        site.Nom = liste[s].Nom;
        site.Adresse = liste[s].Adresse;
        if (auto dossier = DossierSite(contexte_.Donnees, site.Nom))
            LitFichiersSite(*dossier, site);
    }
    return site;
}

std::string SourcesBdd::Resout(const std::string& hote, ResultatBdd& resultat)
{
    // The lookup runs only for a host not seen before; the fallback to the host's own text is
    // remembered too, so a failing name is looked up once.
    auto [it, nouveau] = hotes_.try_emplace(hote);
    if (nouveau) {
        std::string adresse;
        if (contexte_.ResoudHote)
            adresse = contexte_.ResoudHote(hote);
        else
            ResoudNomHote(hote, adresse);
        it->second = adresse.empty() ? hote : adresse;
    }
    // Set on cached answers as well, so the default is the address of the last host asked for.
    resultat.AdresseServeurDefaut = it->second;
    return it->second;
}

const std::vector<ParametresPlan>* SourcesBdd::Plans()
{
    return LitUneFois(plans_, contexte_.Donnees, "plans_v1.dat");
}

const std::vector<ParametresPlanMultiSite>* SourcesBdd::PlansMultiSite()
{
    // The same file as Plans(), read as another record type and kept in its own cache.
    return LitUneFois(plansMultiSite_, contexte_.Donnees, "plans_v1.dat");
}

const std::vector<ParametresPeripherique>* SourcesBdd::Peripheriques()
{
    return LitUneFois(peripheriques_, contexte_.Donnees, "peripheriques_v2.dat");
}
