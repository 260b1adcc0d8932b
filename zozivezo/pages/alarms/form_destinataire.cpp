/*
 * Edits one alarm recipient: its contact details, notification address, output, camera preset,
 * screen and colour. Some fields travel between record and control through Liaisons; the others go
 * through ChargePage, PageModifiee and EcritPage. For the output, the camera and the screen, the
 * page keeps the ids in its own members, set from the record on loading and from the chosen line
 * when a list changes. VerifieDonnees checks the label before it is accepted.
 */
#include "zozivezo/pages/alarms/form_destinataire.h"

#include "controls/shell/listes.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/alarms/controles_alarmes.h"
#include "zozivezo/pages/alarms/lignes_listes.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using D = ParametresDestinataire;

// The bytes must be those of one ParametresDestinataire record, since the cast checks nothing.
const D& destinataire(const uint8_t* octets) { return *reinterpret_cast<const D*>(octets); }
D& destinataire(uint8_t* octets) { return *reinterpret_cast<D*>(octets); }

// The stored count is clamped before it sizes the view: -1 gives an empty one, and a count above
// CapaciteDestinataires stops at the end of the table.
std::span<const D> destinatairesUtilises()
{
    const TablesParametres& t = Tables();
    return {t.ParametresDestinataires.data(), std::size_t(std::clamp(t.NbDestinataires, 0, CapaciteDestinataires))};
}

} // namespace

TFormDestinataire::TFormDestinataire(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormDestinataire, proprietaire)
{
    setWindowTitle("Destinataires");
    LabelForm->setText("Destinataires");
    construitControles();
    Source = SourceDe(Tables().ParametresDestinataires, ChercheDestinataire, TrieDestinataires);
    construitLiaisons();
    FormCreate(PanelReseau);
    for (TPanel* p : {PanelPeriph, PanelCam, PanelMonitoring}) {
        EffaceBordsPanneau(p);
        // Copied after FormCreate, which is given PanelReseau, so the other panels take the colour
        // that panel has by then.
        p->SetColor(PanelReseau->Color());
    }
    InitialiseControles();
}

