#pragma once
// Settings screenshots of the small dialogs: duplication, About box and plate import, each
// made over the window and shown, ready to be pictured.
class QWidget;
class TFormReglage;

QWidget* VueDuplication(TFormReglage& fenetre);
QWidget* VueAPropos(TFormReglage& fenetre);
QWidget* VueImportPlaques(TFormReglage& fenetre);
