/*
 * Edits a camera's schedule together with its alarm, zoom and film options. Simple fields go
 * through the frame's bindings, the others by hand in ChargePage, PageModifiee and ecritOptions,
 * so a new field needs either a binding or a place in these methods. The schedule is edited in
 * edition_ and compared with reference_, its state at load or after the last save. Saving runs
 * EcritPage, which can copy the options to the other cameras, then ApresEcriturePage, which moves
 * reference_ forward. The device list displays itemsPeripheriques_, and both must keep the same
 * order.
 */
#include "zozivezo/pages/planning/form_planning.h"

#include <QEvent>
#include <QMenu>
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/planning/regles_planning.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using P = ParametresCamera;

const ParametresCamera& camera(const uint8_t* enregistrement)
{
    return *reinterpret_cast<const ParametresCamera*>(enregistrement);
}
ParametresCamera& camera(uint8_t* enregistrement) { return *reinterpret_cast<ParametresCamera*>(enregistrement); }

std::span<const ParametresPeripherique> peripheriques()
{
    const TablesParametres& t = Tables();
    // Clamps the stored count to the table, so that the span stays inside the array even for a
    // damaged count.
    return {t.ParametresPeripheriques.data(), std::size_t(std::clamp(t.NbPeripheriques, 0, CapacitePeripheriques))};
}

// Writable, because EcritPage changes the other cameras through it, directly in the table.
std::span<ParametresCamera> cameras()
{
    TablesParametres& t = Tables();
    return {t.ParametresCameras.data(), std::size_t(std::clamp(t.NbCameras, 0, CapaciteCameras))};
}

constexpr int32_t FacteurZoomMin = 2, FacteurZoomMax = 4;

} // namespace

TFormPlanning::TFormPlanning(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormPlanning, proprietaire)
{
    setWindowTitle("Plannings");
    LabelForm->setText("Planning");
    // The order matters: the controls must exist before the bindings take them, and the handlers
    // are connected before the lists are filled, which is why InitialiseListesPlanning blocks
    // signals where a handler would run too early.
    construitControles();
    Source = SourceDe(Tables().ParametresCameras, ChercheCamera);
    construitLiaisons();
    FormCreate();
    for (TPanel* p : {PanelAlarmes, PanelIntervallometre, PanelOptionsAlarme})
        EffaceBordsPanneau(p);
    for (TQJBouton* b : {BtnPaint, BtnErase, BtnCheck})
        CopieStyleBouton(ButtonOk, b);
    connecteGestionnaires();
    InitialiseListesPlanning();
}

void TFormPlanning::construitLiaisons()
{
    auto lie = [this](ChampLie champ, AdaptateurControle a) { Liaisons.ajoute({{champ}, std::move(a)}); };
    // The boxes bound this way are those of the film group, which chargeFilms unchecks and hides
    // when the camera does not meet its condition.
    auto lieVisible = [this](ChampLie champ, QCheckBox* c) {
        Liaisons.ajoute({{champ}, adapte(c), RegleEcriture::UnSiVisibleEtCoche});
    };
    lie(champLie(P::ChampAlarmePeripheriques), adapte(cbExterne));
    lie(champLie(P::ChampAlarmeFtp), adapte(cbFtp));
    lie(champLie(P::ChampAlarmeTcpMaintenue), adapte(cbTcp));
    lie(champLie(P::ChampDureeAlarmePlanning), adapte(SpinDureeAlarme));
    lie(champLie(P::ChampCadenceAlarmePlanning), adapte(SpinVitesseAlarme));
    lie(champLie(P::ChampZoomNumeriqueAuto), adapte(cbZoomNumerique));
    lie(champLie(P::ChampDureeZoomNumerique), adapte(DureeZoomNumerique));
    lie(champLie(P::ChampRapportStockage), adapte(RapportStockage));
    lieVisible(champLie(P::ChampDoublerAvi), cbDoublerAvi);
    lieVisible(champLie(P::ChampFichierMp4), FichierMp4);
    lieVisible(champLie(P::ChampFichierUnique), FichierUnique);
    lieVisible(champLie(P::ChampDeplacerFilms), DeplacerVers);
}