// A field belongs either to these bindings or to the three page functions below. One added here
// needs nothing in ChargePage, PageModifiee or EcritPage; one left out here needs a line in all
// three.
void TFormDestinataire::construitLiaisons()
{
    LiaisonControle libelle{{champLie(D::ChampLibelle), Comparaison::Exacte, Chargement::TelQuel, 20},
                            adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    Liaisons.ajoute({{champLie(D::ChampEmail)}, adapte(EditEmail)});
    Liaisons.ajoute({{champLie(D::ChampTelephone)}, adapte(EditTel)});
    Liaisons.ajoute({{champLie(D::ChampAdresseNotification)}, adapte(EditIpNotif)});
    Liaisons.ajoute({{champLie(D::ChampPortNotification)}, adapte(SpinPortNotif)});
    Liaisons.ajoute({{champLie(D::ChampProtocoleNotification)}, adapte(LstProtocoleNotif)});
    Liaisons.ajoute({{champLie(D::ChampMessageNotification)}, adapte(EditMsgNotif)});
    Liaisons.ajoute({{champLie(D::ChampDureeImpulsionSortie)}, adapte(SpinDureeIo)});
    Liaisons.ajoute({{champLie(D::ChampNumeroPreset)}, adapte(LstPresets)});
    Liaisons.ajoute({{champLie(D::ChampDureePreset)}, adapte(SpinDureePreset)});
}

// Fills a list and the page's copy of its lines together. Item n shows line n, which lets the
// change handlers use currentIndex() as an index into the lines.
void TFormDestinataire::remplitListe(QComboBox* liste, std::vector<std::string>& lignes,
                                     std::vector<std::string> nouvelles)
{
    // Clearing and adding items moves the current index; with signals on, the change handlers
    // could run on a half-filled list and replace the ids the page holds.
    const QSignalBlocker bloque(liste);
    lignes = std::move(nouvelles);
    liste->clear();
    // The ids after the first TAB stay in the page's lines: the list shows the text before them.
    for (const std::string& l : lignes)
        liste->addItem(TexteVisibleLigne(l));
    liste->setCurrentIndex(lignes.empty() ? -1 : 0);
}

void TFormDestinataire::InitialiseControles()
{
    SpinPortNotif->setRange(1, 65535);
    SpinDureeIo->setRange(2, 255);
    SpinDureePreset->setRange(5, 3600);
    EditIpNotif->setMaxLength(15);
    EditLibelle->setMaxLength(20);
    EditEmail->setMaxLength(100);
    EditTel->setMaxLength(50);
    EditMsgNotif->setMaxLength(100);
    {
        const QSignalBlocker bloque(LstProtocoleNotif);
        LstProtocoleNotif->clear();
        LstProtocoleNotif->addItems({"TCP/IP", "UDP"});
    }
    const std::string aucun = Libelle(11, "Aucun");
    remplitListe(LstPeriphs, lignesPeriphs_, LignesSortiesPeripheriques(aucun));
    // The order of these two entries must not change, because the record keeps the position:
    // EtatSortie 0 shows "Activé" and 1 shows "Désactivé".
    remplitListe(LstEtatIo, lignesEtatIo_,
                 {LigneId(Libelle(34, ansi("Activé")), 1), LigneId(Libelle(35, ansi("Désactivé")), 0)});
    remplitListe(LstCameras, lignesCameras_, LignesCamerasSurVoie(aucun));
    {
        const QSignalBlocker bloque(LstPresets);
        LstPresets->clear();
        for (int p = 1; p <= 16; ++p)
            LstPresets->addItem(QStringLiteral("Preset %1").arg(p));
    }
    remplitListe(LstEcrans, lignesEcrans_, LignesEcrans(aucun));
}

// The device id alone does not name a line; the output number is compared as well, since
// LstPeriphsChange reads both from the chosen line.
int TFormDestinataire::IndexPeripherique(int32_t idPeripherique, int32_t sortie) const
{
    return IndexLigne(lignesPeriphs_, idPeripherique, sortie);
}

int TFormDestinataire::IndexCamera(int32_t idCamera) const { return IndexLigne(lignesCameras_, idCamera); }

int TFormDestinataire::IndexEcran(int32_t idEcran) const { return IndexLigne(lignesEcrans_, idEcran); }

// Loads the fields that have no binding. Each id goes into its member first, and the list is then
// placed on the line that matches it.
void TFormDestinataire::ChargePage(const uint8_t* enregistrement)
{
    const D& d = destinataire(enregistrement);
    Couleur->SetColor(d.CouleurCamera());
    IdPeripherique = d.IdPeripheriqueSortie();
    NumeroSortie = d.NumeroSortie();
    (d.SortieStable() != 0 ? RbStable : RbImpulsion)->setChecked(true);
    // Called directly because the duration controls otherwise follow only a click on one of the
    // two radio buttons.
    MetAJourDureeSortie();
    LstPeriphs->setCurrentIndex(IndexPeripherique(IdPeripherique, NumeroSortie));
    LstEtatIo->setCurrentIndex(d.EtatSortie() != 0 ? 1 : 0);
    IdCamera = d.IdCameraPreset();
    LstCameras->setCurrentIndex(IndexCamera(IdCamera));
    IdEcran = d.IdEcran();
    LstEcrans->setCurrentIndex(IndexEcran(IdEcran));
}

// Compares the same seven fields that EcritPage writes. A field missing here could be changed
// without the page noticing; one missing there would be reported as changed but not stored.
bool TFormDestinataire::PageModifiee(const uint8_t* enregistrement) const
{
    const D& d = destinataire(enregistrement);
    return Couleur->Color() != d.CouleurCamera() || IdPeripherique != d.IdPeripheriqueSortie() ||
           NumeroSortie != d.NumeroSortie() || RbStable->isChecked() != (d.SortieStable() != 0) ||
           LstEtatIo->currentIndex() != d.EtatSortie() || IdCamera != d.IdCameraPreset() || IdEcran != d.IdEcran();
}

// The pulse length and the preset's number and duration are absent on purpose: their bindings
// carry them.
void TFormDestinataire::EcritPage(uint8_t* enregistrement)
{
    D& d = destinataire(enregistrement);
    d.FixeCouleurCamera(Couleur->Color());
    d.FixeIdPeripheriqueSortie(IdPeripherique);
    d.FixeNumeroSortie(NumeroSortie);
    d.FixeSortieStable(RbStable->isChecked() ? 1 : 0);
    d.FixeEtatSortie(LstEtatIo->currentIndex()); // the entry's position, not the number its line carries
    d.FixeIdCameraPreset(IdCamera);
    d.FixeIdEcran(IdEcran);
}

void TFormDestinataire::LstPeriphsChange()
{
    const int i = LstPeriphs->currentIndex();
    // With no line selected the index is -1, and the device and output held so far are kept.
    if (i >= 0 && std::size_t(i) < lignesPeriphs_.size()) {
        const int32_t id = Champ2(lignesPeriphs_[std::size_t(i)]);
        // The device is looked up again because it may have left the table since the list was
        // filled. Both values then become 0, so that no output number stays behind without its
        // device.
        const bool existe = CherchePeripherique(id) >= 0;
        IdPeripherique = existe ? id : 0;
        NumeroSortie = existe ? Champ3(lignesPeriphs_[std::size_t(i)]) : 0;
    }
    VerifieModifications();
}

void TFormDestinataire::LstCamerasChange()
{
    const int i = LstCameras->currentIndex();
    if (i >= 0 && std::size_t(i) < lignesCameras_.size()) {
        const int32_t id = Champ2(lignesCameras_[std::size_t(i)]);
        // An id that is no longer in the camera table is replaced by 0, as for the devices; the
        // screens are treated alike below.
        IdCamera = ChercheCamera(id) >= 0 ? id : 0;
    }
    VerifieModifications();
}

void TFormDestinataire::LstEcransChange()
{
    const int i = LstEcrans->currentIndex();
    if (i >= 0 && std::size_t(i) < lignesEcrans_.size()) {
        const int32_t id = Champ2(lignesEcrans_[std::size_t(i)]);
        IdEcran = ChercheEcran(id) >= 0 ? id : 0;
    }
    VerifieModifications();
}

// The length applies to a pulse only. In stable mode the controls are greyed, but the number in
// them is kept.
void TFormDestinataire::MetAJourDureeSortie()
{
    const bool impulsion = RbImpulsion->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(SpinDureeIo), static_cast<QWidget*>(LabelSortieDuree),
                       static_cast<QWidget*>(LabelSortieSecondes)})
        w->setEnabled(impulsion);
}

