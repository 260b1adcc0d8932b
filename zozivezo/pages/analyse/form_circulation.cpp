/*
 * Moves the door settings between a camera's record, the page's controls and the running preview.
 * ChargePage fills the controls and the working doors from the record, PageModifiee compares them
 * with it, and EcritPage writes them back. ApresEcriturePage then hands the written doors to the
 * preview's analysis. Changes not yet saved reach the preview through PousseParametresApercu,
 * which the slider handlers and AfficheDonnees call. The preview's objects are looked up by the
 * current channel at each use and may be absent, so the results are tested before they are used.
 */
#include "zozivezo/pages/analyse/form_circulation.h"

#include "controls/pastille.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/analyse/portes_circulation.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

// construitControles passes the same bound, 250, as a literal when it creates the slider; the two
// must change together.
constexpr int SeuilMax = 250;

// Views the record's bytes in place, without a copy: the buffer must hold a ParametresCamera and
// outlive the reference.
const ParametresCamera& cameraDeFormCirculation(const uint8_t* enregistrement)
{
    return *reinterpret_cast<const ParametresCamera*>(enregistrement);
}

bool cocheFormCirculation(const QAbstractButton* b) { return b->isChecked(); }

const char* aideMode(bool sens)
{
    return sens ? "2 clics gauche pour définir la barrière virtuelle et 1 clic gauche pour définir le sens interdit."
                : "2 clics gauche pour définir la barrière virtuelle et 1 clic gauche pour définir le sens d'entrée.";
}

// Doors of three points: two for the barrier, one for the direction. A right click adds one
// while a door is traced; a second point close to the first one's line makes the barrier straight.
constexpr FormeTrace Portes{PointsParPorte, true, PointPorte};

} // namespace

TFormCirculation::TFormCirculation(QWidget* proprietaire)
    : FicheTraceRegions(ClasseFiche::TFormCirculation, proprietaire, Portes)
{
    setWindowTitle("Sens de circulation");
    LabelForm->setText("Sens de circulation");
    // The controls come first because the steps below use them; the handlers are connected last,
    // so setting the initial states does not run them.
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    FormCreate();
    for (TPanel* p : {PanelPotars, PanelRegions, PanelMode})
        p->SetColor(PanelFenetreSaisie->Color());
    InitialiseTrace();
    relieControles();
}

void TFormCirculation::ChoisitModeCirculation()
{
    const bool sens = cocheFormCirculation(rbSens);
    const int voie = Etat().IndexVoieApercu.load();
    if (TH_RecupVideo* objet = ObjetDeVoie(voie)) {
        // The lock is held just for this write to the analysis settings and is released before the
        // controls are touched.
        VerrouCamera verrou(voie);
        objet->ZozivezoAnalyse.SensInterditActif = sens ? 1 : 0;
    }
    // Starts at 1 because the first door serves both modes; in counting mode the three others are
    // unticked and disabled.
    for (std::size_t k = 1; k < cbRegion.size(); ++k) {
        if (!sens)
            cbRegion[k]->setChecked(false);
        cbRegion[k]->setEnabled(sens);
        ShapeTrace[k]->setEnabled(sens);
    }
    PotarSeuil->SetMax(SeuilMax);
}

void TFormCirculation::rbModeClick(bool sens)
{
    VerifieModifications();
    ChoisitModeCirculation();
    LabelAide->setText(versQString(ansi(aideMode(sens))));
    cbUnilateral->setVisible(!sens);
}

// The base call comes first, so that the push sends the values the controls hold after it. The
// push and the check run whatever it returns.
bool TFormCirculation::AfficheDonnees()
{
    const bool charge = CadreFiche::AfficheDonnees();
    PousseParametresApercu();
    VerifieModifications();
    return charge;
}

void TFormCirculation::ChargePage(const uint8_t* enregistrement)
{
    const ParametresCamera& c = cameraDeFormCirculation(enregistrement);
    LabelLibelle->setText(versQString(c.Libelle()));
    cbAlSensInterdit->setChecked(c.PortesActives() != 0);
    const bool sens = c.ModeSensInterdit() != 0;
    (sens ? rbSens : rbComptage)->setChecked(true);
    // Repeats what rbModeClick does, because a radio button already in the right state emits no
    // toggled signal and its handler would not run.
    LabelAide->setText(versQString(ansi(aideMode(sens))));
    cbUnilateral->setVisible(!sens);
    if (!sens)
        cbUnilateral->setChecked(c.ComptageUnilateral() != 0);
    // Must precede the loop that ticks the boxes: in counting mode it unticks doors 2 to 4, which
    // would wipe the stored choices just shown.
    ChoisitModeCirculation();
    PotarSensibilite->SetPosition(c.SensibiliteComptage());
    EditSensibilite->setText(QString::number(c.SensibiliteComptage()));
    // A stored 0 puts the slider at its minimum, 1, while the edit shows 0. The edit is written
    // after the slider, so the stored value replaces any text the slider's handler has put there.
    PotarSeuil->SetPosition(std::max<double>(c.SeuilComptage(), PotarSeuil->Min()));
    EditSeuil->setText(QString::number(c.SeuilComptage())); // as stored, even below the minimum
    for (std::size_t k = 0; k < cbRegion.size(); ++k)
        cbRegion[k]->setChecked(c.PorteUtilisee(k) != 0);
    ChargePortes(*this, c);
    // The door points are loaded into the working copy that tracing changes, and the first door
    // becomes the current one.
    RegionTracee = 0;
    AfficheSelectionRegion();
}