void TFormPlanning::connecteGestionnaires()
{
    // The page's own controls; the bound ones already run the modification test.
    connect(EditPrefixeFtp, &QLineEdit::textChanged, this, [this] { VerifieModifications(); });
    connect(LstZoomNumerique, &QComboBox::currentIndexChanged, this, [this] { VerifieModifications(); });
    connect(DureeDoublerAvi, &QSpinBox::valueChanged, this, [this] { VerifieModifications(); });
    connect(PeriodeDoublerAvi, &QSpinBox::valueChanged, this, [this] { VerifieModifications(); });
    connect(CheminDeplacer, &QLineEdit::textChanged, this, [this] { VerifieModifications(); });
    connect(SpinPhotosTempo, &QSpinBox::valueChanged, this, [this] { VerifieModifications(); });
    connect(LstTraitement, &QComboBox::currentIndexChanged, this, [this] { LstTraitementChange(); });
    connect(LstPeriphs, &QComboBox::currentIndexChanged, this, [this] { LstPeriphsChange(); });
    BtnPaint->OnClick = [this](QObject*) { BtnPaintClick(); };
    ButtonAjouter->OnClick = [this](QObject*) { BtnPaintClick(); };
    BtnErase->OnClick = [this](QObject*) { BtnEraseClick(); };
    ButtonSuppr->OnClick = [this](QObject*) { BtnEraseClick(); };
    // These two buttons get separate calls for press and release instead of one click.
    for (TQJBouton* b : {BtnCheck, ButtonLacunes}) {
        b->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseDown(); };
        b->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { BtnCheckMouseUp(); };
    }
    CreeMenuGrilles(this, [this] { BtnPaintClick(); }, [this] { BtnEraseClick(); });
    // The order has to match the items of LstTraitement, because the position k is passed to
    // ChoisitGenre as the list index.
    const std::array<zr8::Pastille*, NbGenresDetection> formes{ShapeMouvement, ShapeObjet, ShapeCirculation,
                                                               ShapePlaque};
    for (std::size_t k = 0; k < formes.size(); ++k)
        formes[k]->OnMouseUp = [this, k] { ChoisitGenre(int(k)); };
    ButtonOk->installEventFilter(this); // cbToutesCams shows exactly while ButtonOk does
}

void TFormPlanning::InitialiseListesPlanning()
{
    ShapePermanent->FixeCouleur(CouleurPermanent);
    ShapeAlarme->FixeCouleur(CouleurAlarme);
    ShapeMouvement->FixeCouleur(CouleurGenre(DetectionMouvement));
    ShapeObjet->FixeCouleur(CouleurGenre(DetectionObjet));
    ShapeCirculation->FixeCouleur(CouleurGenre(DetectionSens));
    ShapePlaque->FixeCouleur(CouleurGenre(DetectionPlaque));
    {
        // Keeps the list from calling LstTraitementChange while it fills; the method is called
        // once further down.
        const QSignalBlocker bloque(LstTraitement);
        // The kinds as the legend names them, in the program's language.
        LstTraitement->addItems({QString::fromUtf8("Détection de mouvement"), "Objets suspects", "Sens interdit",
                                 "Lecture de plaque"});
        LstTraitement->setCurrentIndex(0);
    }
    // Position plus FacteurZoomMin is the stored factor: "x3" at index 1 stands for 1 + 2 = 3.
    LstZoomNumerique->addItems({"x2", "x3", "x4"});
    LstZoomNumerique->setCurrentIndex(0);
    RapportStockage->addItem("1");
    for (int n = 2; n <= 20; ++n)
        RapportStockage->addItem(QStringLiteral("1/%1").arg(n));
    RapportStockage->setCurrentIndex(0);
    EditPrefixeFtp->setMaxLength(20);
    CheminDeplacer->setMaxLength(50);
    itemsPeripheriques_ = ItemsPeripheriques(peripheriques(), Libelle(11, "Aucun"), Libelle(293, ansi("Entrée")));
    {
        // The first addItem on an empty combo box selects that item and would run LstPeriphsChange
        // before the list is complete.
        const QSignalBlocker bloque(LstPeriphs);
        // Shown without the padding and the TAB fields, which the page reads from its copy.
        for (const std::string& item : itemsPeripheriques_)
            LstPeriphs->addItem(versQString(item.substr(0, item.find(" \t"))).trimmed());
        LstPeriphs->setCurrentIndex(0);
    }
    LstTraitementChange();
    SpinNbImages->setValue(10);
    SpinVitesseAlarme->setValue(10);
    DureeZoomNumerique->setValue(10);
    Status->hide();
    BulleInfoVitesse->hide();
    ActiveBoutonsSelection(false);
}

