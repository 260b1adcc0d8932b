#pragma once
// TFormMesures ("SETUP" node of a measurement point) and TFormRecoFace ("SETUP" node of a
// face-recognition point): the same page, a label and its cameras, each on its own table.
#include "zozivezo/pages/points/form_point.h"

class RegistreFiches;

class TFormMesures final : public FichePointCameras {
public:
    explicit TFormMesures(QWidget* proprietaire);
    bool VerifieMesure() { return VerifiePoint(); }
};

class TFormRecoFace final : public FichePointCameras {
public:
    explicit TFormRecoFace(QWidget* proprietaire);
    bool VerifieRecoFace() { return VerifiePoint(); }
};

void EnregistrePagesMesuresRecoFace(RegistreFiches& hote);
