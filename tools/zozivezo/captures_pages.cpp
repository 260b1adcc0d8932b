#include "tools/zozivezo/captures_pages.h"

#include <QDialog>

#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/form_liste_plans.h"
#include "zozivezo/pages/sons/d_libelles_es.h"

namespace {

void choisit(ListeLignes& liste, int ligne)
{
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

void SaisieLibellesES(QDialog& dialogue)
{
    auto* f = dynamic_cast<TD_LibellesES*>(&dialogue);
    if (!f)
        return;
    const char* noms[][2] = {{"Porte principale", "Sirène"}, {"Issue de secours", "Flash"}, {"Radar parking", "Gâche"}};
    for (int n = 1; n <= 3; ++n) {
        f->FixeCellule(1, n, QString::fromUtf8(noms[n - 1][0]));
        f->FixeCellule(2, n, QString::fromUtf8(noms[n - 1][1]));
    }
}

void SaisieListe(QDialog& dialogue)
{
    if (auto* f = dynamic_cast<TFormListe*>(&dialogue)) {
        choisit(*f->ListBoxElts, 0);
        choisit(*f->ListBoxElts, 2);
    }
}