int TFormPlanning::ChercheEntreePeripherique(int32_t id, int32_t entree) const
{
    // The :: reaches the free function, which the member of the same name hides.
    return ::ChercheEntreePeripherique(itemsPeripheriques_, id, entree);
}

void TFormPlanning::ChargePage(const uint8_t* enregistrement)
{
    const ParametresCamera& c = camera(enregistrement);
    // Set early, since AjusteVisibilitePlanning reads it below.
    compression_ = c.Compression();
    LabelVoieNom->setText(versQString(c.Libelle()));
    EditPrefixeFtp->setText(versQString(c.PrefixeFtp()));
    const int32_t facteur = c.ZoomNumerique();
    // A stored factor outside 2 to 4 leaves the list as it was; 4 selects index 2.
    if (facteur >= FacteurZoomMin && facteur <= FacteurZoomMax)
        LstZoomNumerique->setCurrentIndex(facteur - FacteurZoomMin);
    chargeFilms(c);
    chargePeripherique(c);
    AjusteVisibilitePlanning();
    edition_ = ChargeGrillePlanning(c);
    // With both copies equal, PageModifiee sees no schedule change until edition_ is edited.
    reference_ = edition_;
    EffaceSelections();
    RepeintGrilles();
}

std::vector<QWidget*> TFormPlanning::groupeFilms() const
{
    return {cbDoublerAvi, FichierMp4, FichierUnique, DeplacerVers, DureeDoublerAvi,
            PeriodeDoublerAvi, LabelDureeAvi, LabelPeriodeAvi, CheminDeplacer};
}

void TFormPlanning::chargeFilms(const ParametresCamera& c)
{
    // The film options apply only to compression 2 with a stored reduced stream; groupeFilms_ also
    // tells PageModifiee whether to compare them.
    groupeFilms_ = c.Compression() == 2 && c.FluxReduitStocke() != 0;
    if (groupeFilms_) {
        DureeDoublerAvi->setValue(c.DureeDoublerAvi());
        PeriodeDoublerAvi->setValue(c.PeriodeDoublerAvi());
        CheminDeplacer->setText(versQString(c.DossierFilms()));
    } else {
        // Length, period and folder keep what they showed; the boxes are saved cleared.
        for (QCheckBox* b : {cbDoublerAvi, FichierMp4, FichierUnique, DeplacerVers})
            b->setChecked(false);
    }
    for (QWidget* w : groupeFilms())
        w->setVisible(groupeFilms_);
}

void TFormPlanning::chargePeripherique(const ParametresCamera& c)
{
    IdPeripherique = c.IdPeripheriqueDeclencheur();
    EntreePeripherique = EntreeChargee(peripheriques(), IdPeripherique, c.EntreePeripheriqueDeclencheur());
    SensPeripherique = c.AlarmeContactFerme();
    {
        // With the signal blocked, LstPeriphsChange runs exactly once below, even if the index did
        // not change and Qt would have sent no signal.
        const QSignalBlocker bloque(LstPeriphs);
        LstPeriphs->setCurrentIndex(ChercheEntreePeripherique(IdPeripherique, EntreePeripherique));
    }
    LstPeriphsChange();
    // Comes after LstPeriphsChange, which fills the same fields from the device table, so that the
    // camera's own stored address and input are what is shown.
    EditAlExtIp->setText(versQString(c.AdressePeripheriqueDeclencheur()));
    EditAlExtIn->setText(QString::number(c.EntreePeripheriqueDeclencheur()));
}

void TFormPlanning::AjusteVisibilitePlanning()
{
    // Compression 3 shows the interval panel in place of the alarm panel. Any other value shows
    // the alarm panel, with the speed and ratio controls for value 1 alone.
    if (compression_ == 3) {
        PanelIntervallometre->show();
        PanelAlarmes->hide();
        return;
    }
    PanelIntervallometre->hide();
    PanelAlarmes->show();
    const bool mjpeg = compression_ == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{SpinNbImages, SpinVitesseAlarme, RapportStockage,
                                                      LabelVitesseEnrPerm, LabelFpsEnrPerm, LabelVitesseAlarme,
                                                      LabelFpsAlarme, LabelRapportStockage, ImageTiret, ImageAccolade})
        w->setVisible(mjpeg);
}

