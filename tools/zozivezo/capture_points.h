#pragma once
// The shots of the access-control, measurement and face-recognition pages and of the plate
// import dialog.
class QWidget;
class TFormReglage;

QWidget* VueAcces(TFormReglage& fenetre);
QWidget* VueMesures(TFormReglage& fenetre);
QWidget* VueRecoFaces(TFormReglage& fenetre);
QWidget* VueImportPlaques(TFormReglage& fenetre);
