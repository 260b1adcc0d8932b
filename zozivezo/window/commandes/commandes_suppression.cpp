// The delete commands of the settings tree.
#include <QTreeWidget>
#include <exception>
#include <filesystem>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/actions_differees.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/suppressions/retrait_objets.h"
#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/textes.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/commandes/cadre_commande.h"
#include "zozivezo/window/commandes/genres_objets.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

// The second question of a camera's deletion: what each answer does.
constexpr const char* QuestionSuppressionCamera =
    "Supprimer la caméra ? Oui : la caméra est supprimée, et son dossier d'enregistrements sera effacé au prochain "
    "« Envoyer la configuration ». Non : la caméra est gardée.";

// The tree rebuilt with the selection on the node that took the deleted one's place, or on
// the last node of the kind.
void reconstruit(TFormReglage& f, int colonne, const std::vector<std::string>& mots)
{
    int i = f.Arbre->IndexNoeud(f.TreeViewRec->currentItem());
    const int n = f.IndexDernierNoeud(colonne, mots);
    if (i >= n)
        i = n - 1;
    if (i < 0)
        i = 0;
    f.RemplitArbre(i);
}

// The record index of the selected object; -1 (after the refusal box when the selection is
// wrong) when there is none.
int32_t objetSelectionne(const TFormReglage& f, const GenreObjet& g, int32_t* id = nullptr)
{
    const std::string noeud = NoeudSelectionne(f);
    const int32_t idNoeud = TexteEnEntier(LitColonneTreeView(noeud, ColonneId));
    if (LitColonneTreeView(noeud, g.ColonneSelection) != g.MotSelection || idNoeud < 1) {
        const std::string texte = g.MessageRefus > 0 ? Message(g.MessageRefus, g.TexteRefus) : g.TexteRefus;
        BoiteCommande(g.MessageRefus, texte, Message(12, zr8::ansi("Eléments")), zr8::BoiteOk);
        return -1;
    }
    if (id)
        *id = idNoeud;
    return g.Cherche(idNoeud);
}

// Runs the removal; an exception stops it and goes to the journal. The configuration is
// marked modified either way.
template <class F> void retireGarde(const std::string& contexte, F retrait)
{
    try {
        retrait();
    } catch (const std::exception& e) {
        JournaliseMessage(e.what(), contexte);
    }
    Tables().ConfigModifiee = 1;
}

bool demandeSuppression() { return DemandeSuppression(7, "Supprimer ?"); }

// Steps shared by every kind: frame, selection, kind's refusal, question, removal, rebuild.
void commandeSuppression(TFormReglage& f, const GenreObjet& g, bool (*refuse)(int32_t index) = nullptr)
{
    if (!CadreCommande(f) || Tables().*g.Compte <= 0)
        return;
    const int32_t index = objetSelectionne(f, g);
    if (index < 0 || (refuse && refuse(index)))
        return;
    if (demandeSuppression())
        retireGarde(g.ContexteSuppression, [&] { g.Retire(index); });
    reconstruit(f, g.ColonneDernier, g.MotsDernier);
}

// More than one user and none other than this one with the settings right.
bool dernierAdministrateur(int32_t index)
{
    if (Tables().NbUtilisateurs <= 1 || AutreAdministrateur(index))
        return false;
    BoiteCommande(37, Message(37, "Il faut au moins un administrateur"), Message(18, "Erreur"), zr8::BoiteOk);
    return true;
}

// Devices attached to the camera: their list, and no delete.
bool peripheriquesLies(int32_t idCamera)
{
    const std::string labels = PeripheriquesLiesCamera(idCamera);
    if (labels.empty())
        return false;
    BoiteCommande(0,
                  zr8::ansi("La caméra est liée à un ou plusieurs périphériques\r\n"
                            "Pour supprimer la caméra supprimez d'abord ces périphériques:\r\n") +
                      labels,
                  "Suppression impossible", zr8::BoiteOk | zr8::BoiteIconeAttention);
    return true;
}

// The camera's picture files of the data folder, named from its label inside that folder; a
// label that names no file there deletes nothing.
void supprimeImagesCamera(const std::string& libelle)
{
    for (const char* extension : {".ref", ".bmp"}) {
        const std::optional<std::string> nom = zr8::fileNameFromLabel(libelle, extension);
        if (!nom)
            continue;
        std::error_code ec;
        std::filesystem::remove(zr8::entryOnDisk(Etat().Dossiers.RepDonnees, *nom), ec);
    }
}

} // namespace

