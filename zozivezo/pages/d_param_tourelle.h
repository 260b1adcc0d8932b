#pragma once
// TDParamTourelle ("Paramétrage de la tourelle"): the modal dialog that edits the connection of
// a camera's turret (address, HTTP port, login, password) held in a block its caller fills
// before and reads after. Ok writes the edited values back with the validated byte set;
// Annuler and the window's own close leave the block as it was, validated 0.
#include <QDialog>
#include <cstdint>
#include <string>

class QLineEdit;
class QSpinBox;
class TQJBouton;

struct ParametresTourelleCamera {
    std::string Adresse; // at most 40 characters
    int32_t Port = 0;
    std::string Login;      // at most 20 characters
    std::string MotDePasse; // at most 20 characters
    uint8_t Modifie = 0;    // the dialog's Ok was pressed
};

class TDParamTourelle final : public QDialog {
public:
    TDParamTourelle(QWidget* proprietaire, ParametresTourelleCamera& parametres);

    QLineEdit* EditAdresseIp;
    QSpinBox* SpinHttpPort;
    QLineEdit* EditUser;
    QLineEdit* EditMdp;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonCancel;

    void ButtonOkClick();
    void ButtonCancelClick();

private:
    void FormCreate();

    ParametresTourelleCamera& parametres_;
};
