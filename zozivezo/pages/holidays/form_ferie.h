#pragma once
// TFormFerie, the holidays page ("FERIE"): the 20 holidays of the site, each a day and a month
// chosen in two lists, in two columns of ten. The page has no record id: it edits the whole
// holiday table, whose 20 records are bound to the lists through the frame's binding.
#include <QComboBox>
#include <QLabel>
#include <array>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "libs/store/tables/tables_parametres.h"

class RegistreFiches;

class TFormFerie final : public CadreFiche {
public:
    explicit TFormFerie(QWidget* proprietaire);

    QLabel* LabelFeries;
    // Holiday n is at index n - 1.
    std::array<QLabel*, NbFeries> LabelFerie{};
    std::array<QComboBox*, NbFeries> ComboBoxJour{};
    std::array<QComboBox*, NbFeries> ComboBoxMois{};

    // The page check: one line per date that no year holds, in one box; false when any.
    bool VerifieFeries();

protected:
    bool VerifieSaisie() override { return VerifieFeries(); }

private:
    void construitControles();
    void remplitListes();
    void lieChamps();
};

// Registers the page for the tree node "FERIE".
void EnregistrePageFerie(RegistreFiches& hote);
