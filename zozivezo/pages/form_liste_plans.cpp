/*
 * Offers the plans of the parameter tables in a list and hands the choice over through the shared
 * camera selection entries. The constructor clears those entries and fills the list, so the picker
 * is ready to run once built. PrendSelection later reads the plan ids back from the text of the
 * lines, not from the tables.
 */
#include "zozivezo/pages/form_liste_plans.h"

#include <QLabel>
#include <algorithm>

#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/liste_lignes.h"
#include "zozivezo/pages/selections.h"
#include "controls/shell/listes.h"
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr int LargeurListeFormListePlans = 240;
constexpr int HauteurListeFormListePlans = 300;

} // namespace

TFormListePlans::TFormListePlans(QWidget* proprietaire)
    : FormListeBase(ClasseFiche::TFormListePlans, proprietaire, true)
{
    PanelPlans = AjoutePanneauListe("PanelPlans", "LabelListe", LabelListe, "ListBoxPlans", ListBoxPlans, false);
    resize(LargeurListeFormListePlans, HauteurListeFormListePlans);
    EffaceSelectionCameras();
    HabilleFormulaire();
    LabelListe->setText(zr8::versQString(Libelle(283, "Plans")));
    RemplitListe();
}

void TFormListePlans::RemplitListe()
{
    const TablesParametres& t = Tables();
    ListBoxPlans->clear();
    // The count is capped by the table's capacity, so a larger NbPlans cannot lead past the array;
    // entries without a positive id are left out.
    for (int32_t i = 0; i < std::min(t.NbPlans, CapacitePlans); ++i) {
        const ParametresPlan& plan = t.ParametresPlans[std::size_t(i)];
        if (plan.Id() > 0)
            ListBoxPlans->Ajoute(LigneListe(plan.Libelle(), plan.Id(), 0));
    }
}

void TFormListePlans::FormShow()
{
    PlaceSurBureau(LargeurListeFormListePlans);
}

void TFormListePlans::ButtonOkClick()
{
    setFocus();
    if (!PrendLigneCourante(*ListBoxPlans))
        Termine(false);
}

void TFormListePlans::PrendSelection(ListeLignes& liste)
{
    std::size_t nombre = 0;
    for (int ligne : liste.LignesSelectionnees()) {
        if (nombre == NbEntreesSelectionCameras)
            break;
        // A line whose number does not read, or is negative, uses up no entry because nombre moves
        // only on a write. Lines reading 4, nothing and 9 give entry 0 = (0, 0, 4) and entry 1 =
        // (0, 0, 9).
        const auto plan = EntierLigneListe(&liste, ligne, 2);
        if (!plan || *plan < 0)
            continue;
        EcritSelectionCameras(nombre++, 0, 0, *plan);
    }
}
