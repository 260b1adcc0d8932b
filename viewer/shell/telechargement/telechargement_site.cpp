/*
 * Downloads the configuration of one recorder, by one of two paths chosen by options.heberge. A
 * hosted download first checks the log-on against the record the recorder returns, then keeps only
 * that user's record and the camera list. The other path needs the recorder's permission, read
 * from the "enregistreurs_v1.dat" just fetched, and then takes the lists and, if asked, the
 * pictures they name. Both end by writing the typed address into the local recorder record.
 * CibleSite, which pairs a recorder path with a local one, also serves the multi-recorder
 * download.
 */
#include "viewer/shell/telechargement/telechargement_site.h"

#include <cstring>

#include "platform/boite_message.h"
#include "platform/fichier_octets.h"
#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/telechargement/telechargement_listes.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/mots_de_passe.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargeurNomFichier = 30;
constexpr const char* CheminUtilisateurs = ".\\DONNEES\\utilisateurs_v1.dat";

// Fetched silently by a download that is not hosted, in this order: DONNEES unless marked.
struct FichierListe {
    const char* nom;
    bool dossierProgramme;
};
constexpr FichierListe FichiersSilencieux[] = {
    {"feries_v1.dat", false}, {"monitorings_v1.dat", false}, {"peripheriques_v2.dat", false},
    {"utilisateurs_v1.dat", false}, {"leo.txt", true}, {"leo_ven.txt", true}, {"leo.ini", true},
    {"caisses_v1.dat", false}, {"acces_v1.dat", false}, {"mesures_v1.dat", false}, {"alarmes_v1.dat", false},
    {"transmetteurs_v1.dat", false}, {"destinataires_v1.dat", false}, {"plaques_v1.dat", false},
    {"recofaces_v1.dat", false},
};

} // namespace

// Builds both ends of a transfer from one name: "cameras_v1.dat" as FichierDonnees gives
// ".\DONNEES\cameras_v1.dat" on the recorder and the same name under d.donnees here. With
// `dossierProgramme`, "leo.ini" becomes ".\leo.ini" and lands in d.base; that flag has no effect
// on the other kinds.
std::optional<CibleFichier> CibleSite(const DossiersSite& d, std::string_view nom, int genre, bool dossierProgramme)
{
    // The cut is made before either path is built, so the recorder's name and the local one stay
    // the same.
    nom = nom.substr(0, std::min(nom.size(), LargeurNomFichier));
    const std::string texte(nom);
    fs::path dossier;
    std::string chemin;
    switch (genre) {
    case FichierDonnees:
        dossier = dossierProgramme ? d.base : d.donnees;
        chemin = dossierProgramme ? ".\\" : ".\\DONNEES\\";
        break;
    case FichierPlan:
        dossier = d.plans;
        chemin = ".\\DONNEES\\PLANS\\";
        break;
    case FichierBouton:
        // Derived from d.donnees, whereas plans and instructions have folders of their own in
        // DossiersSite. A caller that changes `donnees` moves the buttons with it but must set
        // `plans` itself.
        dossier = d.donnees / "BOUTONS";
        chemin = ".\\DONNEES\\BOUTONS\\";
        break;
    case FichierConsigne:
        dossier = d.consignes;
        chemin = ".\\DONNEES\\CONSIGNES\\";
        break;
    default:
        return std::nullopt;
    }
    // No path comes back for a name that would leave `dossier`; both download classes then skip
    // the file and answer 0.
    const std::optional<fs::path> destination = zr8::localPathUnder(dossier, texte);
    if (!destination)
        return std::nullopt;
    return CibleFichier{chemin + texte, *destination};
}

void MessageTelechargement(const std::string& texte)
{
    zr8::Boite(texte, TitreBoitesVisualisateur);
}

TelechargementSite::TelechargementSite(DossiersSite dossiers, LienTelechargement lien)
    : dossiers_(std::move(dossiers)), lien_(std::move(lien))
{
}