void TFormReglage::SupprimeUtilisateur() { commandeSuppression(*this, GenreUtilisateur(), dernierAdministrateur); }
void TFormReglage::SupprimePlan() { commandeSuppression(*this, GenrePlan()); }
void TFormReglage::SupprimeTelecommande() { commandeSuppression(*this, GenreTelecommande()); }
void TFormReglage::SupprimeDestinataire() { commandeSuppression(*this, GenreDestinataire()); }
void TFormReglage::SupprimeAlarme() { commandeSuppression(*this, GenreAlarme()); }
void TFormReglage::SupprimeCaisses() { commandeSuppression(*this, GenreCaisse()); }
void TFormReglage::SupprimePlaque() { commandeSuppression(*this, GenrePlaque()); }
void TFormReglage::SupprimeAcces() { commandeSuppression(*this, GenreAcces()); }
void TFormReglage::SupprimeMesures() { commandeSuppression(*this, GenreMesures()); }
void TFormReglage::SupprimeRecoFaces() { commandeSuppression(*this, GenreRecoFaces()); }

// The device's recipients are freed after the guarded removal, unless it failed.
void TFormReglage::SupprimePeripherique()
{
    const GenreObjet& g = GenrePeripherique();
    if (!CadreCommande(*this) || Tables().NbPeripheriques <= 0)
        return;
    int32_t id = 0;
    const int32_t index = objetSelectionne(*this, g, &id);
    if (index < 0)
        return;
    if (demandeSuppression()) {
        bool fait = false;
        retireGarde(g.ContexteSuppression, [&] {
            RetirePeripherique(index);
            fait = true;
        });
        if (fait)
            LibereSortiesPeripherique(id);
    }
    reconstruit(*this, g.ColonneDernier, g.MotsDernier);
}

// Two questions; the preview leaves the camera, its pictures go, the record and every
// reference to it, free channels are given out again, and its storage folder is removed at
// the next save.
void TFormReglage::SupprimeCamera()
{
    const GenreObjet& g = GenreCamera();
    if (!CadreCommande(*this) || Tables().NbCameras <= 0)
        return;
    int32_t id = 0;
    const int32_t index = objetSelectionne(*this, g, &id);
    if (index < 0 || peripheriquesLies(id))
        return;
    if (!demandeSuppression() || !DemandeSuppression(74, zr8::ansi(QuestionSuppressionCamera)))
        return;
    Hote->DeconnecteCamera(id);
    const ParametresCamera& camera = Tables().ParametresCameras[std::size_t(index)];
    const std::string ligne = LigneSuppressionDossier(camera.DossierStockage());
    const std::string libelle = camera.Libelle();
    retireGarde(g.ContexteSuppression, [&] {
        supprimeImagesCamera(libelle);
        RetireCamera(index);
        AffecteCamerasVoies();
        AjouteActionDifferee(ligne);
    });
    reconstruit(*this, g.ColonneDernier, g.MotsDernier);
}

void TFormReglage::SupprimeEcran()
{
    if (!CadreCommande(*this))
        return;
    const int32_t indexMonitoring = ChercheMonitoring(Hote->IdMonitoringCourant);
    if (indexMonitoring < 0) {
        BoiteCommande(82, Message(82, zr8::ansi("Aucun écran de monitoring")), Message(18, "Erreur"), zr8::BoiteOk);
        return;
    }
    const FicheOuverte& page = FicheDeClasse(ClasseFiche::TFormMonitoring);
    auto* fiche = dynamic_cast<FicheReglage*>(page.Page);
    if (!page.Ouverte || !fiche) {
        BoiteCommande(11, Message(11, "Ouvrez d'abord la page de monitoring"), Message(12, zr8::ansi("Eléments")),
                      zr8::BoiteOk);
        return;
    }
    ParametresMonitoring& m = Tables().ParametresMonitorings[std::size_t(indexMonitoring)];
    const int32_t indexEcran = zr8::chercheEcran(m, fiche->IdDonnees2);
    if (indexEcran < 0)
        return;
    if (demandeSuppression())
        retireGarde("MenuMonitorSupprClick", [&] { RetireEcran(indexMonitoring, indexEcran); });
    reconstruit(*this, ColonneObjet, {"MONITORING"});
}
