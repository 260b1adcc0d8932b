#pragma once
// The analysis pages' region picker: four colour swatches down the left of a panel, each with
// its check box; the current region shows its box in bold and its swatch outlined 3 pixels
// wide. The motion page calls them regions, the traffic page doors.
#include <QCheckBox>
#include <QString>
#include <array>
#include <functional>

#include "controls/pastille.h"

using PastillesRegions = std::array<zr8::Pastille*, 4>;
using CasesRegions = std::array<QCheckBox*, 4>;

// Swatch i ("ShapeTrace1".."4", in the region's preview colour) at the left of row i of
// `panneau`, its box ("cbRegion1".."4") captioned `legende(i)` beside it; a mouse release on
// swatch i runs `choisit(i)`.
void ConstruitChoixRegions(QWidget* panneau, PastillesRegions& pastilles, CasesRegions& cases,
                           const std::function<QString(int)>& legende, const std::function<void(int)>& choisit);

// Region `courante` becomes the shown current one.
void AfficheRegionCourante(const PastillesRegions& pastilles, const CasesRegions& cases, int courante);

// A click on swatch `region`: its region is ticked, then shown as the current one.
void ChoisitRegion(const PastillesRegions& pastilles, const CasesRegions& cases, int region);
