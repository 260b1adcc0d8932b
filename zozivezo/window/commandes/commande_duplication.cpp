// The camera duplication of the settings tree.
#include <exception>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/textes.h"
#include "zozivezo/window/commandes/cadre_commande.h"
#include "zozivezo/window/commandes/duplication_camera.h"
#include "zozivezo/window/commandes/genres_objets.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

std::string titreDuplication() { return Libelle(282, "Duplication"); }

// The table holds a camera and room for one more.
bool placeDisponible()
{
    const int32_t nb = Tables().NbCameras;
    // An empty table refuses without a box; only a full one explains itself.
    if (nb <= 0)
        return false;
    if (nb < MaxCameras)
        return true;
    BoiteCommande(0, std::to_string(MaxCameras) + " camera(s) maximum", Message(13, "Nombre maximal atteint"),
                  zr8::BoiteOk);
    return false;
}

// The selected node is a camera whose record is the current camera's; the refusal box otherwise.
bool cameraSelectionnee(const TFormReglage& f)
{
    const std::string noeud = NoeudSelectionne(f);
    // The node must be a camera and carry an id of at least 1, which a line without a usable id
    // fails.
    const bool camera = LitColonneTreeView(noeud, ColonneObjet) == "CAMERA" &&
                        TexteEnEntier(LitColonneTreeView(noeud, ColonneId)) >= 1;
    // The copy is made from the host's current camera, not from the node's id, so that camera must
    // still be in the table.
    if (camera && ChercheCamera(f.Hote->CameraCourante) >= 0)
        return true;
    BoiteCommande(73, Message(73, zr8::ansi("Sélectionnez une caméra")), Message(12, zr8::ansi("Eléments")),
                  zr8::BoiteOk);
    return false;
}

// The count cut to the room left, with the user's consent; -1 when refused.
int32_t nombreAccepte(int32_t nombre)
{
    // With room for 3 and 5 asked, Yes returns 3 and No returns -1; 2 asked returns 2 without a
    // question. A negative count also passes unchanged, and the caller treats it as a refusal.
    const int32_t reste = MaxCameras - Tables().NbCameras;
    if (nombre <= reste)
        return nombre;
    const std::string question = std::to_string(MaxCameras) + " camera(s) maximum atteint, " + std::to_string(reste) +
                                 " duplication(s) possible(s) seulement. Voulez-vous poursuivre ?";
    const int reponse =
        BoiteCommande(0, question, Message(13, "Nombre maximal atteint"), zr8::BoiteOuiNon | zr8::BoiteIconeQuestion);
    return reponse == zr8::ReponseOui ? reste : -1;
}

// One box listing the copies that got no recorder channel: they will not record.
void signaleSansVoie(const std::vector<std::string>& libelles)
{
    if (libelles.empty())
        return;
    std::string texte = Message(51, "Aucune voie") + "\r\n";
    for (const std::string& libelle : libelles)
        texte += "\r\n" + libelle;
    BoiteCommande(0, texte, titreDuplication(), zr8::BoiteOk | zr8::BoiteIconeAttention);
}

} // namespace

void TFormReglage::DupliqueCamera()
{
    // The order matters: the shown page is committed before the room and the selection are tested,
    // and the first test that fails ends the command.
    if (!CadreCommande(*this) || !placeDisponible() || !cameraSelectionnee(*this))
        return;
    const int32_t nombre = nombreAccepte(DemandeNombreDuplicata(this));
    // A negative count leaves before the configuration is marked modified; 0 copies nothing but
    // goes on to the end.
    if (nombre < 0)
        return;
    if (nombre > 0) {
        try {
            // Read before the copies are made and the tree is rebuilt, so it is the last camera
            // node of the old tree. A result of 10 selects 12, while 0 or less is passed on
            // unchanged.
            int32_t noeud = IndexDernierNoeud(GenreCamera().ColonneDernier, GenreCamera().MotsDernier);
            if (noeud > 0)
                noeud += 2;
            std::vector<std::string> sansVoie;
            // The current camera's index is looked up again by its id, and the labels of copies
            // without a channel are gathered for the box shown after the success message.
            CopieCamera(ChercheCamera(Hote->CameraCourante), nombre, &sansVoie);
            RemplitArbre(noeud);
            BoiteCommande(16, Message(16, zr8::ansi("Opération terminée")), titreDuplication(), zr8::BoiteOk);
            signaleSansVoie(sansVoie);
        } catch (const std::exception&) {
            BoiteCommande(17, Message(17, zr8::ansi("Erreur pendant l'opération")), titreDuplication(), zr8::BoiteOk);
        }
    }
    // Reached after an exception too, because copies finished before it stay in the table and have
    // to be saved.
    Tables().ConfigModifiee = 1;
}
