#pragma once
// The multi-recorder download dialog of multi-site mode: the site rows (or a general server
// that gives them), the link kind, and the download itself (telechargement_multi.h).
#include <QDialog>
#include <vector>

#include "viewer/shell/telechargement/telechargement_multi.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TQJBouton;

class TDTelechargementMulti : public QDialog {
public:
    explicit TDTelechargementMulti(QWidget* parent = nullptr);
    ~TDTelechargementMulti() override;

    // One site row: a name, an address and a port, each with its label.
    struct LigneControles {
        QLabel* libelle;
        QLineEdit* nom;
        QLabel* labelAdresse;
        QLineEdit* adresse;
        QLabel* labelPort;
        QLineEdit* port;
    };

    QCheckBox* cgServeurGeneral;
    QWidget* GroupeServeurGeneral;
    QLineEdit *EditAdresseIpServeur, *EditPortServeur;
    QWidget* GroupeMulti;
    QLineEdit* NbEnreg;
    QScrollArea* Box;
    QRadioButton *FlagLocal, *FlagAdsl;
    QCheckBox* FlagRecupImages;
    QProgressBar* Jauge;
    TQJBouton *QJBouton1, *QJBouton2;
    QPushButton* Button1;
    int DelaiFermetureMs = 250;

    const std::vector<LigneControles>& Lignes() const { return lignes_; }

    void FormCreate();
    void NbEnregChange();
    void cgServeurGeneralClick();
    void Button1Click();
    void QJBouton1Click();
    void QJBouton2Click();

private:
    void LibereLignes();
    void AjouteLigne(int i);
    std::vector<LigneSite> LignesSaisies() const;
    void MontreLignes(const std::vector<LigneSite>& lignes);

    QWidget* contenuBox_;
    std::vector<LigneControles> lignes_;
};
