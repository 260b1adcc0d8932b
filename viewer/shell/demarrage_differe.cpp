/*
 * Runs the steps that follow the main window's creation, in a fixed order, from DemarrageDiffere
 * down to the small helpers above it. The helpers share the viewer state read through Visu() and
 * the rights record behind Droits(), which the log-on fills and the later steps read. Each step
 * that can put up a box is followed by a test for a stop request, so a start cut short leaves the
 * watchdog stopped and InitTerminee untouched. A failed log-on does not end the start: the live
 * display is still set up, without a user's name.
 */
#include "viewer/shell/demarrage_differe.h"

#include <QSlider>
#include <atomic>
#include <cstdio>

#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/base/cameras_pilotables.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/familles_donnees.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/base/identification.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/logon.h"
#include "viewer/shell/notices_identification.h"
#include "viewer/base/programmes_lecteur.h"
#include "viewer/base/textes_lecteur.h"
#include "viewer/base/trace_visu.h"

namespace {

// Step 3: without a steerable camera the joystick is ignored.
void OptionJoystick(TLecteurPrincipale& form)
{
    // One steerable camera in the sites' camera files is enough to leave the option as the user
    // has it.
    const EtatVisualisateur& etat = Visu();
    if (UneCameraPilotable(FichiersSites(etat.Dossiers.DossierDonnees, etat.Mots.ModeMultiSites, etat.Sites,
                                         "cameras_v1.dat")))
        return;
    form.cbFlagGestionJoystick->setChecked(false);
    form.cbFlagGestionJoystick->hide();
    // GestionJoystick is a plain byte, stored through atomic_ref so that the write does not race
    // with other atomic accesses to it.
    std::atomic_ref<uint8_t>(Droits().GestionJoystick).store(0);
}

// Step 4: the data-source windows know their numbers from their creation; they start hidden.
void MasqueFenetresDonnees(TLecteurPrincipale& form)
{
    // The windows may not exist, so both uses of the pointer are guarded while the trace lines are
    // written either way.
    FenetresDonnees* f = form.Formes.Donnees;
    if (f) {
        auto masque = [](auto& fenetres) {
            for (auto& fenetre : fenetres)
                fenetre->hide();
        };
        masque(f->FenetresCaisses);
        masque(f->FenetresCaissesOMC);
        masque(f->FenetresClaviers);
        masque(f->FenetresMesures);
    }
    EcritLog("TimerInitTimer 2", 0);
    if (f && f->FenetreRecoFace)
        f->FenetreRecoFace->hide();
    EcritLog("TimerInitTimer 3", 0);
}

// Step 5.3: the "LOGIN AUTOMATIQUE" byte, for the user the word LOGIN: names when it is given.
bool LogonAutomatique(TLecteurPrincipale& form)
{
    const EtatVisualisateur& etat = Visu();
    DroitsVisu& droits = Droits();
    // On a match the call fills FicheUtilisateur; the lines below read the login from that record
    // and not from the configured word.
    if (!TrouveLogonAutomatique(etat.Dossiers.DossierDonnees / FichierUtilisateurs, etat.Mots.ConnexionAuto,
                                etat.Mots.UtilisateurAuto, droits.FicheUtilisateur))
        return false;
    droits.ResultatIdentification = 1;
    const std::string login = droits.FicheUtilisateur.Login();
    EcritNoticeLogonAutomatique(login);
    form.LabelUser->setText(zr8::versQString(login));
    ChargeEcranUtilisateur(&form, login, true);
    return true;
}

// Step 5: true when a user is logged on or open access holds; false when the window closes or a
// stop request closed the log-on's box or dialog.
bool LogOn(TLecteurPrincipale& form, bool& echec)
{
    const EtatVisualisateur& etat = Visu();
    DroitsVisu& droits = Droits();
    // A hosted client whose data is already downloaded keeps the record it has: this return must
    // stay ahead of the reset below, which would erase it.
    if (etat.Mots.ModeHeberge && Lecteur().DonneesTelechargees) {
        ChargeEcranUtilisateur(&form, droits.FicheUtilisateur.Login(), true);
        return true;
    }
    // Empties the record before either kind of log-on, so that nothing of a previous user remains
    // if both fail.
    droits.FicheUtilisateur = ParametresUtilisateur{};
    form.LabelUser->clear();
    InitModeLive(form, 1, true);
    EcritLog("TimerInitTimer 4", 0);
    const std::string_view nomPropose = etat.Mots.ConnexionAuto ? std::string_view(etat.Mots.UtilisateurAuto) : "";
    // The dialog is asked for only when the automatic log-on fails, with the configured name
    // proposed if there is one.
    if (!LogonAutomatique(form) && DemandeIdentification(form, nomPropose) == -1) {
        // A stop request also ends the dialog with -1; testing it first keeps it from being
        // handled as a refused log-on.
        if (zr8::boitesArretees())
            return false;
        // The function still returns true after this, so the caller has to look at echec to know
        // that nobody is logged on.
        echec = true;
        FermePTZEtVoies(form);
        EtatDeconnecte(form);
    }
    // Comes after the log-on whatever its outcome: a viewer that is neither local nor hosted
    // closes when the recorder forbids such clients.
    if (!etat.Mots.MonitoringLocal && !etat.Mots.ModeHeberge && Lecteur().Enregistreur.InterdireNonHeberges()) {
        MessageLangue(176, zr8::BoiteOk);
        form.FermeSansQuestion();
        return false;
    }
    return true;
}

// Called only when the log-on did not fail. With open access the name stays blank and
// UtilisateurIdentifie is not set; otherwise the log-on button changes its caption to text 27.
void AfficheUtilisateur(TLecteurPrincipale& form)
{
    DroitsVisu& droits = Droits();
    if (droits.AccesLibre) {
        form.LabelUser->clear();
        return;
    }
    form.LabelUser->setText(zr8::versQString(droits.FicheUtilisateur.Login()));
    PoseTexteLangue(*form.BoutonLogon, 27);
    droits.UtilisateurIdentifie = 1;
}

// Tells whether a camera is linked to at least one till, access or measure, stopping at the first
// found. DemarrageDiffere hides the overlay opacity slider and its label when there is none.
bool AuMoinsUnLien()
{
    for (int i = 0; i < NombreCameras; ++i) {
        const FicheCamera& c = TableCameras[static_cast<std::size_t>(i)];
        if (c.LiensCaisses.NombreCaisses > 0 || c.LiensAcces.NombreAcces > 0 || c.MesuresLiees > 0)
            return true;
    }
    return false;
}

// Two language texts joined by a line break; empty when either is missing.
std::string DeuxTextes(int premier, int second)
{
    std::string a, b;
    // A result other than 0 means the text was not found; the second is not looked up once the
    // first has failed.
    if (TexteLangue(premier, a) != 0 || TexteLangue(second, b) != 0)
        return {};
    return a + "\n" + b;
}

// Step 11: on the recorder's own monitor, offer the settings program when an address is not local.
void VerificationsLocales()
{
    const EtatVisualisateur& etat = Visu();
    if (!etat.Mots.MonitoringLocal || Droits().AucunUtilisateurSignale)
        return;
    // Stays 0 when both addresses are local. The alarm address is tested only if the server's is
    // local, so one box at most appears: with a local server and a distant alarm address, texts
    // 179 and 178 are joined.
    int premier = 0;
    if (!AdresseServeurLocale())
        premier = 177;
    else if (!AdresseAlarmesLocale())
        premier = 179;
    if (!premier)
        return;
    if (zr8::Boite(DeuxTextes(premier, 178), TitreBoitesVisualisateur, zr8::BoiteOuiNon) == zr8::ReponseOui)
        LanceProgrammeLibre(etat.Dossiers.DossierBase, "zozivezo");
}

} // namespace

