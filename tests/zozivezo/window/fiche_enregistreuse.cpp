/*
 * Stands in for a settings page and a camera preview: each call the host makes becomes one line of
 * text in a journal that both doubles hold by reference, so the journal must outlive them. A test
 * then compares the lines to check which calls came and in what order.
 */
#include "fiche_enregistreuse.h"

#include "libs/store/messages.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

FicheEnregistreuse::FicheEnregistreuse(ClasseFiche classe, QWidget* proprietaire, JournalAppels& journal)
    : FicheReglage(classe, proprietaire), journal_(journal)
{
    IdDonnees = -1; // tells "not written" from any id
    IdDonnees2 = -1;
}

std::string FicheEnregistreuse::nom() const { return std::string(NomClasseFiche(Classe())); }

bool FicheEnregistreuse::AfficheDonnees()
{
    journal_.push_back("charge " + nom() + " id=" + std::to_string(IdDonnees) + " id2=" + std::to_string(IdDonnees2) +
                       " montree=" + (isVisibleTo(parentWidget()) ? "1" : "0"));
    DonneesModifiees = false;
    return true;
}

bool FicheEnregistreuse::ValideDonnees(bool demande)
{
    journal_.push_back("valide " + nom());
    // An unchanged page succeeds at once, before its checks and without a question.
    if (!DonneesModifiees)
        return true;
    if (!ControleOk) {
        AfficheMessage("Valeur incorrecte", "Erreur", 0, true);
        return false;
    }
    // Declining the question still returns true: the edits are dropped and the caller may go on.
    // Only a failed check returns false.
    if (demande && !DemandeConfirmation("Enregistrer ?", "Modification")) {
        DonneesModifiees = false;
        return true;
    }
    Ecrite = true;
    Tables().ConfigModifiee = 1;
    DonneesModifiees = false;
    // Runs before the "ecrite" line, so whatever the callback journals comes ahead of it.
    // DonneesModifiees is already false, so a validation started from the callback stops at its
    // first test.
    if (ApresEcriture)
        ApresEcriture();
    journal_.push_back("ecrite " + nom()); // a page goes on after its steps, as pages do
    return true;
}

void FicheEnregistreuse::PousseApercu() { journal_.push_back("pousse " + nom()); }

bool ApercuEnregistreur::DeconnecteCamera(int32_t idCamera)
{
    journal_.push_back("deconnecte " + std::to_string(idCamera));
    return true;
}

bool ApercuEnregistreur::ChangeCamera(int32_t& cameraApercu, int32_t idCamera, int32_t& cameraCourante)
{
    journal_.push_back("change " + std::to_string(cameraApercu) + "->" + std::to_string(idCamera));
    cameraApercu = idCamera;
    cameraCourante = idCamera;
    return true;
}

} // namespace zr8::test
