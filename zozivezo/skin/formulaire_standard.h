#pragma once
// Building blocks of the standard dialogs: a title panel over an input panel over a button panel.
#include <QSize>
#include <QString>
#include <functional>

class QWidget;
class TPanel;
class TQJBouton;

// Stacks the three panels on the form, the input panel taking the spare height.
void EmpilePanneaux(QWidget* form, TPanel* titre, TPanel* saisie, TPanel* boutons);
// A button of the button panel with its name, size, caption and click handler.
TQJBouton* BoutonFormulaire(TPanel* panneau, const char* nom, QSize taille, const QString& legende,
                            std::function<void()> clic);
