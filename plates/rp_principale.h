#pragma once
// TRP_Principale: the main window of the plates editor. It lists the plates of plaques_v1.dat
// sorted by text, deletes them, exports them to plaques.txt and opens the plate editor to add
// or modify one; the list is read again from the file after every change.
#include <QWidget>
#include <vector>

#include "plates/session_plaques.h"

class QLabel;
class QListWidget;
class TQJBouton;

class TRP_Principale final : public QWidget {
public:
    explicit TRP_Principale(SessionPlaques& session);

    QListWidget* Liste;
    QWidget* Panel1;
    TQJBouton* BoutonAjout;
    TQJBouton* BoutonModif;
    TQJBouton* BoutonSuppr;
    TQJBouton* BoutonExport;
    QLabel* LabelInfo;
    TQJBouton* BoutonFermer;

    void ChargeListePlaques();
    void BoutonAjoutClick();
    void ModifiePlaqueSelectionnee();
    void BoutonSupprClick();
    void BoutonExportClick();
    void BoutonFermerClick() { close(); }

    // The list line of each row of Liste.
    const std::vector<LignePlaque>& Lignes() const { return lignes_; }

private:
    void construitControles();
    // The line of the selected row; nothing selected: none.
    const LignePlaque* LigneSelectionnee() const;
    void OuvreDetail();

    SessionPlaques& session_;
    std::vector<LignePlaque> lignes_;
};
