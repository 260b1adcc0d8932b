#pragma once
// The single-recorder download without its dialog: which files come, in which order, where
// they land and when the download stops. Names read from downloaded files never leave their
// folder: a refused name skips its file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/shell/telechargement/telechargement_fichier.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"

// The viewer's folders a download writes into.
struct DossiersSite {
    std::filesystem::path base, donnees, plans, consignes;
};

// Kinds of file: the program folder or DONNEES, a plan picture, a button picture, an
// instruction file.
enum GenreFichierSite : int { FichierDonnees = 0, FichierPlan = 3, FichierBouton = 4, FichierConsigne = 15 };

struct CibleFichier {
    std::string chemin;                   // as the recorder knows it: ".\DONNEES\name"...
    std::filesystem::path destination;    // the local copy
};

// The recorder path and the local destination of `nom` (cut to 30 characters); nothing for an
// unknown kind or a name that would leave its folder (sub-folders are kept).
std::optional<CibleFichier> CibleSite(const DossiersSite& dossiers, std::string_view nom, int genre,
                                      bool dossierProgramme);

// The box titled "quelvoZR8" with an OK button.
void MessageTelechargement(const std::string& texte);

struct OptionsSite {
    std::string adresse;       // typed: written into the local recorder record at the end
    bool images = true;        // fetch the plan, button and camera pictures
    bool heberge = false;      // hosted: cameras and the logged-on user only
    ParametresUtilisateur* utilisateur = nullptr; // hosted: the logged-on user's record
    // Applies the fetched look; answers the logo file it names (line 4), empty when none.
    std::function<std::string()> chargeApparence;
};

class TelechargementSite {
public:
    TelechargementSite(DossiersSite dossiers, LienTelechargement lien);

    // 0, or -1 after "Serveur injoignable (name)" (silent: 0 without a box).
    int TelechargeFichier(std::string_view nom, int genre, bool dossierProgramme, bool silencieux);
    // Hosted, before anything is written: the user's own record asked with the log-on (kind 12),
    // the recorder's answer to it. 0, or -1 after "Identification incorrecte" (refused: see
    // IdentificationRefusee) or "Serveur injoignable (utilisateurs_v1.dat)".
    int IdentifieHeberge();
    // Hosted, after IdentifieHeberge: the cameras the user may see (kind 12; a refusal now is
    // an empty list), then the users file holding the user's own record alone, which
    // `utilisateur` receives as stored. 0 or -1.
    int TelechargeCamerasUtilisateurs(ParametresUtilisateur& utilisateur);
    // The recorder refused the hosted log-on.
    bool IdentificationRefusee() const { return refusee_; }
    // The whole download; true when it went to its end (the recorder record then names the
    // typed address), false when it stopped on the recorder list, the refusal or the cameras.
    bool Telecharge(const OptionsSite& options);

private:
    void TelechargeListes();
    void TelechargeImages();
    void NommeAdresse(const std::string& adresse);

    DossiersSite dossiers_;
    LienTelechargement lien_;
    std::optional<ParametresUtilisateur> ficheHebergee_; // the user's record as the recorder stores it
    bool refusee_ = false;
};
