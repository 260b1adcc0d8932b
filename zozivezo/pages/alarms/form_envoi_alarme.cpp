/*
 * Runs the page of one alarm rule: binds its controls to the record, loads it, detects changes,
 * checks the entry and writes it back. Simple fields travel through `Liaisons`, while the
 * schedule, the three lists and their modes go through ChargePage, PageModifiee and EcritPage,
 * which must cover the same fields. The row counts are shared state: they decide whether a switch
 * to "all" asks before emptying a list, what the check sees and how many entries are written. They
 * must therefore be 0 before a load touches the mode buttons.
 */
#include "zozivezo/pages/alarms/form_envoi_alarme.h"

#include <algorithm>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/alarms/controles_alarmes.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using A = ParametresAlarme;

// The frame hands records over as raw bytes. Both overloads view those bytes in place without a
// copy, so the buffer must hold a whole record and stay alive while the reference is used; through
// the second one, writes land directly in the caller's buffer.
const A& regle(const uint8_t* octets) { return *reinterpret_cast<const A*>(octets); }
A& regle(uint8_t* octets) { return *reinterpret_cast<A*>(octets); }

// A view on the table, not a copy. The count is clamped first: an NbAlarmes of -1 gives an empty
// span, and one above CapaciteAlarmes stops at the capacity.
std::span<const A> reglesUtilisees()
{
    const TablesParametres& t = Tables();
    return {t.ParametresAlarmes.data(), std::size_t(std::clamp(t.NbAlarmes, 0, CapaciteAlarmes))};
}

// True as soon as one box is checked, false for an empty vector. A disabled box that is checked
// still counts.
bool coche(const std::vector<QCheckBox*>& cases)
{
    return std::any_of(cases.begin(), cases.end(), [](const QCheckBox* c) { return c->isChecked(); });
}

void boite(int numero, std::string texte)
{
    Boite(std::move(texte), Message(18, "Erreur"), BoiteOk, numero);
}

} // namespace

// The controls come first because the bindings, the initialisation and the styling all take their
// pointers. PanelAlarmesCams is the model panel: it goes to FormCreate, and its style is then
// copied to the three other main panels.
TFormEnvoiAlarme::TFormEnvoiAlarme(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormEnvoiAlarme, proprietaire)
{
    setWindowTitle("Envoi d'alarmes");
    LabelForm->setText("Envoi d'alarmes");
    construitControles();
    Source = SourceDe(Tables().ParametresAlarmes, ChercheAlarme, TrieAlarmes);
    construitLiaisons();
    InitialiseControles();
    FormCreate(PanelAlarmesCams);
    for (TPanel* p : {PanelAlarmesPeriphs, PanelAlarmesSysteme, PanelMedia, PanelCam, PanelPeriph, PanelDest})
        EffaceBordsPanneau(p);
    for (TPanel* p : {PanelAlarmesPeriphs, PanelMedia, PanelAlarmesSysteme})
        CopieStylePanneau(PanelAlarmesCams, p);
    for (TQJBouton* b : {BtnCamAjt, BtnCamSuppr, BtnPeriphAjt, BtnPeriphSuppr, BtnDestAjt, BtnDestSuppr,
                         BtnMsgAudioAlarmeSys})
        CopieStyleBouton(ButtonOk, b);
}

