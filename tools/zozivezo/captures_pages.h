#pragma once
// Widgets of the pages' pickers and weekly grid set up for the settings screenshots, over the
// tables loaded by the settings window: each is shown, and the caller grabs it, then deletes it.
class QWidget;

// TFormListeCams with both lists, a channel chosen.
QWidget* VueListeCameras(QWidget& fenetre);
// TFormListe of several lines, two of them chosen.
QWidget* VueListe(QWidget& fenetre);
// TFormListePlans, the first plan chosen.
QWidget* VueListePlans(QWidget& fenetre);
// GrilleHebdo holding a working-week schedule, with a run selected on Wednesday.
QWidget* VueGrilleHebdo(QWidget& fenetre);
// TDParamTourelle over a filled turret block.
QWidget* VueTourelle(QWidget& fenetre);
// TFormListeFic on the messages folder holding two sound files, the first chosen.
QWidget* VueListeFichiers(QWidget& fenetre);
// TFormMsgAudio with a message name typed.
QWidget* VueMessageAudio(QWidget& fenetre);
// TD_LibellesES for the device "PERIPH 1", a few inputs and outputs named.
QWidget* VueLibellesES(QWidget& fenetre);
