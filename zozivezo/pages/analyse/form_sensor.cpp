/*
 * Edits a camera's motion detection settings by copying them by hand: ChargePage fills the
 * controls, PageModifiee compares them with the record and EcritPage writes them back. Slider
 * values go to the live preview at each change. TimerInit gathers quick changes and, 100 ms after
 * the last one, applies the simplified detection mode; while that mode is ticked, another timer
 * polls the preview's grid and lights a detection label. The handlers also react to changes made
 * by code, so the order of the steps in ChargePage matters.
 */
#include "zozivezo/pages/analyse/form_sensor.h"

#include <QMouseEvent>

#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"
#include "zozivezo/pages/analyse/regions_sensor.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

const ParametresCamera& cameraDe(const uint8_t* enregistrement)
{
    return *reinterpret_cast<const ParametresCamera*>(enregistrement);
}

bool coche(const QAbstractButton* b) { return b->isChecked(); }

bool estH264(const ParametresCamera& c) { return c.Compression() == 2; }

// The simplified detection box shows the stored flag of an H.264 camera, and is off for others.
bool simplifieeAffichee(const ParametresCamera& c) { return estH264(c) && c.DetectionSimplifiee() != 0; }

// Regions of up to 10 vertices; a right click adds none.
constexpr FormeTrace RegionsMouvement{10, false, nullptr};

} // namespace

TFormSensor::TFormSensor(QWidget* proprietaire)
    : FicheTraceRegions(ClasseFiche::TFormSensor, proprietaire, RegionsMouvement)
{
    setWindowTitle("Sensor");
    LabelForm->setText("Sensor");
    construitControles();
    construitTimers();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    FormCreate();
    for (TPanel* p : {PanelRegions, PanelGlobalOuRegion, PanelPotars})
        p->SetColor(PanelFenetreSaisie->Color());
    InitialiseTrace();
    relieControles();
}

// A negative IndexDonnees means no record, hence the null result that the caller tests. Otherwise
// the pointer leads into the live table, not to a copy.
const ParametresCamera* TFormSensor::camera() const
{
    if (IndexDonnees < 0)
        return nullptr;
    return &Tables().ParametresCameras[std::size_t(IndexDonnees)];
}

bool TFormSensor::AfficheDonnees()
{
    const bool charge = CadreFiche::AfficheDonnees();
    PousseParametresApercu();
    AfficheRenvois();
    VerifieModifications();
    return charge;
}

void TFormSensor::ChargePage(const uint8_t* enregistrement)
{
    const ParametresCamera& c = cameraDe(enregistrement);
    cbDetection->setChecked(c.DetectionMouvementActive() != 0);
    // Must come before the sliders: a change of this box runs cbDetectionSimplifieeClick, which
    // sets them to 70 or 50 and to 30. The other way round, a record holding 42 and 15 could show
    // 70 and 30.
    cbDetectionSimplifiee->setChecked(simplifieeAffichee(c));
    cbDetectionSimplifiee->setVisible(estH264(c));
    (c.DetectionHorsRegions() != 0 ? rbExclusion : rbInclusion)->setChecked(true);
    PotarSensibilite->SetPosition(c.SensibiliteMouvement());
    PotarSeuil->SetPosition(c.SeuilMouvement());
    EditSensibilite->setText(QString::number(PositionEntiere(PotarSensibilite->Position())));
    EditSeuil->setText(QString::number(PositionEntiere(PotarSeuil->Position())));
    for (std::size_t k = 0; k < cbRegion.size(); ++k)
        cbRegion[k]->setChecked(c.RegionsActives(k) != 0);
    LabelVoieNom->setText(versQString(c.Libelle()));
    PanelImageReference->setVisible(!coche(cbDetectionSimplifiee));
    const bool parRegions = c.DetectionParRegion() != 0;
    (parRegions ? rbParRegions : rbGlobale)->setChecked(true);
    PanelRegions->setVisible(parRegions);
    // Regions come last because checking rbGlobale runs rbGlobaleClick, which erases them. That
    // handler does not run when the button was already checked, so the global case clears them
    // itself.
    if (parRegions) {
        ChargeRegions(*this, c);
    } else {
        NbPointsRegions.fill(0);
        EffaceRegions();
    }
}

// Stored flags are reduced to zero or non-zero before they are compared, so a flag of 5 equals a
// ticked box.
bool TFormSensor::PageModifiee(const uint8_t* enregistrement) const
{
    const ParametresCamera& c = cameraDe(enregistrement);
    bool modifiee = coche(cbDetection) != (c.DetectionMouvementActive() != 0) ||
                    // A flag left from when the camera was H.264 differs from the hidden box: the
                    // page shows itself modified, and its save clears the flag.
                    coche(cbDetectionSimplifiee) != (c.DetectionSimplifiee() != 0) ||
                    PositionEntiere(PotarSensibilite->Position()) != c.SensibiliteMouvement() ||
                    PositionEntiere(PotarSeuil->Position()) != c.SeuilMouvement() ||
                    coche(rbExclusion) != (c.DetectionHorsRegions() != 0) ||
                    coche(rbParRegions) != (c.DetectionParRegion() != 0);
    for (std::size_t k = 0; k < cbRegion.size(); ++k)
        modifiee = modifiee || coche(cbRegion[k]) != (c.RegionsActives(k) != 0);
    return modifiee || RegionsModifiees(*this, c);
}

