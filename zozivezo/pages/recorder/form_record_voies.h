#pragma once
// TFormRecordVoies, the settings page of the recorder's channels ("RECORDER" / "VOIES"): one
// grid row per channel, a camera put on a channel through the camera picker, taken off with
// Delete, and switched on or off in the "Active" column. The page edits a working copy of the
// channel table; the record and the cameras' active bytes change only on save.
#include <QTableWidget>
#include <array>
#include <cstdint>

#include "zozivezo/pages/frame/cadre_fiche.h"

class RegistreFiches;

class TFormRecordVoies final : public CadreFiche {
public:
    explicit TFormRecordVoies(QWidget* proprietaire);

    static constexpr int NbVoiesTable = 120;
    static constexpr int ColonneActive = 2;
    static constexpr int ColonneId = 5;

    struct EntreeVoie {
        int32_t idCamera = 0;
        uint8_t active = 0;
    };
    std::array<EntreeVoie, NbVoiesTable> Voies{};

    QLabel* LabelListe;
    QLabel* LabelAide;
    QTableWidget* GridVoies;
    TQJBouton* ButtonAjouter; // "Modifier", hidden: the grid's double click reaches it

    void ButtonAjouterClick();
    void GridVoiesDblClick();
    // Delete frees the current channel; every key ends with the rebuild and the test.
    void GridVoiesKeyDown(int touche);
    // A press on a cell: toggles the "Active" cell of an assigned channel.
    void GridVoiesMouseDown(int ligne, int colonne);
    // Channel row of grid row `ligne` (0 = channel 1) from the working copy.
    void AfficheLigne(int ligne);

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    void RemplitGrille() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    void basculeActive(int ligne, int colonne);
    bool reconstruitCopie();
    void libereVoie(int ligne);
    int32_t nbLignes() const;
};

// Registers the page for the tree node "RECORDER" / "VOIES".
void EnregistrePageVoies(RegistreFiches& hote);
