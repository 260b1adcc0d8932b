/*
 * Makes the choices of a user in the pickers that pages open. Each function checks the dialog's
 * class first and leaves a dialog of another class untouched.
 */
#include "tools/zozivezo/captures_pages.h"

#include <QDialog>

#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/form_liste_plans.h"

namespace {

void choisit(ListeLignes& liste, int ligne)
{
    // A list too short for the line gets no selection here.
    if (ligne < liste.count())
        liste.item(ligne)->setSelected(true);
    liste.setCurrentRow(ligne, QItemSelectionModel::Select);
}

} // namespace

void SaisieListeCams(QDialog& dialogue)
{
    if (auto* f = dynamic_cast<TFormListeCams*>(&dialogue))
        choisit(*f->ListBoxVoies, 2);
}

void SaisieListePlans(QDialog& dialogue)
{
    if (auto* f = dynamic_cast<TFormListePlans*>(&dialogue))
        choisit(*f->ListBoxPlans, 0);
}

void SaisieListe(QDialog& dialogue)
{
    if (auto* f = dynamic_cast<TFormListe*>(&dialogue)) {
        choisit(*f->ListBoxElts, 0);
        choisit(*f->ListBoxElts, 2);
    }
}
