#pragma once
// The shot of the camera discovery dialog during a bulk configuration run against recording
// cameras on loopback: progress text, gauge and the configured lines ticked.
class QWidget;
class TFormReglage;

QWidget* VueReglageCameras(TFormReglage& fenetre);
