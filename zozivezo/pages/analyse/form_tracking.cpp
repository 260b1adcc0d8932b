/*
 * Edits a camera's tracking settings: on or off, zoom, duration, and the motion sensitivity and
 * threshold. Liaisons ties these controls to their record fields, so the page loads little more
 * than the camera's name by hand. A change refreshes the edit boxes and pushes the slider values
 * to the live preview in tracking mode, ahead of the frame's check for modifications.
 * AfficheDonnees pushes and checks in the same order once the record is shown.
 */
#include "zozivezo/pages/analyse/form_tracking.h"

#include <tuple>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"
#include "zozivezo/pages/analyse/regions_sensor.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using C = ParametresCamera;

QLabel* libelleTracking(QWidget* parent, const char* nom, const QString& texte, QRect geometrie)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(geometrie);
    return l;
}

QLabel* imageTracking(QWidget* parent, const char* nom, QRect geometrie)
{
    QLabel* l = libelleTracking(parent, nom, {}, geometrie);
    l->setScaledContents(true);
    l->setStyleSheet("background: black");
    return l;
}

} // namespace

// The controls are built before construitLiaisons, which takes their pointers and sets a callback
// that reads all the sliders.
TFormTracking::TFormTracking(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormTracking, proprietaire)
{
    setWindowTitle("Tracking");
    LabelForm->setText("Tracking");
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    construitLiaisons();
    FormCreate();
    for (TPanel* p : {PanelPotars, PanelAsterisque})
        p->SetColor(PanelFenetreSaisie->Color());
    // The zoom row was built with an upper end of 100; this narrows it to 20. The duration keeps
    // the upper end of 60 it was built with.
    PotarZoom->SetMin(1);
    PotarZoom->SetMax(20);
    PotarDuree->SetMin(1);
    PotarDuree->SetMax(60);
}

void TFormTracking::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    contenu->setObjectName("PanelContenu");
    contenu->setMinimumSize(720, 560); // the preview "Image" ends at 556
    LabelVoieNom = libelleTracking(contenu, "LabelVoieNom", "nom de la voie", {10, 10, 350, 20});
    cbTracking = new QCheckBox("Actif", contenu);
    cbTracking->setObjectName("cbTracking");
    cbTracking->setGeometry(10, 38, 200, 22);
    PanelPotars = new TPanel(contenu);
    PanelPotars->setObjectName("PanelPotars");
    PanelPotars->setGeometry(10, 70, 380, 150);
    // Each row adds to curseurs_, which PousseParametresApercu walks to refresh the edit boxes; a
    // slider left out of it would not have its text refreshed there. The tuple copies the
    // pointers, so they outlast a reallocation of the vector.
    const auto ligne = [this](const char* nom, const char* nomLibelle, const char* texte, int y, int max) {
        QLabel* l = libelleTracking(PanelPotars, nomLibelle, versQString(ansi(texte)), {0, y + 4, 100, 20});
        curseurs_.push_back(CreeCurseurAnalyse(PanelPotars, nom, 100, y, 1, max));
        return std::tuple{l, curseurs_.back().curseur, curseurs_.back().edit};
    };
    // Rows start 36 apart, at 0, 36, 72 and 108, which leaves 42 of the panel's 150 for the last
    // one.
    std::tie(LabelZoom, PotarZoom, EditZoom) = ligne("Zoom", "LabelZoom", "Zoom", 0, 100);
    std::tie(LabelDuree, PotarDuree, EditDuree) = ligne("Duree", "LabelDuree", "Durée", 36, 60);
    Label3 = libelleTracking(PanelPotars, "Label3", "sec", {350, 40, 30, 20});
    std::tie(LabelSensibilite, PotarSensibilite, EditSensibilite) =
        ligne("Sensibilite", "LabelSensibilite", "Sensibilité (*)", 72, 100);
    std::tie(LabelSeuil, PotarSeuil, EditSeuil) = ligne("Seuil", "LabelSeuil", "Seuil (*)", 108, 100);
    PanelAsterisque = new TPanel(contenu);
    PanelAsterisque->setObjectName("PanelAsterisque");
    PanelAsterisque->setGeometry(10, 230, 380, 40);
    LabelAsterisque =
        libelleTracking(PanelAsterisque, "LabelAsterisque",
                versQString(ansi("(*) REM: Ces valeurs sont aussi utilisées par la fonction Video Sensor")),
                {0, 0, 380, 40});
    LabelAsterisque->setWordWrap(true);
    ImageFeedback = imageTracking(contenu, "ImageFeedback", {400, 65, 317, 241});
    Image = imageTracking(contenu, "Image", {400, 315, 317, 241});
    PlaceContenu(contenu);
}

void TFormTracking::construitLiaisons()
{
    Liaisons.ajoute({{champLie(C::ChampSuiviActif)}, adapte(cbTracking)});
    Liaisons.ajoute({{champLie(C::ChampZoomSuivi)}, adapte(PotarZoom)});
    Liaisons.ajoute({{champLie(C::ChampDureeSuivi)}, adapte(PotarDuree)});
    // This field and the next are the camera's motion detection settings, shared with the motion
    // page: saving here changes what that page shows.
    Liaisons.ajoute({{champLie(C::ChampSensibiliteMouvement)}, adapte(PotarSensibilite)});
    Liaisons.ajoute({{champLie(C::ChampSeuilMouvement)}, adapte(PotarSeuil)});
    // Every change pushes before the frame's modification check.
    Liaisons.surChangement([this] { PousseParametresApercu(); });
}

// The name is display only and has no binding, so it is set by hand from the record's bytes.
void TFormTracking::ChargePage(const uint8_t* enregistrement)
{
    LabelVoieNom->setText(versQString(reinterpret_cast<const ParametresCamera*>(enregistrement)->Libelle()));
}

bool TFormTracking::AfficheDonnees()
{
    const bool charge = CadreFiche::AfficheDonnees();
    PousseParametresApercu();
    // The labels' current text is fed back on each display, with the mark asked for whatever the
    // camera, as both values also serve motion detection.
    for (QLabel* l : {LabelSensibilite, LabelSeuil})
        l->setText(versQString(AjouteRenvoi(depuisQString(l->text()), true)));
    VerifieModifications();
    return charge;
}

// The panel's state is not tested: each call pushes, even one made while the controls are being
// filled.
void TFormTracking::PousseParametresApercu()
{
    for (const CurseurAnalyse& c : curseurs_)
        AfficheValeur(c);
    ValeursPoussees v;
    v.ZoomTracking = PositionEntiere(PotarZoom->Position());
    v.DureeTracking = PositionEntiere(PotarDuree->Position());
    // The sensitivity has its own conversion for the preview; the other three values go as whole
    // slider positions.
    v.SensibiliteMouvement = SensibiliteEnvoyee(PotarSensibilite->Position());
    v.SeuilMouvement = PositionEntiere(PotarSeuil->Position());
    PousseReglagesApercu(PageAnalyse::Tracking, v);
}

void EnregistrePageTracking(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormTracking,
                         [](QWidget* proprietaire) { return new TFormTracking(proprietaire); });
}