bool TFormPlanning::PageModifiee(const uint8_t* enregistrement) const
{
    const ParametresCamera& c = camera(enregistrement);
    // A stored factor of 0 or less is not compared, because the list can't show it and the page
    // would look modified at once. Stored 3 against index 1 gives 1 + 2 = 3, no change.
    if (c.ZoomNumerique() > 0 && LstZoomNumerique->currentIndex() + FacteurZoomMin != c.ZoomNumerique())
        return true;
    // The film values count only while the user sees them.
    if (groupeFilms_ && (DureeDoublerAvi->value() != c.DureeDoublerAvi() ||
                         PeriodeDoublerAvi->value() != c.PeriodeDoublerAvi() ||
                         depuisQString(CheminDeplacer->text()) != c.DossierFilms()))
        return true;
    // The pair can differ from the record right after loading, when EntreeChargee or
    // LstPeriphsChange replaced it; the page then counts as modified.
    if (IdPeripherique != c.IdPeripheriqueDeclencheur() || EntreePeripherique != c.EntreePeripheriqueDeclencheur())
        return true;
    if (depuisQString(EditPrefixeFtp->text()) != c.PrefixeFtp())
        return true;
    return edition_ != reference_;
}

// Writes values that have no binding. It serves the edited camera and the copies alike, so the FTP
// prefix, which must stay per camera, is left to EcritPage.
void TFormPlanning::ecritOptions(ParametresCamera& c) const
{
    c.FixeZoomNumerique(LstZoomNumerique->currentIndex() + FacteurZoomMin);
    c.FixeDureeDoublerAvi(DureeDoublerAvi->value());
    c.FixePeriodeDoublerAvi(PeriodeDoublerAvi->value());
    c.FixeDossierFilms(depuisQString(CheminDeplacer->text()));
    c.FixeIdPeripheriqueDeclencheur(IdPeripherique);
    c.FixeAdressePeripheriqueDeclencheur(depuisQString(EditAlExtIp->text()));
    c.FixeEntreePeripheriqueDeclencheur(uint8_t(EntreePeripherique));
    c.FixeAlarmeContactFerme(SensPeripherique);
    EcritGrillePlanning(edition_, c);
}

void TFormPlanning::EcritPage(uint8_t* enregistrement)
{
    ecriture_ = false;
    ParametresCamera& editee = camera(enregistrement);
    ecritOptions(editee);
    // Copied to the others, the prefix would become a duplicate, which ControleDonneesPlanning
    // refuses.
    editee.FixePrefixeFtp(depuisQString(EditPrefixeFtp->text())); // the edited camera only
    // When the box is checked, each other camera gets the bound fields first and then the unbound
    // ones. Comparing addresses leaves out the edited record if it lies in the table itself.
    if (cbToutesCams->isChecked())
        for (ParametresCamera& autre : cameras())
            if (&autre != &editee) {
                Liaisons.ecrit(autre.octets(), ParametresCamera::Taille);
                ecritOptions(autre);
            }
    // Set last, so that ApresEcriturePage finds it true only after a completed write.
    ecriture_ = true;
}

void TFormPlanning::ApresEcriturePage()
{
    // Makes the saved schedule the new reference; without this an edited schedule would still
    // count as modified. The flag is then cleared, so a later call without a write leaves
    // reference_ alone.
    if (ecriture_)
        reference_ = edition_;
    ecriture_ = false;
    VerifieModifications();
}

bool TFormPlanning::ControleDonneesPlanning()
{
    EditPrefixeFtp->setText(EditPrefixeFtp->text().trimmed());
    SaisiePlanning s;
    s.AlarmesPlanifiees = AlarmesPlanifiees(edition_);
    s.AlarmeExterne = cbExterne->isChecked();
    s.IdPeripherique = IdPeripherique;
    s.AlarmeFtp = cbFtp->isChecked();
    s.PrefixeFtp = depuisQString(EditPrefixeFtp->text());
    const ControlePlanning c = VerifieSaisiePlanning(cameras(), IndexDonnees, s);
    if (!c.Refuse())
        return true;
    std::string erreur;
    if (c.PeripheriqueManquant)
        erreur = Message(57, ansi("Alarmes périphériques : choisissez le périphérique et son entrée")) + "\r\n";
    if (c.Doublon)
        erreur += Message(106, ansi("Préfixe déjà utilisé par")) + ": " + *c.Doublon + "\r\n";
    DemandeMessage d;
    // A duplicate prefix decides the number and heading, 46, even when the device is missing too;
    // otherwise 39 is used. Both error lines stay in the text.
    d.numeroMessage = c.Doublon ? 46 : 39;
    d.texte = (c.Doublon ? Message(46, ansi("Saisie refusée")) : Message(39, "Champs obligatoires manquants")) +
              "\r\n\r\n" + erreur;
    d.titre = "Erreur";
    d.style = BoiteOk;
    messageService().affiche(d);
    return false;
}

