#pragma once
// The event search dialog tied to the main window: its "Recherche" button stops playback, shows
// the tabs the installation needs and shows the dialog; "+" and "-" step through the active
// tab's hits; an opened hit sets the window's playback date picker and real-size box.
#include <string>
class TDRechercheMagneto;
class TLecteurPrincipale;

// Which optional tabs the installation shows, from the camera table and the recorder record.
struct PagesVisibles {
    bool Leo = false, Acces = false, Visages = false, Plaques = false, Detection = true;
};
PagesVisibles PagesRecherche();

void LieRechercheMagneto(TLecteurPrincipale& fenetre, TDRechercheMagneto& dialogue);
