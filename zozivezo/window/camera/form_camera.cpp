/*
 * Builds the camera settings page and ties its controls to the fields of one camera record in the
 * program's tables. The constructor makes the controls, binds them to record fields, connects the
 * handlers and then fills the lists, an order that matters because the bindings and handlers use
 * the control pointers. Afterwards a change reaches the page through the bindings or through a
 * handler, and the handlers shown here call VerifieModifications. The host receives a maker
 * function and creates the page through it.
 */
#include "zozivezo/window/camera/form_camera.h"

#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "libs/store/valeurs_programme.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/camera_apercu.h"
#include "zozivezo/window/hote_fiches.h"

using namespace zr8;

TFormCamera::TFormCamera(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormCamera, proprietaire)
{
    setWindowTitle(QString::fromUtf8("Caméra"));
    LabelForm->setText(QString::fromUtf8("Caméra"));
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera, TrieCameras);
    construitLiaisons();
    FormCreate();
    Liaisons.surChangement([this] { marqueDrapeaux(); });
    connecteGestionnaires();
    InitialiseControlesCamera();
}

TFormCamera::~TFormCamera() = default;

void TFormCamera::construitLiaisons()
{
    using P = ParametresCamera;
    // Binds one record field to one control. With reconnecte set, the number of bindings so far is
    // noted first, because it is the index the new binding is about to get: after four bindings,
    // the fifth has index 4.
    auto lie = [this](ChampLie champ, AdaptateurControle a, bool reconnecte = false) {
        if (reconnecte)
            reconnexion_.insert(Liaisons.liaisons().size());
        Liaisons.ajoute({{champ}, std::move(a)});
    };
    // Gives the box a write rule of its own. It serves the four boxes that appliqueVisibilites
    // clears while they are hidden.
    auto lieVisible = [this](ChampLie champ, QCheckBox* coche) {
        Liaisons.ajoute({{champ}, adapte(coche), RegleEcriture::UnSiVisibleEtCoche});
    };
    // A storage folder is shown as stored and compared exactly: a change of letter case alone
    // names another folder on this platform's file systems.
    auto lieDossier = [this](ChampLie champ, QLineEdit* edit) { Liaisons.ajoute({{champ}, adapte(edit)}); };
    // The label is bound by hand because it also sets the libelle flag, so its index has to be
    // noted here, before ajoute, as lie does for the others.
    reconnexion_.insert(Liaisons.liaisons().size());
    LiaisonControle libelle{{champLie(P::ChampLibelle)}, adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    lie(champLie(P::ChampActive), adapte(cbActive), true);
    lie(champLie(P::ChampDistante), adapte(cbDistante), true);
    lie(champLie(P::ChampAdresse), adapte(EditAdresseIp), true);
    lie(champLie(P::ChampLogin), adapte(EditUser), true);
    lie(champLie(P::ChampMotDePasse), adapte(EditMdp), true);
    lie(champLie(P::ChampIndexEntree), adapte(ComboBoxEntree), true);
    lie(champLie(P::ChampPortHttp), adapte(SpinHttpPort), true);
    lie(champLie(P::ChampPortRtsp), adapte(SpinRtspPort), true);
    lie(champLie(P::ChampPortRtspUnicast), adapte(SpinRtspPortUnicast), true);
    lie(champLie(P::ChampPortTemperature), adapte(spinPortTemperature));
    lie(champLie(P::ChampFamille), adapte(LstFamillesCam));
    lieDossier(champLie(P::ChampDossierStockage), EditCheminStockage);
    lieDossier(champLie(P::ChampDossierStockageBis), EditCheminStockageBis);
    lie(champLie(P::ChampMessageAudio), adapte(EditMsgAudio));
    lie(champLie(P::ChampNbJoursStockage), adapte(SpinDaysEnr));
    lie(champLie(P::ChampTourelle), adapte(cbTourelle));
    lie(champLie(P::ChampRedemarrageDefaut), adapte(cbRebootDefaut));
    lie(champLie(P::ChampAudio), adapte(cbAudio));
    lie(champLie(P::ChampUltraRapide), adapte(cbUltraRapide));
    lie(champLie(P::ChampDoubleFlux), adapte(cbDoubleFlux));
    lie(champLie(P::ChampRotation90), adapte(cbRotation90));
    lie(champLie(P::ChampPrioritaireNVG), adapte(cbPrioritaireNVG));
    lie(champLie(P::ChampVariableNVG), adapte(SpinVarNVG));
    lie(champLie(P::ChampCarteSD), adapte(cbCarteSD));
    // Taken just before cbPtz is bound, so it is that binding's index; a binding inserted between
    // the two lines would make it point to another field.
    liaisonPtz_ = Liaisons.liaisons().size();
    lie(champLie(P::ChampPilotable), adapte(cbPtz));
    lieVisible(champLie(P::ChampFluxReduit), cbFluxReduit);
    lieVisible(champLie(P::ChampFluxReduitStocke), cbFluxReduitStocke);
    lieVisible(champLie(P::ChampEncodageVolee), cbEncodageVolee);
    lieVisible(champLie(P::ChampAudioLocal), cbAudioLocal);
    lie(champLie(P::ChampStockageBis), adapte(cbStockageBis));
    lie(champLie(P::ChampQualiteEncodage), adapte(ComboBoxQualiteEncodage));
    lie(champLie(P::ChampAmplificationSon), adapte(cbAmpliSon));
    lie(champLie(P::ChampVignetteDynamique), adapte(cbVignetteDynamique));
    lie(champLie(P::ChampCadenceH264), adapte(SpinFpsH264));
    lie(champLie(P::ChampCadenceFixe), adapte(SpinFpsFixe));
    lie(champLie(P::ChampRetardAudio), adapte(SpinRetardAudio));
}

void TFormCamera::connecteGestionnaires()
{
    // activated is sent for a choice by the user, not for setCurrentIndex, so chargeEnregistrement
    // calls both list handlers itself.
    connect(LstModeles, &QComboBox::activated, this, [this] { LstModelesChange(); });
    connect(cbCompression, &QComboBox::activated, this, [this] { cbCompressionChange(); });
    // toggled, unlike activated, also fires when code changes a box, so loading a record can run
    // these handlers.
    connect(cbAudio, &QCheckBox::toggled, this, [this] { cbAudioClick(); });
    connect(cbDoubleFlux, &QCheckBox::toggled, this, [this] { cbDoubleFluxClick(); });
    connect(cbEncodageVolee, &QCheckBox::toggled, this, [this] { cbDoubleFluxClick(); });
    connect(cbTourelle, &QCheckBox::toggled, this, [this] { cbTourelleClick(); });
    connect(cbDistante, &QCheckBox::toggled, this, [this] { cbDistanteClick(); });
    connect(GridNomsPresets, &QTableWidget::itemChanged, this, [this] { VerifieModifications(); });
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    BtnVignette->OnClick = [this](QObject*) { BtnVignetteClick(); };
    BtnTourelle->OnClick = [this](QObject*) { BtnTourelleClick(); };
    BoutonRechercheCameras->OnClick = [this](QObject*) { BoutonRechercheCamerasClick(); };
    BtnSelAlarme->OnClick = [this](QObject*) { BtnSelAlarmeClick(); };
    BtnSelRep->OnClick = [this](QObject*) { BtnSelRepClick(); };
    QJBouton1->OnClick = [this](QObject*) { QJBouton1Click(); };
    BtnSelVoie->OnClick = [this](QObject*) { BtnSelVoieClick(); };
    connecteFiltres();
}

// Gives the table's own record, not a copy, so what is written through the pointer changes the
// table. The index is checked against the used count and the array's capacity; a negative or too
// large one gives null, which callers must test.
ParametresCamera* TFormCamera::cameraCourante() const
{
    if (IndexDonnees < 0 || IndexDonnees >= Tables().NbCameras || IndexDonnees >= CapaciteCameras)
        return nullptr;
    return &Tables().ParametresCameras[std::size_t(IndexDonnees)];
}

ConnexionApercu& TFormCamera::apercu() { return Apercu ? *Apercu : ConnexionProgramme(); }

// Audio and local audio exclude each other: ticking audio hides and clears the local box, while
// clearing it shows the local box again, still unticked. The comparison comes last so that it sees
// the final state of both.
void TFormCamera::cbAudioClick()
{
    const bool audio = cbAudio->isChecked();
    cbAudioLocal->setVisible(!audio);
    if (audio)
        cbAudioLocal->setChecked(false);
    cbAmpliSon->setVisible(audio);
    VerifieModifications();
}

// Also runs when cbEncodageVolee is toggled; in that case the visibility stays as it was and only
// the comparison matters. The rate keeps its value while hidden.
void TFormCamera::cbDoubleFluxClick()
{
    SpinFpsFixe->setVisible(cbDoubleFlux->isChecked());
    LabelFpsFixe->setVisible(cbDoubleFlux->isChecked());
    VerifieModifications();
}

void TFormCamera::cbTourelleClick()
{
    VerifieModifications();
    BtnTourelle->setVisible(cbTourelle->isChecked());
}

void TFormCamera::cbDistanteClick()
{
    VerifieModifications();
    // This setting belongs to the program's state, not to the camera record, and changes with the
    // toggle itself: 0 when the box is ticked, 1 when it is clear.
    Etat().Reglages.PingAvantConnexion = cbDistante->isChecked() ? 0 : 1;
}

void EnregistrePageCamera(HoteFiches& hote)
{
    // Uses the same class value that the constructor gives to the frame, so the two must change
    // together.
    hote.EnregistreFiche(ClasseFiche::TFormCamera, [](QWidget* proprietaire) { return new TFormCamera(proprietaire); });
}
