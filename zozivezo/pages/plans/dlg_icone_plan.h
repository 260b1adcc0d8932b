#pragma once
// What the plans page's button and camera dialogs share: the skinned frame with "Ok" and
// "Annuler", the picture field with its preview and its choice into the buttons folder under a
// name that fits the record, the check's box, and the placement at the page's position kept on
// the desktop. Each dialog adds its lists, its check and its results.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "controls/qjv_bouton.h"
#include "zozivezo/skin/panneau.h"

class QGridLayout;

class DlgIconePlan : public QDialog {
public:
    // Wanted left and top edges in screen coordinates, written by the page before the show.
    int PositionGauche = 0;
    int PositionHaut = 0;

    TPanel* PanelTitre;
    QLabel* LabelForm;
    TPanel* PanelFenetreSaisie;
    TPanel* PanelBoutons;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonAnnuler;
    QLabel* LabelImage;
    QLineEdit* EditCheminIcone;
    QPushButton* BtnSelRep;
    QLabel* ImageBouton; // 250 x 250 preview

    // The open-file dialog: (dialog, start folder, filter) -> chosen file, empty when none.
    std::function<QString(QWidget*, const QString&, const QString&)> ChoixFichier;

    void BtnSelRepClick();
    void ButtonOkClick();
    void ButtonAnnulerClick();

protected:
    // longueurMax: characters the record keeps of the picture name (20 or 19).
    DlgIconePlan(QWidget* proprietaire, QSize taille, std::size_t longueurMax);
    // Skin, fonts and captions; run by the dialog once its lists exist.
    void FormCreate();

    QGridLayout* Champs; // the dialog's fields, the picture field on the last rows
    void AjouteChampImage(int ligne);
    // The picture of the buttons folder named in the exchange values, shown with its name.
    void MontreImage(const std::string& nom);
    // The missing items of the dialog's lists, each followed by "\r\n".
    virtual std::string Manquants() const = 0;
    virtual void EcritResultats() = 0;
    virtual void Annule() = 0;
    std::string NomImage() const; // the picture field, cut to the record's length

    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    std::size_t longueurMax_;
};
