#pragma once
// What the output-command and input-state dialogs share: a dialog frame with its title, the
// list of every device's outputs (or inputs), the chosen device's address and model, "Ok" and
// "Annuler"; the choice of an item; the placement at the caller's position kept on the desktop.
// The caller creates the dialog after filling its result block and runs it through ExecuteModal.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/qjv_bouton.h"
#include "zozivezo/skin/panneau.h"

class DlgChoixES : public QDialog {
public:
    // Wanted left and top edges in screen coordinates, written by the caller before the show.
    int32_t PositionGauche = 0;
    int32_t PositionHaut = 0;

    TPanel* PanelTitre;
    QLabel* LabelForm;
    TPanel* PanelFenetreSaisie;
    QLabel* LabelCde;
    QComboBox* LstPeriphs;
    QLabel* LabelAdresseIp;
    QLineEdit* EditAdresseIp;
    QLabel* LabelModele;
    QLineEdit* EditModele;
    TPanel* PanelBoutons;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonAnnuler;

    // The pair of the chosen item: 0 and 1 while none.
    int32_t IdCourant = 0;
    int32_t NumeroCourant = 1;

    const std::vector<std::string>& Items() const { return items_; }
    // Position of the item of (id, numero); 0 when there is none.
    int IndexListe(int32_t id, int32_t numero) const;
    void LstPeriphsChange();
    virtual void ButtonOkClick() = 0;
    virtual void ButtonAnnulerClick() = 0;

protected:
    // `titre`: the design caption; `entrees`: the list holds inputs (label 293) or outputs (101).
    DlgChoixES(QWidget* proprietaire, const char* nom, const char* titre, bool entrees);

    // Fills the list, the captions shared by both dialogs and the chosen pair from (id, numero):
    // the item of the pair or the first, the device's address and model, or nothing below 1.
    void RemplitListe(bool entrees);
    void AfficheChoixListe(int32_t id, int32_t numero);
    // The box of a failed check: message 39, two line ends and the missing lines.
    void BoiteSaisie(const std::string& lignes);
    // The dialog at (PositionGauche, PositionHaut), moved left to end at the desktop's right
    // edge, never left of 0.
    void PlaceSurBureau();
    // Keys a control passes to the dialog: Enter and Escape.
    void FiltreTouches(QWidget* controle);
    virtual void ToucheEntree() = 0;
    void ToucheEchap() { ButtonAnnulerClick(); }

    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    // The grid of the input panel: the list, the address and the model rows come first.
    class QGridLayout* Grille;

private:
    void afficheAppareil(int32_t id);

    std::vector<std::string> items_;
};
