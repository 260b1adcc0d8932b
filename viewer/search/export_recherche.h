#pragma once
// The search dialog's film buttons: "Exporter un film" of the detected-events and motion tabs
// (the film export dialog preset to the chosen line's minute and camera) and "Exporter la
// sélection" of the zone tab (one AVI film of the ticked lines).
#include <functional>
#include <optional>
#include <string>

#include "viewer/search/export_resultats.h"

class QWidget;
class TDRechercheMagneto;

// What the buttons ask of the viewer; every field has the viewer's own default.
struct ServicesExportRecherche {
    // Stops playback and shows the film export dialog modally over the search dialog.
    std::function<void(QWidget*)> OuvreCreationFilm;
    // The save dialog: filter "Film (*.avi)|*.avi"; the chosen path, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string&)> ChoixSauvegarde;
    std::function<ContexteZone()> Contexte;

    static ServicesExportRecherche Defaut();
};
// The services the buttons use (tests replace them).
ServicesExportRecherche& ServicesRecherche();

void QJBouton1Click(TDRechercheMagneto& dialogue);
void QJBouton2Click(TDRechercheMagneto& dialogue);
void BoutonExportZoneClick(TDRechercheMagneto& dialogue);
