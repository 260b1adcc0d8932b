#pragma once
// TFormListeFic: the file picker. The caller sets its place (PositionGauche, PositionHaut),
// Repertoire and the ";"-separated Masques, fills it (RemplitListe) and runs it modally; the
// chosen file name, without folder and trimmed, is then in ChoixFichier, empty when none (a
// play by the right button never becomes the result). The sound template "system.wav" is never
// listed. F5 and BtnRefresh reload the list; a right click plays the item with the outside
// sound recorder, in Repertoire; "Ajouter" (when shown) creates a sound message over the
// picker, which stays open and lists it.
#include <cstddef>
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
    TQJBouton* BtnRefresh;

    void MontreBoutonAjout(bool montre);
    // The entries of Repertoire matching each mask in turn (see ListeFichiersMasques); always true.
    bool RemplitListe();
    void ChoixCourant();
    // ChoixFichier when the record field it goes to (`longueurMax` characters) holds it whole;
    // otherwise a box naming the limit, and empty: a name is never cut.
    std::string ChoixAdmis(std::size_t longueurMax) const;

    void ButtonOkClick() override;
    void BtnRefreshClick() { RemplitListe(); }
    void BtnAjoutClick();
    // Right button on the list: the item at `point` (list coordinates) is played.
    void JoueLigne(QPoint point);
    void PrendSelection(ListeLignes& liste) override;
    void PanelBoutonsResize() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void placeBoutons();
};

// The sound-message picker as the pages run it: owned by `page`, at the settings window's top
// + 140 and left + 600, with "Ajouter", on the sound messages folder and its "*.wav" files;
// the chosen file name, empty when none or longer than `longueurMax` (refused with a box).
std::string ChoisitMessageSon(QWidget* page, std::size_t longueurMax);
