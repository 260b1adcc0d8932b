// The motion page's tracing hint and its mode switches: detection over the whole picture or per
// region, inside or outside the regions.
#include "zozivezo/pages/analyse/form_sensor.h"

void TFormSensor::AfficheModeTrace()
{
    LabelTraceZones->setVisible(TraceEnCours != 0);
    ImageModeTrace->setVisible(TraceEnCours != 0);
}

void TFormSensor::rbGlobaleClick()
{
    if (rbGlobale->isChecked())
        EffaceRegions();
    VerifieModifications();
    PanelRegions->setVisible(rbParRegions->isChecked());
}

void TFormSensor::rbParRegionsClick()
{
    VerifieModifications();
    PanelRegions->setVisible(rbParRegions->isChecked());
    Image->setEnabled(rbParRegions->isChecked());
    AfficheRenvois();
}

void TFormSensor::rbInclusionExclusionClick(QRadioButton*) { VerifieModifications(); }
