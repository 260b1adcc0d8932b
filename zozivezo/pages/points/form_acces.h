#pragma once
// TFormAcces, the access-control page ("SETUP" node of an access control): the control's code,
// from which the page makes its label ("porte <code>") when the user changes it, and its cameras.
#include <QSpinBox>
#include <QTimer>

#include "zozivezo/pages/points/form_point.h"

class RegistreFiches;

class TFormAcces final : public FichePointCameras {
public:
    explicit TFormAcces(QWidget* proprietaire);

    QLabel* LabelNumero;
    QSpinBox* SpinNumero;
    QTimer* TimerCode;

    bool VerifieAcces() { return VerifiePoint(); }
    // A code the user changes remakes the label; a load shows the stored label as it is.
    void SpinNumeroChange();
    // The label made from the code shown, then the modification test.
    void TimerCodeTimer();

protected:
    std::optional<int32_t> CodeSaisi() const override { return SpinNumero->value(); }
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

void EnregistrePageAcces(RegistreFiches& hote);
