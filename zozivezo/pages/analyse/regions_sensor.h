#pragma once
// The motion page's rules without widgets: its working copy of the regions against the camera
// record, the vertex of a click on the picture, and the "(*)" marks of the shared sliders.
#include <optional>
#include <string>

#include "libs/store/enregistrements/parametres_camera.h"
#include "zozivezo/pages/frame/donnees_pages.h"

// The record's vertices and counts into the working copy.
void ChargeRegions(DonneesRegions& regions, const ParametresCamera& camera);
// Every count and vertex of the working copy cleared.
void VideRegions(DonneesRegions& regions);
// True when a count or a vertex (its x or its y) of the working copy differs from the record.
bool RegionsModifiees(const DonneesRegions& regions, const ParametresCamera& camera);
// Per-region mode: the 20 slots and the count of every region copied into the record. Global
// mode: the counts, the vertices and the four region flags of the record zeroed.
void EcritRegions(const DonneesRegions& regions, bool parRegions, ParametresCamera& camera);

// The vertex of a click at (x, y) on a picture of largeur x hauteur pixels, in percent (integer
// division); unset on a picture of no width or no height.
std::optional<PointZone> SommetClic(int x, int y, int largeur, int hauteur);

// The caption cut before its first "(*)", with "(*)" appended when `renvoi`.
std::string AjouteRenvoi(const std::string& libelle, bool renvoi);
