#pragma once
// The pages' pickers and dialogs set up for the settings screenshots, over the tables loaded by
// the settings window: each is shown, and the caller grabs it, then deletes it.
class QDialog;
class QWidget;

// TFormListeCams with both lists, a channel chosen.
QWidget* VueListeCameras(QWidget& fenetre);
// TFormListePlans, the first plan chosen.
QWidget* VueListePlans(QWidget& fenetre);
// TFormMsgAudio with a message name typed.
QWidget* VueMessageAudio(QWidget& fenetre);
// What a user types in TD_LibellesES: a few inputs and outputs named.
void SaisieLibellesES(QDialog& dialogue);
// What a user does in TFormListe: two lines chosen.
void SaisieListe(QDialog& dialogue);