// A stop request ends the start wherever it waits on a box: nothing after the box runs.
void DemarrageDiffere(TLecteurPrincipale& form)
{
    EcritLog("TimerInitTimer", 0);
    form.TimerInit->stop();
    if (zr8::boitesArretees())
        return;
    // Without a configuration there is nothing to log on to, so the window closes before the other
    // steps, and without asking.
    if (Lecteur().ConfigurationAbsente) {
        form.FermeSansQuestion();
        return;
    }
    const EtatVisualisateur& etat = Visu();
    OptionJoystick(form);
    MasqueFenetresDonnees(form);
    bool echec = false;
    if (!LogOn(form, echec))
        return;
    // After a failed log-on the window keeps the disconnected state that LogOn gave it.
    if (!echec)
        AfficheUtilisateur(form);
    form.CaseTailleReelle->show();
    form.ZoneVoies->show();
    // LogOn returns before its own InitModeLive for a hosted client with downloaded data, so this
    // call is the one that sets live mode there; in the other cases it repeats it now that the
    // pane area is shown.
    InitModeLive(form, 1, true);
    EcritLog("TimerInitTimer 5", 0);
    if (!AuMoinsUnLien()) {
        form.OpaciteLEO->hide();
        form.LabelOpaciteLEO->hide();
    }
    EcritLog("TimerInitTimer 6", 0);
    form.TimerLEO->start();
    // Replaces whatever interval the timer had: the first pane sizing comes 3 s from here.
    form.TimerInitTaille->setInterval(3000);
    form.TimerInitTaille->start();
    if (etat.Mots.DemarrageMagneto)
        InitModeMagneto(form);
    VerificationsLocales();
    // The local checks may have waited on a box, so the stop request is tested again before other
    // programs are launched.
    if (zr8::boitesArretees())
        return;
    LanceProgrammeLibre(etat.Dossiers.DossierBase, "Zr8_AxisT8312.exe");
    LanceProgrammeLibre(etat.Dossiers.DossierBase, "Zr8_AxisT8313.exe");
    // The watchdog and the end-of-start mark come last, so neither is set by a start that returned
    // earlier.
    form.TimerWATCHDOG->start();
    Droits().InitTerminee = 1;
    EcritLog("TimerInitTimer 7", 0);
}
