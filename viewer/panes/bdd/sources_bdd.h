#pragma once
// The parameter files of one camera-database build, each read once and looked up in memory:
// per site (DONNEES itself in single-recorder mode) the camera, recorder and data-source files,
// and each recorder host resolved once.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "viewer/panes/bdd/contexte_bdd.h"
#include "libs/store/enregistrements/parametres_caisse.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/enregistrements/parametres_multisite.h"
#include "libs/store/enregistrements/parametres_peripherique.h"
#include "libs/store/enregistrements/parametres_plan.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

struct FichiersSite {
    std::string Nom;     // the site's name (single-recorder mode: the list's first name, if any)
    std::string Adresse; // the site's address (multi-site mode)
    // Each file's records, none when it does not open.
    std::optional<std::vector<ParametresCamera>> Cameras;
    std::optional<std::vector<ParametresEnregistreur>> Enregistreurs;
    std::optional<std::vector<ParametresCaisse>> Caisses;
    std::optional<std::vector<ParametresControleAcces>> Acces;
    std::optional<std::vector<ParametresMesure>> Mesures;
    std::optional<std::vector<ParametresRecoFace>> RecoFaces;

    // The first recorder record; none when the recorder file is empty or missing, and the site
    // then gives no cameras.
    const ParametresEnregistreur* PremierEnregistreur() const
    {
        return Enregistreurs && !Enregistreurs->empty() ? &Enregistreurs->front() : nullptr;
    }
    const std::vector<ParametresCamera>& ListeCameras() const { return Cameras ? *Cameras : vide_; }

private:
    static inline const std::vector<ParametresCamera> vide_;
};

class SourcesBdd {
public:
    explicit SourcesBdd(const ContexteBdd& contexte);

    const ContexteBdd& Contexte() const { return contexte_; }
    // 1 in single-recorder mode, else the number of sites of the list.
    int NombreSites() const;
    // Site s (0 in single-recorder mode), its files read at the first call.
    const FichiersSite& Site(int s);
    // The recorder host as a dotted address, resolved once per build; the host's own text when
    // it does not resolve. Remembered as the default recorder address.
    std::string Resout(const std::string& hote, ResultatBdd& resultat);

    // Files of DONNEES itself, read at the first call; null when they do not open.
    const std::vector<ParametresPlan>* Plans();
    const std::vector<ParametresPlanMultiSite>* PlansMultiSite();
    const std::vector<ParametresPeripherique>* Peripheriques();

private:
    const ContexteBdd& contexte_;
    std::map<int, FichiersSite> sites_;
    std::map<std::string, std::string> hotes_;
    std::optional<std::optional<std::vector<ParametresPlan>>> plans_;
    std::optional<std::optional<std::vector<ParametresPlanMultiSite>>> plansMultiSite_;
    std::optional<std::optional<std::vector<ParametresPeripherique>>> peripheriques_;
};
