#pragma once
// The icon dialogs of the plans page, each on an icon of the demo's first plan, as the page hands
// the icon's values to the dialog when the user opens it.
class QWidget;
class TFormReglage;

// The button dialog on the plan's second button (a preset call of the PTZ camera).
QWidget* VueBoutonPlan(TFormReglage& fenetre);
// The camera icon dialog on the plan's first camera.
QWidget* VueCameraPlan(TFormReglage& fenetre);
// The output-command dialog on the plan's output, the input-state dialog on its input.
QWidget* VueDlgCommande(TFormReglage& fenetre);
QWidget* VueDlgEtat(TFormReglage& fenetre);
