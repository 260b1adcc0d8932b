#pragma once
// TRP_Detail: the modal editor of one known plate (text, Wiegand number, at most 10 cameras),
// in add mode or in modify mode on the session's PlaqueCourante. "OK" writes the plate into
// plaques_v1.dat at once; "Emettre" sends the number to the cameras' Wiegand targets and says
// what it sent and where, or why not.
#include <QDialog>
#include <optional>

#include "plates/session_plaques.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TQJBouton;

class TRP_Detail final : public QDialog {
public:
    TRP_Detail(QWidget* parent, SessionPlaques& session);

    QLabel* Label1;
    QLineEdit* Plaque;
    QLabel* Label2;
    QLineEdit* Numero;
    TQJBouton* Boutonemettre;
    QGroupBox* GroupBox1;
    QListWidget* ListeCam;
    TQJBouton* BoutonAjout;
    TQJBouton* BoutonSuppr;
    TQJBouton* BoutonOK;
    TQJBouton* BoutonAnnuler;

    void BoutonOKClick();
    void BoutonAnnulerClick();
    void BoutonAjoutClick();
    void BoutonSupprClick();
    void BoutonemettreClick();

private:
    void construitControles();
    void FormCreate();
    void ProchainNumeroWiegand(const std::vector<ParametresPlaque>& plaques);
    void ProchainIdPlaque(const std::vector<ParametresPlaque>& plaques);
    // True when `Plaque`, without the blanks around it, holds a plate; an empty plate is refused
    // with a box, and the editor stays open on the edit.
    bool PlaqueSaisie();
    // The number typed in `Numero`; a text that is no number in range is refused with a box,
    // and the editor stays open on the edit.
    std::optional<uint32_t> NumeroSaisi();
    // The plate, the given number and the cameras of the controls into PlaqueCourante.
    void EcritPlaqueCourante(uint32_t numero);
    std::vector<int32_t> IdsCameras() const;

    SessionPlaques& session_;
};
