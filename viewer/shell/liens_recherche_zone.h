#pragma once
// The zone search from a pane, tied to the main window: its "R" button shows or hides the zone
// search once a frame is drawn; the zone dialog's buttons zoom the selected pane on the frame or
// open the zone search on its camera (switching to playback first when live).
class TLecteurPrincipale;
class TDRectangle;
class TDRechercheMagZone;

void LieRechercheZone(TLecteurPrincipale& form, TDRectangle& rectangle, TDRechercheMagZone& dialogue);

// The zone search prepared on the selected pane's camera and shown: false (hidden) when that
// camera is not in the camera table. From the zone dialog a live display goes to playback.
bool PrepareRechercheZone(TLecteurPrincipale& form, TDRechercheMagZone& dialogue, bool depuisRectangle);

// The selected pane zoomed on the drawn frame (its zoom fields as one copy under its lock).
void ZoomRechercheZone(TLecteurPrincipale& form, TDRectangle& rectangle);
