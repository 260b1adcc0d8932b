#pragma once
// The event search dialog tied to the main window: its "Recherche" button stops playback and
// shows the dialog; an opened hit sets the window's playback date picker and real-size box.
class TDRechercheMagneto;
class TLecteurPrincipale;

void LieRechercheMagneto(TLecteurPrincipale& fenetre, TDRechercheMagneto& dialogue);
