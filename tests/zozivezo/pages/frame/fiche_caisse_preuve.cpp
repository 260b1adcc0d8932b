/*
 * Ties four controls to the fields of a cash register. The controls are created first because
 * adapte() takes their pointers, then Source names the table with its search and sort, and
 * Liaisons pairs each field with its control. FormCreate runs last, once source and bindings are
 * in place. EcritPage writes nothing of its own and throws only when echoueEcriture is set.
 */
#include "fiche_caisse_preuve.h"

#include <QVBoxLayout>
#include <stdexcept>

#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"

using namespace zr8;

FicheCaissePreuve::FicheCaissePreuve(QWidget* proprietaire, ClasseFiche classe) : CadreFiche(classe, proprietaire)
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* colonne = new QVBoxLayout(contenu);
    EditLibelle = new QLineEdit(contenu);
    SpinCode = new QSpinBox(contenu);
    // QSpinBox runs from 0 to 99 by default and clamps what it is given, so a code of 554 would
    // turn into 99.
    SpinCode->setRange(-100000, 100000);
    ComboModele = new QComboBox(contenu);
    ComboModele->addItems({"POS", "OMC", "POS 2"});
    CheckOuverture = new QCheckBox("Ouverture automatique", contenu);
    for (QWidget* w : std::initializer_list<QWidget*>{EditLibelle, SpinCode, ComboModele, CheckOuverture})
        colonne->addWidget(w);
    PlaceContenu(contenu);
    LabelForm->setText("Caisse enregistreuse");

    Source = SourceDe(Tables().ParametresCaisses, ChercheCaisse, TrieCaisses);
    Liaisons.ajoute({{champLie(ParametresCaisse::ChampLibelle)}, adapte(EditLibelle)});
    LiaisonControle code{{champLie(ParametresCaisse::ChampCodeCaisse)}, adapte(SpinCode)};
    code.libelle = true;
    Liaisons.ajoute(code);
    Liaisons.ajoute({{champLie(ParametresCaisse::ChampModele)}, adapte(ComboModele)});
    Liaisons.ajoute({{champLie(ParametresCaisse::ChampOuvertureAuto)}, adapte(CheckOuverture)});
    Liaisons.surChangement([this] { ++changements; });
    FormCreate();
}

void FicheCaissePreuve::EcritPage(uint8_t*)
{
    if (echoueEcriture)
        throw std::runtime_error("write refused by the test");
}
