#pragma once
// The plate import dialog for the settings screenshots, made over the window and shown, ready to
// be pictured.
class QWidget;
class TFormReglage;

QWidget* VueImportPlaques(TFormReglage& fenetre);