// Compares slider positions as whole numbers, the form in which EcritPage stores them, so a
// fraction alone is not a change.
bool TFormCirculation::PageModifiee(const uint8_t* enregistrement) const
{
    const ParametresCamera& c = cameraDeFormCirculation(enregistrement);
    bool modifiee = cocheFormCirculation(cbAlSensInterdit) != (c.PortesActives() != 0) ||
                    cocheFormCirculation(rbSens) != (c.ModeSensInterdit() != 0) ||
                    cocheFormCirculation(cbUnilateral) != (c.ComptageUnilateral() != 0) ||
                    PositionEntiere(PotarSensibilite->Position()) != c.SensibiliteComptage() ||
                    PositionEntiere(PotarSeuil->Position()) != c.SeuilComptage();
    for (std::size_t k = 0; k < cbRegion.size(); ++k)
        modifiee = modifiee || cocheFormCirculation(cbRegion[k]) != (c.PorteUtilisee(k) != 0);
    return modifiee || PortesModifiees(*this, c);
}

void TFormCirculation::EcritPage(uint8_t* enregistrement)
{
    auto& c = *reinterpret_cast<ParametresCamera*>(enregistrement);
    c.FixePortesActives(cocheFormCirculation(cbAlSensInterdit));
    c.FixeModeSensInterdit(cocheFormCirculation(rbSens));
    c.FixeComptageUnilateral(cocheFormCirculation(cbUnilateral));
    c.FixeSensibiliteComptage(PositionEntiere(PotarSensibilite->Position()));
    c.FixeSeuilComptage(PositionEntiere(PotarSeuil->Position()));
    for (std::size_t k = 0; k < cbRegion.size(); ++k)
        c.FixePorteUtilisee(k, cocheFormCirculation(cbRegion[k]));
    EcritPortes(*this, c);
    // Tells ApresEcriturePage that this save went through here; it copies the doors to the preview
    // and then clears the flag.
    portesEcrites_ = true;
}

void TFormCirculation::ApresEcriturePage()
{
    if (portesEcrites_)
        copiePortesApercu();
    portesEcrites_ = false;
    VerifieModifications();
}

// The saved doors reach the preview's analysis, which then works its door lines out again.
void TFormCirculation::copiePortesApercu()
{
    const int voie = Etat().IndexVoieApercu.load();
    TH_RecupVideo* objet = ObjetDeVoie(voie);
    if (!objet)
        return;
    // Held while the doors are copied and the reload flag is raised, so both changes are made
    // under one lock.
    VerrouCamera verrou(voie);
    for (int k = 0; k < NombrePortes; ++k)
        CopiePorte(objet->ZozivezoAnalyse, k, cocheFormCirculation(cbRegion[std::size_t(k)]), *this, true);
    if (TH_analyse* analyse = AnalyseDeVoie(voie))
        analyse->RechargeLignes = 1;
}

void TFormCirculation::PousseParametresApercu()
{
    ValeursPoussees v;
    v.SensibilitePortes = SensibiliteEnvoyee(PotarSensibilite->Position());
    // The pushed threshold is also kept in seuilPousse_, from which AjusteTemoins sizes the
    // witness squares.
    v.SeuilPortes = seuilPousse_ = PositionEntiere(PotarSeuil->Position());
    std::array<std::optional<bool>, NombrePortes> cases;
    // The boxes are found by object name, cbRegion1 to cbRegion4. One that is not found leaves its
    // entry empty, and the closure below then skips that door.
    for (int k = 0; k < NombrePortes; ++k)
        if (auto* c = findChild<QCheckBox*>(QString("cbRegion%1").arg(k + 1)))
            cases[std::size_t(k)] = c->isChecked();
    // The doors shown (another camera's after a load) replace the analysed ones: the analysis
    // works their lines out again before its next picture.
    v.Complement = [this, cases](TH_RecupVideo& objet, int voie) {
        // Tick states come from the copy taken above, but the door points are read from the page
        // when this closure runs.
        for (int k = 0; k < NombrePortes; ++k)
            if (cases[std::size_t(k)])
                CopiePorte(objet.ZozivezoAnalyse, k, *cases[std::size_t(k)], *this, false);
        if (TH_analyse* analyse = AnalyseDeVoie(voie))
            analyse->RechargeLignes = 1;
    };
    PousseReglagesApercu(PageAnalyse::Circulation, v);
}

// Registers a factory; a page is built when the closure is called, with the owner it is given.
void EnregistrePageCirculation(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormCirculation,
                         [](QWidget* proprietaire) { return new TFormCirculation(proprietaire); });
}
