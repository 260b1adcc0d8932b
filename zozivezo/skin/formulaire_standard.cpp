/*
 * Gives the standard dialogs their common column of three panels and their buttons, which are
 * created as children of the button panel.
 */
#include "zozivezo/skin/formulaire_standard.h"

#include <QVBoxLayout>

#include "controls/qjv_bouton.h"
#include "zozivezo/skin/panneau.h"

void EmpilePanneaux(QWidget* form, TPanel* titre, TPanel* saisie, TPanel* boutons)
{
    auto* colonne = new QVBoxLayout(form);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(titre);
    colonne->addWidget(saisie, 1);
    colonne->addWidget(boutons);
}

TQJBouton* BoutonFormulaire(TPanel* panneau, const char* nom, QSize taille, const QString& legende,
                            std::function<void()> clic)
{
    auto* b = new TQJBouton(panneau);
    b->setObjectName(nom);
    b->resize(taille);
    b->SetCaption(legende);
    // The sender is dropped. Whatever `clic` captures must live as long as the button; the dialogs
    // capture themselves and own the button.
    b->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
    return b;
}
