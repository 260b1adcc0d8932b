#pragma once
// The pages' pickers and dialogs for the settings screenshots, over the tables loaded by the
// settings window: what a user types or chooses in a picker a page opened, and a dialog made
// over the window and shown (the caller grabs it, then deletes it).
class QDialog;
class QWidget;

// TFormMsgAudio with a message name typed.
QWidget* VueMessageAudio(QWidget& fenetre);
// What a user chooses in TFormListeCams: the third channel.
void SaisieListeCams(QDialog& dialogue);
// What a user chooses in TFormListePlans: the first plan.
void SaisieListePlans(QDialog& dialogue);
// What a user types in TD_LibellesES: a few inputs and outputs named.
void SaisieLibellesES(QDialog& dialogue);
// What a user does in TFormListe: two lines chosen.
void SaisieListe(QDialog& dialogue);
