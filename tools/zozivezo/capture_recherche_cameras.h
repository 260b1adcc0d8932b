#pragma once
// The shot of the camera discovery dialog in full mode, with the stand-in cameras of
// "zr8_repondeurs_cameras" answering on loopback.
class QWidget;
class TFormReglage;

QWidget* VueRechercheCameras(TFormReglage& fenetre);
