/*
 * Shows one sorted list in the shared popup and turns the selected lines into pairs of numbers.
 * The page's lines go straight to ListBoxElts; the base class calls FormShow, and PrendSelection
 * when the choice is confirmed.
 */
#include "zozivezo/pages/form_liste.h"

#include <QLabel>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/liste_lignes.h"
#include "zozivezo/pages/selections.h"
#include "controls/shell/listes.h"
#include "libs/store/langue.h"

namespace {

constexpr int LargeurListe = 235;
constexpr int HauteurListe = 300;

} // namespace

TFormListe::TFormListe(QWidget* proprietaire) : FormListeBase(ClasseFiche::TFormListe, proprietaire, false)
{
    PanelPlans = AjoutePanneauListe("PanelPlans", "LabelListe", LabelListe, "ListBoxElts", ListBoxElts, true);
    resize(LargeurListe, HauteurListe);
    EffaceSelectionCameras();
    ListBoxElts->FixeSelectionMultiple(false);
    HabilleFormulaire();
    LabelListe->setText(zr8::versQString(Message(12, zr8::ansi("Eléments"))));
}

void TFormListe::EffaceElements() { ListBoxElts->clear(); }

void TFormListe::AjouteElement(const std::string& texte) { ListBoxElts->Ajoute(texte); }

void TFormListe::FormShow()
{
    // Applied at each show, so the caller can set SelectionMultiple after the creation.
    ListBoxElts->FixeSelectionMultiple(SelectionMultiple != 0);
    PlaceSurBureau(LargeurListe);
}

void TFormListe::ButtonOkClick()
{
    setFocus();
    // Without a current line, Ok ends the popup as a cancel does.
    if (!PrendLigneCourante(*ListBoxElts))
        Termine(false);
}

void TFormListe::PrendSelection(ListeLignes& liste)
{
    NbSelection = 0;
    auto entrees = SelectionListe().Entrees();
    for (int ligne : liste.LignesSelectionnees()) {
        if (std::size_t(NbSelection) == NbEntreesSelectionListe)
            break; // the block is full: the lines after it are not taken
        const int32_t valeur1 = LitEntierLigneListe(&liste, ligne, 2, 0);
        const int32_t valeur2 = LitEntierLigneListe(&liste, ligne, 3, 0);
        // Only a pair with a positive number is kept: (0, 7) is written, while (0, 0) and (-1, 0)
        // are skipped without using an entry, so the entries stay contiguous.
        if (valeur1 <= 0 && valeur2 <= 0)
            continue;
        entrees.fixeEntier(std::size_t(NbSelection), TamponSelectionListe::Valeur1, valeur1);
        entrees.fixeEntier(std::size_t(NbSelection), TamponSelectionListe::Valeur2, valeur2);
        ++NbSelection;
    }
}
