// Writes screenshots of the skinned question dialog and log-on (PNG) into the folder given as
// argument, rendered on Qt's offscreen platform with a sample look and skin.
#include <QLabel>

#include "platform/cp1252.h"
#include "tools/zozivezo/programme_captures.h"
#include "zozivezo/skin/form_login.h"
#include "zozivezo/skin/form_message.h"
#include "zozivezo/skin/service_messages_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/questions.h"
#include "libs/store/skin.h"
#include "libs/store/tables/tables_parametres.h"
#include "tests/support/verif_ecran/verif_capture.h"

using zr8::test::SauveFenetreVerifiee;

namespace {

// Fills the global look and skin that the pictures share; prendTout runs it first, so the values
// are in place before any dialog is built.
void habille()
{
    ValeursLook& look = Etat().Look;
    look.CouleurFondFormulaire = 0xFFF2E8;
    look.CouleurFondPanneau = 0x7A4A1E;
    look.CouleurTexteBouton = 0xFFFFFF;
    look.CouleurPolice = 0x202020;
    look.NomPolice = "DejaVu Sans";
    look.TaillePolice = 10;
    ParametresSkin& skin = Skin();
    skin.ButtonColorFrom = 0x7A4A1E;
    skin.ButtonColorTo = 0x3A200A;
    // Copied from the look, so these two lines must stay after the look's colours are set.
    skin.FormBackgroundColor = look.CouleurFondFormulaire;
    skin.PanelBackgroundColor = look.CouleurFondPanneau;
}

bool capture(const QDir& dossier, const char* nom, int type, std::vector<std::string> legendes)
{
    TFormMessage dialogue;
    zr8::DemandeMessage d;
    d.titre = "Quitter";
    // The accent is why this text goes through ansi; the title and the captions passed below are
    // plain ASCII.
    d.texte = zr8::ansi("Quitter le programme de réglage ?");
    d.style = type;
    d.legendes = std::move(legendes);
    PrepareQuestion(dialogue, d);
    // Comes after PrepareQuestion so that the size is computed from the filled dialog.
    dialogue.adjustSize();
    return SauveFenetreVerifiee(dialogue, dossier.filePath(QString::fromLatin1(nom)).toStdString());
}

// The log-on as a user with the settings right finds it.
bool captureConnexion(const QDir& dossier)
{
    // Bound by reference, so the setters change the shared table itself; entry 0 goes with the
    // count of 1 set below.
    ParametresUtilisateur& admin = Tables().ParametresUtilisateurs[0];
    admin.FixeLogin("admin");
    admin.FixeDroitAdministrer(1);
    Tables().NbUtilisateurs = 1;
    TFormLogin dialogue;
    return SauveFenetreVerifiee(dialogue, dossier.filePath(QStringLiteral("connexion.png")).toStdString());
}

bool prendTout(const QDir& dossier)
{
    habille();
    bool ok = capture(dossier, "question_deux_boutons.png", BoiteQuestionOuiNon, {"Quitter", "Annuler"});
    // &= does not short-circuit: if the first picture fails, the others are still taken and ok
    // stays false.
    ok &= capture(dossier, "question_trois_boutons.png", BoiteQuestionOuiNonAnnuler,
                  {"Enregistrer et quitter", "Annuler", "Quitter sans enregistrer"});
    ok &= captureConnexion(dossier);
    return ok;
}

} // namespace

// ProgrammeCaptures creates the QApplication before it calls prendTout, and widgets cannot be
// built without one.
int main(int argc, char** argv) { return ProgrammeCaptures(argc, argv, prendTout); }
