#pragma once
// TD_LibellesES: the names of the inputs and outputs of one device, a grid of 136 numbered
// rows loaded from the device's labels file (named after LibellePeripheriqueES of the program
// state) and written back on "Ok". Cell(column, row) as the grid shows it: row 0 holds the
// headers, column 0 the numbers.
#include <QDialog>
#include <QTableWidget>
#include <string>

#include "controls/qjv_bouton.h"

class TD_LibellesES final : public QDialog {
public:
    explicit TD_LibellesES(QWidget* proprietaire);

    QTableWidget* Grille;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonCancel;

    QString Cellule(int colonne, int ligne) const;
    void FixeCellule(int colonne, int ligne, const QString& texte);

    void ButtonOkClick();
    void ButtonCancelClick() { reject(); }

private:
    void FormCreate();
};

// What the device page's labels button runs: LibellePeripheriqueES takes `libelle`, then the
// dialog is run modally over `page`.
void OuvreLibellesES(QWidget* page, const std::string& libelle);