void TFormEnvoiAlarme::construitLiaisons()
{
    // The 20 given here is the same figure that InitialiseControles sets as the edit's maximum
    // length; change the two together.
    LiaisonControle libelle{{champLie(A::ChampLibelle), Comparaison::Exacte, Chargement::TelQuel, 20},
                            adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    // One row per switch of the record: six camera triggers, the input and system triggers, then
    // fifteen actions. A check box added to the page needs a row here, or the binding neither
    // loads nor saves it. Names can differ between the two sides, as ChampSurAlarmesEs and
    // cbSurAlarmeIo do.
    const std::pair<ChampLie, QCheckBox*> cases[] = {
        {champLie(A::ChampSurAlarmeMvt), cbSurAlarmeMvt},
        {champLie(A::ChampSurAlarmeObjet), cbSurAlarmeObjet},
        {champLie(A::ChampSurAlarmeSens), cbSurAlarmeSens},
        {champLie(A::ChampSurDefautVideo), cbSurDefautVideo},
        {champLie(A::ChampSurInactivite), cbSurInactivite},
        {champLie(A::ChampSurAlarmeFtp), cbSurAlarmeFtp},
        {champLie(A::ChampSurAlarmesEs), cbSurAlarmeIo},
        {champLie(A::ChampSurAlarmeSysteme), cbSurAlarmeSysteme},
        {champLie(A::ChampEnvoiMail), cbEnvoiMail},
        {champLie(A::ChampEnvoiSms), cbEnvoiSms},
        {champLie(A::ChampBipSonore), cbBipSonore},
        {champLie(A::ChampMonitoringPleinEcran), cbMonitoringPleinEcran},
        {champLie(A::ChampMonitoringPlan), cbMonitoringPlan},
        {champLie(A::ChampPresetCamera), cbPresetCamera},
        {champLie(A::ChampSortieIo), cbSortieIo},
        {champLie(A::ChampMsgVocalTel), cbMsgVocalTel},
        {champLie(A::ChampPrendreInstantane), cbPrendreInstantane},
        {champLie(A::ChampEnvoiFtp), cbEnvoiFtp},
        {champLie(A::ChampMsgHpPc), cbMsgHpPc},
        {champLie(A::ChampConsigne), cbConsigne},
        {champLie(A::ChampTaIp), cbTaIp},
        {champLie(A::ChampNVG), cbNVG},
        {champLie(A::ChampAlCamera), cbAlCamera},
    };
    for (const auto& [champ, c] : cases)
        Liaisons.ajoute({{champ}, adapte(c)});
    Liaisons.ajoute({{champLie(A::ChampFichierConsignes)}, adapte(EditFichierConsignes)});
}

void TFormEnvoiAlarme::InitialiseControles()
{
    EditLibelle->setMaxLength(20);
    PanelPlanning->ActiveBoutonsSelection(false);
}

// Used twice: construitDeclencheurs lays the boxes out in this order, and VerifieDonnees asks
// whether one of them is checked. The boxes must exist before the call, since the vector copies
// the pointers.
std::vector<QCheckBox*> TFormEnvoiAlarme::declencheursCameras() const
{
    return {cbSurAlarmeMvt, cbSurAlarmeObjet, cbSurAlarmeSens, cbSurDefautVideo, cbSurInactivite, cbSurAlarmeFtp};
}

// The order has no effect here, as the list only serves to find out whether one action is checked.
// A new action must be added, or a rule with that action alone would count as having none.
std::vector<QCheckBox*> TFormEnvoiAlarme::actions() const
{
    return {cbEnvoiMail,         cbEnvoiSms,  cbBipSonore, cbMonitoringPlan, cbMonitoringPleinEcran,
            cbPresetCamera,      cbAlCamera,  cbSortieIo,  cbMsgVocalTel,    cbPrendreInstantane,
            cbEnvoiFtp,          cbMsgHpPc,   cbConsigne,  cbTaIp,           cbNVG};
}

// Rebuilt at each call from the current pointers. The entries point to the page's own lists and
// counts, so emptying one through ListeGrille changes the page itself. The last number is both the
// text and the box number of the question asked before emptying.
std::array<TFormEnvoiAlarme::ListeGrille, 3> TFormEnvoiAlarme::listes()
{
    return {{{GridCameras, &Cameras, &NbCameras, rbCamGeneralOn, rbCamGeneralOff, BtnCamAjt, BtnCamSuppr, 83},
             {GridPeriphs, &Entrees, &NbEntrees, rbIoGeneralOn, rbIoGeneralOff, BtnPeriphAjt, BtnPeriphSuppr, 84},
             {GridDestinataires, &Destinataires, &NbDestinataires, rbDestGeneralOn, rbDestGeneralOff, BtnDestAjt,
              BtnDestSuppr, 85}}};
}

// Suppose the rule shown had 3 cameras in its list and the next one takes all cameras. Checking
// rbCamGeneralOn during the load runs the modification test; with the count still at 3 it would
// ask to empty a list the user never touched.
bool TFormEnvoiAlarme::AfficheDonnees()
{
    // Counts at 0 until the grids are filled: the mode buttons set by the load ask nothing.
    NbCameras = NbEntrees = NbDestinataires = 0;
    return CadreFiche::AfficheDonnees();
}

void TFormEnvoiAlarme::ChargePage(const uint8_t* enregistrement)
{
    const A& r = regle(enregistrement);
    PanelPlanning->ChargePlanning(r.octets() + A::ChampPlanning.offset);
    Cameras.Charge(r.ListeCameras());
    Entrees.Charge(r.ListeEntrees());
    Destinataires.Charge(r.ListeDestinataires());
    (r.ToutesCameras() != 0 ? rbCamGeneralOn : rbCamGeneralOff)->setChecked(true);
    (r.ToutesEntrees() != 0 ? rbIoGeneralOn : rbIoGeneralOff)->setChecked(true);
    (r.TousDestinataires() != 0 ? rbDestGeneralOn : rbDestGeneralOff)->setChecked(true);
    // The grids are filled after the mode buttons are set, while the counts are still 0. Moving
    // these calls above the setChecked lines would bring the question back during a load.
    RemplitGrilleCameras();
    RemplitGrillePeripheriques();
    RemplitGrilleDestinataires();
}

// Stops at the first difference. The modes are compared as on or off, so a stored 2 with the "all"
// button checked is not a change.
bool TFormEnvoiAlarme::PageModifiee(const uint8_t* enregistrement) const
{
    const A& r = regle(enregistrement);
    return PanelPlanning->PlanningModifie(r.octets() + A::ChampPlanning.offset) ||
           Cameras.Differe(r.ListeCameras()) || Entrees.Differe(r.ListeEntrees()) ||
           Destinataires.Differe(r.ListeDestinataires()) || rbCamGeneralOn->isChecked() != (r.ToutesCameras() != 0) ||
           rbIoGeneralOn->isChecked() != (r.ToutesEntrees() != 0) ||
           rbDestGeneralOn->isChecked() != (r.TousDestinataires() != 0);
}

void TFormEnvoiAlarme::EcritPage(uint8_t* enregistrement)
{
    A& r = regle(enregistrement);
    // The modes are written as exactly 1 or 0, whatever non-zero value was loaded.
    r.FixeToutesCameras(rbCamGeneralOn->isChecked() ? 1 : 0);
    r.FixeToutesEntrees(rbIoGeneralOn->isChecked() ? 1 : 0);
    r.FixeTousDestinataires(rbDestGeneralOn->isChecked() ? 1 : 0);
    PanelPlanning->EcritPlanning(r.octets() + A::ChampPlanning.offset);
    // Each list is written with the page's count next to it, so the count has to follow every
    // addition and removal.
    Cameras.Ecrit(r.ListeCameras(), NbCameras);
    Entrees.Ecrit(r.ListeEntrees(), NbEntrees);
    Destinataires.Ecrit(r.ListeDestinataires(), NbDestinataires);
}

// Brings one list in line with its mode. Choosing "all" with entries present asks first, and any
// answer but yes goes back to the list.
void TFormEnvoiAlarme::verifieMode(const ListeGrille& l)
{
    if (l.toutes->isChecked() && *l.compte > 0) {
        if (zr8::Boite(Message(l.messageVidage, ansi("Vider la liste ?")), Message(8, "Confirmation"), BoiteOuiNon, l.messageVidage) != ReponseOui) {
            // Checking this button releases the "all" button, whose `toggled` signal runs the
            // modification test again from inside this call. That nested pass finds the list mode
            // and asks nothing; the outer one then returns with the entries untouched.
            l.deLaListe->setChecked(true);
            return;
        }
        l.travail->Vide();
        *l.compte = 0;
        // Rows from index 1 on are removed and row 0 stays, so the grid's row count is not the
        // number of entries; `compte` is.
        l.grille->setRowCount(1);
    }
    const bool deLaListe = l.deLaListe->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(l.grille), static_cast<QWidget*>(l.ajout),
                       static_cast<QWidget*>(l.retrait)})
        w->setEnabled(deLaListe);
}