// Answers 0 when the file arrived, is absent on the recorder, has an unusable name or failed
// silently, so 0 doesn't prove that a local copy exists. -1 means an unknown kind, without a
// message, or a failure already shown to the user.
int TelechargementSite::TelechargeFichier(std::string_view nom, int genre, bool dossierProgramme, bool silencieux)
{
    if (genre != FichierDonnees && genre != FichierPlan && genre != FichierBouton && genre != FichierConsigne)
        return -1;
    // A name that would leave its folder skips its file.
    const std::optional<CibleFichier> cible = CibleSite(dossiers_, nom, genre, dossierProgramme);
    if (!cible)
        return 0;
    if (RapatrieFichier(lien_, cible->chemin, cible->destination) != IssueFichier::Echec || silencieux)
        return 0;
    MessageTelechargement("Serveur injoignable (" + std::string(nom.substr(0, std::min(nom.size(), LargeurNomFichier))) + ")");
    return -1;
}

// Receives the user file into a work file only; nothing is written to DONNEES at this stage. On
// success the matching record is kept in ficheHebergee_, which TelechargeCamerasUtilisateurs
// needs.
int TelechargementSite::IdentifieHeberge()
{
    FichierTransfert recu;
    const IssueFichier issue = RecoitFichier(lien_, CheminUtilisateurs, TransfertHeberge, recu);
    if (issue == IssueFichier::Echec) {
        MessageTelechargement("Serveur injoignable (utilisateurs_v1.dat)");
        return -1;
    }
    // The recorder's answer is the user's own record; it is checked here too.
    const auto fiches = issue == IssueFichier::Rapatrie ? LitEnregistrements<ParametresUtilisateur>(recu.Chemin())
                                                          : std::nullopt;
    // An absent or refused file, or one that can't be read, leaves an empty list here and so ends
    // as a wrong log-on, not as an unreachable server.
    for (const ParametresUtilisateur& fiche : fiches.value_or(std::vector<ParametresUtilisateur>{})) {
        if (fiche.Login() == lien_.login && MotDePasseCorrespond(fiche.MotDePasse(), lien_.motDePasse)) {
            ficheHebergee_ = fiche;
            return 0;
        }
    }
    // Set for a rejected log-on but not on the Echec path above, which lets the two be told apart.
    refusee_ = true;
    MessageTelechargement("Identification incorrecte");
    return -1;
}

int TelechargementSite::TelechargeCamerasUtilisateurs(ParametresUtilisateur& utilisateur)
{
    // IdentifieHeberge must have succeeded first: without its record there is no user to store or
    // to hand back.
    if (!ficheHebergee_)
        return -1;
    const fs::path cameras = dossiers_.donnees / "cameras_v1.dat";
    const IssueFichier issue = RapatrieFichier(lien_, ".\\DONNEES\\cameras_v1.dat", cameras, TransfertHeberge);
    if (issue == IssueFichier::Echec) {
        MessageTelechargement("Serveur injoignable (cameras_v1.dat)");
        return -1;
    }
    // RapatrieFichier leaves the local copy alone on Refuse, so it is emptied here; otherwise a
    // camera list from an earlier download would remain for this user.
    if (issue == IssueFichier::Refuse && !RemplaceFichier(cameras, {}))
        return -1;
    // Only the logged-on user's own record stays on this PC, its password scrambled as stored.
    const ParametresUtilisateur& fiche = *ficheHebergee_;
    RemplaceFichier(dossiers_.donnees / "utilisateurs_v1.dat",
                    std::string(reinterpret_cast<const char*>(fiche.octets()), ParametresUtilisateur::Taille));
    // Written only at the end, so the caller's record is unchanged whenever -1 is returned.
    utilisateur = fiche;
    return 0;
}

