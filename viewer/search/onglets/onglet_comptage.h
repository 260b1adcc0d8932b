#pragma once
// The people-counting tab "PageComptage": one camera's counts over a period, drawn by minute,
// hour or day, with a total per day and a grand total.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineSeries;
class QListWidget;
class QRadioButton;
class TQJBouton;
class VueCourbes;

class OngletComptage : public QWidget {
public:
    explicit OngletComptage(QWidget* parent = nullptr);

    void RemplitCameras(const std::vector<std::string>& libelles);
    void BoutonOKComptageClick();

    QComboBox* ListeCameraComptage;
    QDateEdit *DateDebComptage, *DateFinComptage;
    QRadioButton *FlagComptageMinute, *FlagComptageHeure, *FlagComptageJour;
    VueCourbes* CourbesComptage;
    QLineSeries* LineSeries1;
    QListWidget* ListeComptage;
    TQJBouton* BoutonOKComptage;
    QLabel* LabelTechComptage;
};
