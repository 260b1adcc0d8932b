#pragma once
// TDParamIpCamera ("Paramétrage ip d'une caméra"): shows the network identity of a discovered
// camera from Etat().ParametresIpCamera and lets the user type its new IP address. "Valider"
// writes label, address, mask and gateway (at most 20 characters) and the port back with the
// validated byte set; "Annuler" and the close box leave the byte at 0.
#include <QDialog>

class QLineEdit;
class TQJBouton;

class TDParamIpCamera final : public QDialog {
public:
    explicit TDParamIpCamera(QWidget* owner);

    QLineEdit* EditMac = nullptr;
    QLineEdit* EditLibelle = nullptr;
    QLineEdit* EditIP = nullptr;
    QLineEdit* EditMasque = nullptr;
    QLineEdit* EditPasserelle = nullptr;
    QLineEdit* EditPort = nullptr;
    TQJBouton* BoutonFermer = nullptr; // "Annuler"
    TQJBouton* BoutonOK = nullptr;     // "Valider"

    void BoutonOKClick();
    void BoutonFermerClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void construit();
    void FormCreate();
};

// The dialog for the block Etat().ParametresIpCamera as its caller filled it, run through the
// modal runner; true when the user validated.
bool DemandeParametresIpCamera(QWidget* proprietaire);
