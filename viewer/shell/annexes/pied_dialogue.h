#pragma once
// The end of the viewer's small choice dialogs: OK and cancel side by side under the dialog's
// column in the look's button style, the look's colours, the dialog's size, centred on the main
// window.
#include <QSize>

class QVBoxLayout;
class QWidget;
class TQJBouton;

void FinitDialogueChoix(QWidget& dialogue, QVBoxLayout& colonne, TQJBouton* ok, TQJBouton* annuler, QSize taille);