void TFormDestinataire::RbStableClick()
{
    MetAJourDureeSortie();
    VerifieModifications();
}

void TFormDestinataire::RbImpulsionClick()
{
    MetAJourDureeSortie();
    VerifieModifications();
}

void TFormDestinataire::CouleurClick()
{
    // Opens on the colour last accepted in this dialog, which may differ from the one the panel
    // shows for the loaded recipient.
    QColorDialog ColorDialog1(versQColor(couleurDialogue_), this);
    if (ExecuteModal(ClasseFiche::TFormDestinataire, ColorDialog1) == QDialog::Accepted) {
        // Falls back on the dialog's current colour when no valid selected colour is reported.
        couleurDialogue_ = depuisQColor(ColorDialog1.selectedColor().isValid() ? ColorDialog1.selectedColor()
                                                                              : ColorDialog1.currentColor());
        Couleur->SetColor(couleurDialogue_);
    }
    VerifieModifications();
}

// Returns true only for a label that is neither empty nor used by another recipient; otherwise it
// shows the reason and returns false.
bool TFormDestinataire::VerifieDonnees()
{
    // The trimmed text is put back into the field, so that the label checked is also the one
    // shown. VerifieLibelle expects it trimmed: a label of spaces only becomes empty and is
    // refused.
    EditLibelle->setText(EditLibelle->text().trimmed());
    const std::string libelle = depuisQString(EditLibelle->text());
    DemandeMessage d;
    // IndexDonnees leaves out the record being edited, which would otherwise clash with its own
    // label.
    switch (VerifieLibelle(destinatairesUtilises(), IndexDonnees, libelle)) {
    case ControleLibelle::Valide:
        return true;
    case ControleLibelle::Double:
        d.numeroMessage = 46;
        d.texte = Message(46, ansi("Saisie refusée")) + "\r\n\r\n" + Message(48, ansi("Libellé déjà utilisé"));
        break;
    case ControleLibelle::Vide:
        d.numeroMessage = 39;
        // The caption beside the field is added to name what is missing.
        d.texte = Message(39, "Champs obligatoires manquants") + "\r\n\r\n" + depuisQString(LabelLibelle->text()) +
                  "\r\n";
        break;
    }
    d.titre = Message(18, "Erreur");
    d.style = BoiteOk;
    messageService().affiche(d);
    return false;
}

bool TFormDestinataire::eventFilter(QObject* objet, QEvent* evenement)
{
    // The colour panel gets its click from here: the release of the left button opens the colour
    // dialog, and the event goes no further. Everything else is left to the base class.
    if (objet == Couleur && evenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        CouleurClick();
        return true;
    }
    return CadreFiche::eventFilter(objet, evenement);
}

void EnregistrePageDestinataire(RegistreFiches& hote)
{
    // Hands over a function and not a page: the page is built when the host calls it, with the
    // widget given then as its parent.
    hote.EnregistreFiche(ClasseFiche::TFormDestinataire,
                         [](QWidget* proprietaire) { return new TFormDestinataire(proprietaire); });
}