// The order matters: identification comes before any file is written, and the recorder record
// before the permission that is read from it. False can come after some files have already been
// replaced, as nothing is rolled back.
bool TelechargementSite::Telecharge(const OptionsSite& options)
{
    if (options.heberge && IdentifieHeberge() != 0)
        return false;
    if (TelechargeFichier("enregistreurs_v1.dat", FichierDonnees, false, false) != 0)
        return false;
    // A failure here shows its message but doesn't stop the download. The callback runs only after
    // the file is in place, and an empty answer means there is no logo to fetch.
    if (TelechargeFichier("visualisateur.lck", FichierDonnees, false, false) == 0 && options.chargeApparence) {
        const std::string logo = options.chargeApparence();
        if (!logo.empty())
            TelechargeFichier(logo, FichierDonnees, false, false);
    }
    if (!options.heberge) {
        const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(dossiers_.donnees / "enregistreurs_v1.dat");
        // Refusal is the default: a file that is unreadable or has no record forbids the
        // connection just as the flag does. Only the first record is consulted.
        if (!enregistreurs || enregistreurs->empty() || enregistreurs->front().InterdireNonHeberges()) {
            MessageTelechargement("Ce type de connexion est interdit");
            return false;
        }
    }
    if (!options.heberge) {
        if (TelechargeFichier("cameras_v1.dat", FichierDonnees, false, false) != 0)
            return false;
        TelechargeListes();
        if (options.images)
            TelechargeImages();
    } else if (!options.utilisateur || TelechargeCamerasUtilisateurs(*options.utilisateur) != 0) {
        return false;
    }
    // Must follow the fetch of "enregistreurs_v1.dat", which would overwrite the address written
    // here.
    NommeAdresse(options.adresse);
    return true;
}

// The fixed list goes first because it brings "peripheriques_v2.dat" and "alarmes_v1.dat", from
// which the two loops below take their names. All of it is silent, so one missing file doesn't
// hold up the others.
void TelechargementSite::TelechargeListes()
{
    for (const FichierListe& f : FichiersSilencieux)
        TelechargeFichier(f.nom, FichierDonnees, f.dossierProgramme, true);
    for (const std::string& nom : FichiersPeripheriques(dossiers_.donnees / "peripheriques_v2.dat"))
        TelechargeFichier(nom, FichierDonnees, false, true);
    for (const std::string& nom : FichiersConsignes(dossiers_.donnees / "alarmes_v1.dat"))
        TelechargeFichier(nom, FichierConsigne, false, true);
}

void TelechargementSite::TelechargeImages()
{
    // Fetched here and not with the other lists, so a download without pictures doesn't ask for
    // the plans. It has to precede ImagesPlans below; "cameras_v1.dat" was fetched by Telecharge.
    TelechargeFichier("plans_v1.dat", FichierDonnees, false, true);
    for (const std::string& nom : ImagesCameras(dossiers_.donnees / "cameras_v1.dat"))
        TelechargeFichier(nom, FichierDonnees, false, true);
    for (const ImagesPlan& plan : ImagesPlans(dossiers_.donnees / "plans_v1.dat")) {
        TelechargeFichier(plan.image, FichierPlan, false, true);
        for (const std::string& bouton : plan.boutons)
            TelechargeFichier(bouton, FichierBouton, false, true);
    }
}

// The local recorder record names the typed address as server and as alarm manager.
void TelechargementSite::NommeAdresse(const std::string& adresse)
{
    const fs::path fichier = dossiers_.donnees / "enregistreurs_v1.dat";
    std::optional<std::string> octets = zr8::readFileBytes(fichier);
    // A file shorter than one record is left as it is: the copy below reads a full
    // ParametresEnregistreur::Taille bytes.
    if (!octets || octets->size() < ParametresEnregistreur::Taille)
        return;
    ParametresEnregistreur fiche;
    std::memcpy(fiche.octets(), octets->data(), ParametresEnregistreur::Taille);
    // Addresses are cut to 39 characters; a shorter one is kept whole.
    fiche.FixeAdresseServeur(adresse.substr(0, 39));
    fiche.FixeAdresseGestionAlarmes(adresse.substr(0, 39));
    // Exactly one record is replaced by one of the same size, so any bytes after it keep their
    // position and value.
    octets->replace(0, ParametresEnregistreur::Taille, reinterpret_cast<const char*>(fiche.octets()), ParametresEnregistreur::Taille);
    RemplaceFichier(fichier, *octets);
}
