#pragma once
// TFormTelecommande, the page of one scheduled output ("TELECOMMANDE" node): a label, a weekly
// schedule and the list of device outputs driven during it, each stable or an impulse. The label
// goes through the frame's binding; the schedule and the 132 output rows are working copies of
// the page. Outputs are chosen through the output-command dialog. At load, rows naming no
// existing device are dropped and the rest packed from row 0, so that the rows shown and the
// rows stored match and an add never lands on a stored output.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/outputs/sorties_peripheriques.h"

class GrilleHebdo;
class RegistreFiches;
class TFormDlgCommande;

class TFormTelecommande final : public CadreFiche {
public:
    explicit TFormTelecommande(QWidget* proprietaire);

    static constexpr int MaxSorties = int(LignesSorties::Capacite);

    GrilleHebdo* PanelPlanning;
    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    TPanel* PanelSorties;
    TPanel* PanelPeriph;
    QTableWidget* GridPeriphs;
    TQJBouton* BtnPeriphAjt;
    TQJBouton* BtnPeriphSuppr;

    // The page's copy of the rows and the count of used rows.
    LignesSorties Sorties;
    int NbSorties = 0;

    bool VerifieDonnees();
    void RemplitGrilleSorties();
    void AfficheLigneSortie(int ligne);
    void BtnPeriphAjtClick();
    void GridPeriphsDblClickCell(int ligne, int colonne);
    void BtnPeriphSupprClick();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieDonnees(); }

private:
    void construitControles();
    // Runs the output-command dialog at `decalage` from the settings window's left edge; true
    // when an output was chosen (Etat().ResultatDlgCommande holds it).
    bool choisitSortie(int decalage, bool sansType);
    bool doublon(int sauf);
};

void EnregistrePageTelecommande(RegistreFiches& hote);
