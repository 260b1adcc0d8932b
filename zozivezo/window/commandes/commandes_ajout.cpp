// The add commands of the settings tree.
#include <exception>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/commandes/cadre_commande.h"
#include "zozivezo/window/commandes/genres_objets.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

bool tableDisponible(const GenreObjet& g)
{
    // Compte is a pointer to a member of the tables, so this one test serves every kind with its
    // own limit.
    if (Tables().*g.Compte < g.Limite)
        return true;
    AfficheTablePleine();
    return false;
}

// The record maker fills the slot at the count; a positive id is counted, the table sorted and
// the new object's node selected, which shows its page.
void ajoute(TFormReglage& f, const GenreObjet& g)
{
    try {
        // A reference to the count in the tables, so raising it changes the table itself.
        int32_t& nb = Tables().*g.Compte;
        // The count is also the index of the first free slot: with 4 records, slot 4 is filled and
        // an id of 1 or more raises the count to 5. Below 1, the slot stays outside the count.
        const int32_t id = g.Initialise(nb);
        if (id >= 1)
            ++nb;
        else if (&g == &GenreCamera())
            return; // a camera that could not be made: nothing more
        // Sorting can move the new record, so its node is then found by id and not by slot.
        g.Trie();
        f.RafraichitArbre(g.Objet, id, g.Propriete);
    } catch (const std::exception& e) {
        // The exception stops here, so the calling command still marks the configuration modified.
        JournaliseMessage(e.what(), g.ContexteAjout);
    }
}

void commandeAjout(TFormReglage& f, const GenreObjet& g)
{
    // The page is committed first, and the room is tested only once the command is allowed.
    if (!CadreCommande(f) || !tableDisponible(g))
        return;
    ajoute(f, g);
    Tables().ConfigModifiee = 1;
}

} // namespace

void TFormReglage::AjouteUtilisateur() { commandeAjout(*this, GenreUtilisateur()); }
void TFormReglage::AjouteCamera() { commandeAjout(*this, GenreCamera()); }
void TFormReglage::AjoutePlan() { commandeAjout(*this, GenrePlan()); }
void TFormReglage::AjoutePeripherique() { commandeAjout(*this, GenrePeripherique()); }
void TFormReglage::AjouteDestinataire() { commandeAjout(*this, GenreDestinataire()); }
void TFormReglage::AjouteAlarme() { commandeAjout(*this, GenreAlarme()); }
void TFormReglage::AjouteCaisse() { commandeAjout(*this, GenreCaisse()); }
void TFormReglage::AjoutePlaque() { commandeAjout(*this, GenrePlaque()); }
void TFormReglage::AjouteAcces() { commandeAjout(*this, GenreAcces()); }
void TFormReglage::AjouteMesures() { commandeAjout(*this, GenreMesures()); }
void TFormReglage::AjouteRecoFaces() { commandeAjout(*this, GenreRecoFaces()); }

// The scheduled outputs test their limit before the refusal of remote administration.
void TFormReglage::AjouteTelecommande()
{
    // The check runs inside CadreCommande, so a full table shows its own box even in limited mode.
    // The lambda captures nothing, which lets it convert to the plain function pointer expected
    // there.
    if (!CadreCommande(*this, [] { return tableDisponible(GenreTelecommande()); }))
        return;
    ajoute(*this, GenreTelecommande());
    Tables().ConfigModifiee = 1;
}

void TFormReglage::AjouteEcran()
{
    if (!CadreCommande(*this))
        return;
    // Read after CadreCommande, once the shown page has been committed.
    const int32_t idMonitoring = Hote->IdMonitoringCourant;
    const int32_t index = ChercheMonitoring(idMonitoring);
    if (index < 0) {
        BoiteCommande(82, Message(82, zr8::ansi("Aucun écran de monitoring")), Message(18, "Erreur"), zr8::BoiteOk);
        return;
    }
    // Screens are counted inside their monitoring record, so the limit applies to each monitoring
    // separately.
    ParametresMonitoring& m = Tables().ParametresMonitorings[std::size_t(index)];
    if (m.NbEcrans() >= int32_t(ParametresMonitoring::NbMaxEcrans)) {
        AfficheTablePleine();
        return;
    }
    try {
        // The new screen goes into the slot at the current count, which rises only when an id of 1
        // or more comes back.
        const int32_t id = InitialiseEcran(index, m.NbEcrans());
        if (id >= 1)
            m.FixeNbEcrans(m.NbEcrans() + 1);
        TrieEcrans();
        // A screen's node is identified by two ids joined by a tab: screen 3 of monitoring 1 is
        // sought as 1, tab, 3.
        RafraichitArbrePropriete("MONITORING", std::to_string(idMonitoring) + "\t" + std::to_string(id), "ECRAN");
    } catch (const std::exception& e) {
        JournaliseMessage(e.what(), "MenuMonitorAjoutClick");
    }
    Tables().ConfigModifiee = 1;
}

int TFormReglage::IndexDernierNoeud(int colonne, const std::vector<std::string>& motsCles) const
{
    // The leading :: reaches the free function; without it, name lookup would stop at this method
    // of the same name.
    return ::IndexDernierNoeud(Arbre->ListBoxTreeData, colonne, motsCles);
}
