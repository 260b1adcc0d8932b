#pragma once
// The shots of the plans page and of its two icon dialogs.
class QWidget;
class TFormReglage;

// The demo's first plan with an ffmpeg picture, two cameras, a command, a state and two buttons.
QWidget* VuePlan(TFormReglage& fenetre);
// The button dialog on a preset call of the first PTZ camera, and the camera icon dialog.
QWidget* VueBoutonPlan(TFormReglage& fenetre);
QWidget* VueCameraPlan(TFormReglage& fenetre);