void TFormEnvoiAlarme::AvantVerifieModifications()
{
    // isEnabledTo(this) looks at the panel and the parents between it and the page, not at the
    // page's own state. While the entry panel is disabled, no question is asked and the list
    // buttons are not enabled again.
    if (!PanelFenetreSaisie->isEnabledTo(this))
        return;
    for (const ListeGrille& l : listes())
        verifieMode(l);
}

// Gathers the page's state in a plain structure, lets VerifieRegleAlarme judge it, then checks the
// label. The first refusal shows its box and returns false, so the user sees one message at a
// time.
bool TFormEnvoiAlarme::VerifieDonnees()
{
    SaisieAlarme s;
    s.DeclencheurCamera = coche(declencheursCameras());
    s.SurAlarmeIo = cbSurAlarmeIo->isChecked();
    s.SurAlarmeSysteme = cbSurAlarmeSysteme->isChecked();
    s.Action = coche(actions());
    // Seven of the fifteen actions count here. With cbBipSonore alone checked, Action is true and
    // this flag is false.
    s.ActionAvecDestinataires =
        coche({cbEnvoiMail, cbEnvoiSms, cbPresetCamera, cbAlCamera, cbSortieIo, cbMsgVocalTel, cbEnvoiFtp});
    s.MonitoringPlan = cbMonitoringPlan->isChecked();
    s.MonitoringPleinEcran = cbMonitoringPleinEcran->isChecked();
    s.CamerasDeLaListe = rbCamGeneralOff->isChecked();
    s.EntreesDeLaListe = rbIoGeneralOff->isChecked();
    // The recipients' flag has the opposite sense to the two above: it is read from the "all"
    // button, they from the "list" button.
    s.TousDestinataires = rbDestGeneralOn->isChecked();
    s.NbCameras = NbCameras;
    s.NbEntrees = NbEntrees;
    s.NbDestinataires = NbDestinataires;
    s.PlanningVide = PanelPlanning->PlanningVide();
    // The label is trimmed in its edit only once the earlier steps pass.
    if (const RefusAlarme refus = VerifieRegleAlarme(s); refus != RefusAlarme::Aucun) {
        // The refusal's enum value is also the number of its message and of its box, so
        // renumbering the enum changes the texts shown.
        const int n = int(refus);
        if (refus == RefusAlarme::DeuxEcrans)
            boite(n, depuisQString(cbMonitoringPlan->text()) + " et " + depuisQString(cbMonitoringPleinEcran->text()) +
                         "\r\n" + Message(n, ansi("Un seul écran possible")) + "\r\n");
        else
            boite(n, Message(n, ansi("Saisie incomplète")));
        return false;
    }
    // The trimmed text goes back into the edit, so the text checked is the text the binding will
    // read. A label of three spaces is empty by the time it is checked.
    EditLibelle->setText(EditLibelle->text().trimmed());
    switch (VerifieLibelle(reglesUtilisees(), IndexDonnees, depuisQString(EditLibelle->text()))) {
    case ControleLibelle::Double:
        boite(46, Message(46, ansi("Saisie refusée")) + "\r\n\r\n" + Message(48, ansi("Libellé déjà utilisé")));
        return false;
    case ControleLibelle::Vide:
        boite(39, Message(39, "Champs obligatoires manquants") + "\r\n\r\n" + depuisQString(LabelLibelle->text()) +
                      "\r\n");
        return false;
    case ControleLibelle::Valide:
        break;
    }
    return true;
}

// Registers a way to build the page, not a page: the lambda creates one with the given owner when
// the host calls it.
void EnregistrePageEnvoiAlarme(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormEnvoiAlarme,
                         [](QWidget* proprietaire) { return new TFormEnvoiAlarme(proprietaire); });
}
