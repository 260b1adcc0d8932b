#pragma once
// Banner-alarm files "<camera id>.ban" in DONNEES: one line "<colour>\r\n" per active banner
// alarm of the camera; the viewer paints the camera's pane title with the first colour.
#include <cstdint>

#include "dispatcher/etat_dispatch.h"

// Adds the colour unless the file already lists it.
void AjouteEntreeBan(const EtatDispatch& etat, int32_t camera, int32_t couleur);
// Rewrites the file without the lines of that colour, keeping the others in order.
void SupprimeEntreeBan(const EtatDispatch& etat, int32_t camera, int32_t couleur);
// Deletes the file of every camera of the table: no banner alarm survives a restart.
void SupprimeFichiersBan(const EtatDispatch& etat);
