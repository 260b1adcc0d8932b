#pragma once
// TFormListeFic: the file picker. The caller sets its place (PositionGauche, PositionHaut),
// Repertoire and the ";"-separated Masques, fills it (RemplitListe) and runs it modally; the
// chosen file name, without folder and trimmed, is then in ChoixFichier, empty when none.
// The sound template "system.wav" is never listed.
#include <filesystem>
#include <string>

#include "zozivezo/pages/form_liste_base.h"

class TFormListeFic final : public FormListeBase {
public:
    explicit TFormListeFic(QWidget* proprietaire);

    std::filesystem::path Repertoire;
    std::string Masques;
    std::string ChoixFichier;

    QLabel* LabelListe;
    ListeLignes* ListBoxFic;
    TQJBouton* BtnAjout;

    void MontreBoutonAjout(bool montre);
    // The entries of Repertoire matching each mask in turn (an empty first mask is "*.wav";
    // an empty later field ends the listing); always true.
    bool RemplitListe();

    void ButtonOkClick() override;
    void PrendSelection(ListeLignes& liste) override;
    void PanelBoutonsResize() override;

protected:
    void FormShow() override;

private:
    void placeBoutons();
};
