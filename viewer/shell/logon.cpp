/*
 * Logs users on and off and keeps the rights record, the user label and the Logon button in step.
 * BasculeLogon picks the direction from UtilisateurIdentifie; logging on goes through
 * DemandeIdentification, which ends in a user, open access or a refusal. The dialog reports
 * through ResultatIdentification in the shared rights, so that field is cleared before each dialog
 * and read after it. IdentificationHebergee is a separate way in that skips the users file and the
 * user's screen.
 */
#include "viewer/shell/logon.h"

#include <cstring>

#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/dialogue_identification.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/identification.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/notices_identification.h"
#include "viewer/base/programmes_lecteur.h"
#include "viewer/base/textes_lecteur.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

// Held as a function static, so it exists from its first use; while it is empty, Execute runs the
// dialog's own exec().
ExecuteurIdentification& Executeur()
{
    static ExecuteurIdentification executeur;
    return executeur;
}

void Execute(TDIdentification& dialogue)
{
    if (Executeur())
        Executeur()(dialogue);
    else
        dialogue.exec();
}

// The dialog, with the hosted mode off so that the users file always applies here; a proposed
// name replaces the last one typed.
void OuvreDialogue(TLecteurPrincipale& form, std::string_view nomPropose)
{
    // A reference to the shared mode: it must read 0 while the dialog is built and run, and gets
    // its former value back afterwards.
    uint8_t& heberge = Visu().Mots.ModeHeberge;
    const uint8_t memoire = heberge;
    heberge = 0;
    TDIdentification dialogue(&form);
    if (!nomPropose.empty())
        dialogue.EditNom->setText(zr8::versQString(nomPropose));
    Execute(dialogue);
    heberge = memoire;
}

void Deconnecte(TLecteurPrincipale& form)
{
    // The screen is saved first, while the panes are still open and the current user is still
    // known; EtatDeconnecte clears that record last.
    SauveEcranUtilisateur(&form, UtilisateurCourant(), true);
    FermePTZEtVoies(form);
    EcritNoticeIdentification(Notice::Fin);
    EtatDeconnecte(form);
}

void Connecte(TLecteurPrincipale& form)
{
    DroitsVisu& droits = Droits();
    // The user record is copied before the dialog can change it, and put back when the log-on
    // fails.
    droits.CopieFicheUtilisateur = droits.FicheUtilisateur;
    FermePTZEtVoies(form);
    if (DemandeIdentification(form) != 0) {
        droits.FicheUtilisateur = droits.CopieFicheUtilisateur;
        return;
    }
    // Live mode is started here only for a named user; with open access this step is skipped.
    if (!droits.AccesLibre)
        InitModeLive(form, 1, true);
    PoseTexteLangue(*form.BoutonLogon, 27);
    droits.UtilisateurIdentifie = 1;
}

} // namespace

void ChoisitExecuteurIdentification(ExecuteurIdentification executeur)
{
    Executeur() = std::move(executeur);
}

// Tries three cases in order: a users file with users opens the dialog, a multi-site or anonymous
// recorder gives open access, and otherwise the user is told that nobody is defined.
// UtilisateurIdentifie is left to the caller.
int DemandeIdentification(TLecteurPrincipale& form, std::string_view nomPropose)
{
    const EtatVisualisateur& etat = Visu();
    DroitsVisu& droits = Droits();
    if (UtilisateursDefinis(etat.Dossiers.DossierDonnees / FichierUtilisateurs)) {
        // Cleared first, so a dialog closed without setting it counts as a refusal and returns -1
        // before the label or screen changes.
        droits.ResultatIdentification = 0;
        OuvreDialogue(form, nomPropose);
        if (!droits.ResultatIdentification)
            return -1;
        const std::string login = droits.FicheUtilisateur.Login();
        form.LabelUser->setText(zr8::versQString(login));
        ChargeEcranUtilisateur(&form, login, true);
        return 0;
    }
    if (etat.Mots.ModeMultiSites || Lecteur().Enregistreur.AccesAnonyme()) {
        droits.AccesLibre = 1;
        form.BoutonLogon->hide();
        form.LabelUser->clear();
        ChargeEcranUtilisateur(&form, {}, true);
        return 0;
    }
    AfficheAucunUtilisateur(form);
    // A stop request that closed the box ends the log-on there: the settings program is not
    // offered to a viewer that is ending.
    if (!zr8::boitesArretees())
        LanceProgrammeLibre(etat.Dossiers.DossierBase, "zozivezo");
    return -1;
}

bool IdentificationHebergee(TLecteurPrincipale& form)
{
    DroitsVisu& droits = Droits();
    // Unlike Connecte, this keeps no copy: after a refusal the user record is not restored to the
    // former user.
    droits.FicheUtilisateur = ParametresUtilisateur{};
    droits.AccesLibre = 0;
    droits.ResultatIdentification = 0;
    {
        // The inner block destroys the dialog before its result is read.
        TDIdentification dialogue(&form);
        Execute(dialogue);
    }
    if (!droits.ResultatIdentification)
        return false;
    form.LabelUser->setText(zr8::versQString(droits.FicheUtilisateur.Login()));
    return true;
}

void AfficheAucunUtilisateur(TLecteurPrincipale&)
{
    Droits().AucunUtilisateurSignale = 1;
    std::string message;
    // Joins the five texts with line breaks, none before the first. If one cannot be read the
    // whole message is dropped, so a partial text is never shown.
    for (int numero = 182; numero <= 186; ++numero) {
        std::string ligne;
        if (TexteLangue(numero, ligne) != 0) {
            message.clear();
            break;
        }
        message += (numero == 182 ? "" : "\n") + ligne;
    }
    zr8::Boite(message, TitreBoitesVisualisateur);
}

void BasculeLogon(TLecteurPrincipale& form)
{
    if (Droits().UtilisateurIdentifie)
        Deconnecte(form);
    else
        Connecte(form);
}

// Also callable without Deconnecte: it resets the record, label, automatic filling, mosaic and
// button, but saves no screen and sends no notice.
void EtatDeconnecte(TLecteurPrincipale& form)
{
    DroitsVisu& droits = Droits();
    droits.FicheUtilisateur = ParametresUtilisateur{};
    form.LabelUser->clear();
    form.FlagAutoRemplissage->setChecked(false);
    ChoisitMosaique(2, 0, 0);
    PoseTexteLangue(*form.BoutonLogon, 26);
    droits.UtilisateurIdentifie = 0;
}