void TFormSensor::EcritPage(uint8_t* enregistrement)
{
    auto& c = *reinterpret_cast<ParametresCamera*>(enregistrement);
    c.FixeDetectionMouvementActive(coche(cbDetection));
    c.FixeSensibiliteMouvement(PositionEntiere(PotarSensibilite->Position()));
    c.FixeSeuilMouvement(PositionEntiere(PotarSeuil->Position()));
    c.FixeDetectionHorsRegions(coche(rbExclusion));
    c.FixeDetectionParRegion(coche(rbParRegions));
    for (std::size_t k = 0; k < cbRegion.size(); ++k)
        c.FixeRegionsActives(k, coche(cbRegion[k]));
    // Only an H.264 camera has the simplified detection: any other is saved without it.
    c.FixeDetectionSimplifiee(estH264(c) && coche(cbDetectionSimplifiee));
    EcritRegions(*this, coche(rbParRegions), c);
}

void TFormSensor::PousseParametresApercu()
{
    EditSensibilite->setText(QString::number(PositionEntiere(PotarSensibilite->Position())));
    EditSeuil->setText(QString::number(PositionEntiere(PotarSeuil->Position())));
    if (!PanelFenetreSaisie->isEnabled())
        return;
    ValeursPoussees v;
    // The preview gets the sensitivity through SensibiliteEnvoyee, while the edit box and the
    // record have the plain whole position.
    v.SensibiliteMouvement = SensibiliteEnvoyee(PotarSensibilite->Position());
    v.SeuilMouvement = PositionEntiere(PotarSeuil->Position());
    PousseReglagesApercu(PageAnalyse::Mouvement, v);
}

// Can run many times: each label's current text is fed back to AjouteRenvoi, with whether the mark
// applies. Without a record the camera counts as not steerable.
void TFormSensor::AfficheRenvois()
{
    const ParametresCamera* c = camera();
    const bool ptz = c && c->Pilotable() != 0;
    for (QLabel* l : {LabelSensibilite, LabelSeuil})
        l->setText(versQString(AjouteRenvoi(depuisQString(l->text()), ptz)));
    LabelAsterisquePtz->setVisible(ptz);
    LabelAsterisqueRegions->setVisible(coche(rbParRegions));
}

void TFormSensor::PotarChange()
{
    // Calling start on a running timer begins its 100 ms again: moves at 0, 60 and 120 ms lead to
    // one TimerInitTimer at 220 ms. The push below does not wait.
    TimerInit->start();
    PousseParametresApercu();
    VerifieModifications();
}

void TFormSensor::cbDetectionClick()
{
    PousseParametresApercu();
    VerifieModifications();
}

void TFormSensor::cbDetectionSimplifieeClick()
{
    TimerInit->start();
    const bool simplifiee = coche(cbDetectionSimplifiee);
    if (simplifiee)
        TimerDetectionSimplifiee->start();
    else
        TimerDetectionSimplifiee->stop();
    // Each mode has its own starting sensitivity, 70 or 50, with the same threshold of 30; the
    // earlier slider values are lost.
    PotarSensibilite->SetPosition(simplifiee ? 70 : 50);
    PotarSeuil->SetPosition(30);
    // Leaving the simplified mode goes back to whole-picture detection; if regions were in use,
    // rbGlobaleClick erases them.
    if (!simplifiee)
        rbGlobale->setChecked(true);
    PanelRegions->setVisible(!simplifiee);
}

void TFormSensor::TimerInitTimer()
{
    // A QTimer repeats by default, so it is stopped to run once per request. The box and sliders
    // are read now, not when the timer was started, so the last choice wins.
    TimerInit->stop();
    const bool simplifiee = coche(cbDetectionSimplifiee);
    PanelImageReference->setVisible(!simplifiee);
    FixeDetectionSimplifiee(simplifiee, PotarSensibilite->Position(), PotarSeuil->Position());
    PousseParametresApercu();
    VerifieModifications();
}

void TFormSensor::TimerDetectionSimplifieeTimer()
{
    const std::optional<std::array<uint8_t, 256>> grille = GrilleDetectionApercu();
    if (!grille || !Cellules->Affiche(*grille))
        return;
    LabelDetection->show();
    // Restarted at each detection, so the label goes out one second after the last one instead of
    // one second after the first.
    TimerDetection->start(1000);
}

void TFormSensor::TimerDetectionTimer()
{
    TimerDetection->stop();
    LabelDetection->hide();
}

bool TFormSensor::event(QEvent* evenement)
{
    // Qt tells the children of a window of its activation by ActivationChange.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    return CadreFiche::event(evenement);
}

void TFormSensor::showEvent(QShowEvent* evenement)
{
    CadreFiche::showEvent(evenement);
    // Spontaneous shows come from the window system, such as a restored window, and are left out.
    // A show and an activation close together just restart TimerInit, which gives one run.
    if (!evenement->spontaneous())
        FormActivate();
}

void EnregistrePageSensor(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormSensor, [](QWidget* proprietaire) { return new TFormSensor(proprietaire); });
}
