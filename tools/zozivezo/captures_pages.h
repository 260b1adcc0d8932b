#pragma once
// What a user types or chooses in the pickers and dialogs that the pages open, for the settings
// screenshots.
class QDialog;

// What a user chooses in TFormListeCams: the third channel.
void SaisieListeCams(QDialog& dialogue);
// What a user chooses in TFormListePlans: the first plan.
void SaisieListePlans(QDialog& dialogue);
// What a user does in TFormListe: two lines chosen.
void SaisieListe(QDialog& dialogue);
