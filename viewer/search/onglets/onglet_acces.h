#pragma once
// The access-control tab "PageAXC": one to sixteen access controls, a period of days, optional
// person and status filters; each accepted event is one fixed-column result line, and a double
// click plays the control's camera in the four-pane playback at the event's second less two,
// with the pane's access-control window.
#include <QWidget>
#include <functional>
#include <string>

#include "viewer/search/onglets/onglet_resultats.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class TQJBouton;

class OngletAcces : public QWidget, public OngletResultats {
public:
    explicit OngletAcces(QWidget* parent = nullptr);

    // Every site's access-control labels, read at the dialog's creation.
    void ChargeListeAXC();

    void BoutonOKAClick();
    void ListeResADblClick();
    void AfficheResultatMagneto() override;
    QListWidget* ListeResultats() const override { return ListeResA; }
    int& IndexResultat() override { return IndexResultatA; }
    // "Recherche" and the filters in use, read when printing.
    std::string TitreImpression() const;

    QCheckBox *FlagFiltrePersonne, *FlagFiltreStatus;
    QLineEdit* FiltrePersonne;
    QComboBox* FiltreStatus;
    QListWidget* ListeAXC;
    QDateEdit *DateDebA, *DateFinA;
    QListWidget* ListeResA;
    TQJBouton *BoutonOKA, *BoutonImpSelA, *BoutonImpToutA;
    QLabel* LabelRechercheA;
    int IndexResultatA = -1;

    // Set by the dialog: hides it after a double click.
    std::function<void()> CacheDialogue;

private:
    void Construit();
    void Connecte();
};
