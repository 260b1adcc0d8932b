/*
 * Builds the four picker rows and restyles them when the caller, which keeps the current index
 * itself, names another region; the two arrays must have been filled by ConstruitChoixRegions
 * first.
 */
#include "zozivezo/pages/analyse/choix_regions.h"

#include "controls/places.h"
#include "zozivezo/pages/frame/donnees_pages.h"

void ConstruitChoixRegions(QWidget* panneau, PastillesRegions& pastilles, CasesRegions& cases,
                           const std::function<QString(int)>& legende, const std::function<void(int)>& choisit)
{
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        pastilles[k] = zr8::Nomme(new zr8::Pastille(panneau, CouleursZones[k]), QString("ShapeTrace%1").arg(i + 1),
                                  {0, 4 + 26 * i, 21, 21});
        // The callback is copied into the closure, because the reference received here may not
        // outlive the call while the swatch does.
        pastilles[k]->OnMouseUp = [choisit, i] { choisit(i); };
        cases[k] = zr8::Place<QCheckBox>(panneau, NomCaseRegion(i), {30, 3 + 26 * i, 150, 22});
        cases[k]->setText(legende(i));
    }
}

void AfficheRegionCourante(const PastillesRegions& pastilles, const CasesRegions& cases, int courante)
{
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const bool choisie = int(k) == courante;
        QFont police = cases[k]->font();
        police.setBold(choisie);
        cases[k]->setFont(police);
        pastilles[k]->FixeEpaisseurCrayon(choisie ? 3 : 1);
    }
}

void ChoisitRegion(const PastillesRegions& pastilles, const CasesRegions& cases, int region)
{
    // A box already ticked is left alone, so a second click on the swatch does not untick its
    // region.
    if (!cases[std::size_t(region)]->isChecked())
        cases[std::size_t(region)]->setChecked(true);
    AfficheRegionCourante(pastilles, cases, region);
}