void TFormPlanning::LstTraitementChange()
{
    // Kinds count from 1 and list rows from 0, so index 2 is kind 3 and marks the third entry,
    // ShapeCirculation.
    const int genre = LstTraitement->currentIndex() + 1;
    const std::array<std::pair<zr8::Pastille*, QLabel*>, NbGenresDetection> genres{
        {{ShapeMouvement, LabelDetectMvt}, {ShapeObjet, LabelDetectObjet}, {ShapeCirculation, LabelDetectSens},
         {ShapePlaque, LabelDetectPlaque}}};
    for (std::size_t k = 0; k < genres.size(); ++k) {
        const bool choisi = int(k) + 1 == genre;
        QFont police = genres[k].second->font();
        police.setBold(choisi);
        genres[k].second->setFont(police);
        genres[k].first->FixeEpaisseurCrayon(choisi ? 3 : 1);
    }
    ShapeTraitement->FixeCouleur(CouleurGenre(genre));
}

void TFormPlanning::ChoisitGenre(int index)
{
    LstTraitement->setCurrentIndex(index);
    LstTraitementChange(); // also when the item was already chosen
}

void TFormPlanning::LstPeriphsChange()
{
    const int i = LstPeriphs->currentIndex();
    // Covers -1 from a list without a selection as well as an index beyond the copy; the previous
    // pair stays.
    if (i < 0 || std::size_t(i) >= itemsPeripheriques_.size())
        return;
    const LienPeripherique e = EntreeDeItem(itemsPeripheriques_[std::size_t(i)]);
    IdPeripherique = e.Id;
    EntreePeripherique = e.Entree;
    const int32_t index = CherchePeripherique(e.Id);
    // No such device in the table: the pair falls back to id 0 and input 1, with the contact
    // direction at 1.
    if (index < 0 || index >= CapacitePeripheriques) {
        IdPeripherique = 0;
        EntreePeripherique = 1;
        SensPeripherique = 1;
        EditAlExtIp->clear();
        EditSensIo->clear();
    } else {
        const ParametresPeripherique& p = Tables().ParametresPeripheriques[std::size_t(index)];
        // Inputs count from 1 and rows from 0, so input 1 reads row 0. The range test comes before
        // the read, and an input outside the rows gives SensPeripherique 0.
        const bool ligne = e.Entree >= 1 && e.Entree <= int32_t(ParametresPeripherique::ChampLignesEntrees.capacite);
        SensPeripherique = ligne && p.LignesEntrees().entier(std::size_t(e.Entree - 1),
                                                             ParametresPeripherique::LigneContactFerme) != 0;
        EditAlExtIp->setText(versQString(p.AdresseIp()));
        EditAlExtIn->setText(QString::number(e.Entree));
        EditSensIo->setText(versQString(Libelle(59, "Sens") + " " +
                                        (SensPeripherique ? Libelle(63, ansi("à la fermeture"))
                                                          : Libelle(64, ansi("à l'ouverture")))));
    }
    VerifieModifications();
}

bool TFormPlanning::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (objet == zoneGrilles_ && type == QEvent::Move)
        PlaceGrilles();
    // ShowToParent and HideToParent follow the button's own show and hide even while the page is
    // off screen; isHidden matches them, where isVisible would also depend on the parents.
    if (objet == ButtonOk && (type == QEvent::ShowToParent || type == QEvent::HideToParent))
        cbToutesCams->setVisible(!ButtonOk->isHidden());
    // Status and BulleInfoVitesse follow the mouse into and out of the day grids; the event still
    // goes on to CadreFiche.
    if (auto* g = dynamic_cast<GrilleJour*>(objet); g && (type == QEvent::Enter || type == QEvent::Leave)) {
        const bool entre = type == QEvent::Enter;
        Status->setVisible(entre);
        BulleInfoVitesse->setVisible(entre);
    }
    return CadreFiche::eventFilter(objet, evenement);
}

void EnregistrePagePlanning(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormPlanning, [](QWidget* proprietaire) { return new TFormPlanning(proprietaire); });
}
