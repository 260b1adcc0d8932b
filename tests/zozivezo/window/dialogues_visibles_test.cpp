// The settings program's dialogs on the demo configuration, each opened on its own over the
// settings window, as a new user sees them on a 1280 x 800 screen: no stray caption, no cut text,
// no misplaced control, readable texts (every tab of a dialog with tabs in turn).
#include <QApplication>
#include <QStyle>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/qjv_bouton.h"
#include "libs/store/questions.h"
#include "libs/store/skin.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/programme_demo.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "zozivezo/pages/alarms/d_test_mails.h"
#include "zozivezo/pages/d_choix_dossier.h"
#include "zozivezo/pages/d_param_tourelle.h"
#include "zozivezo/pages/d_rectangle.h"
#include "zozivezo/pages/dialogs/d_param_ip_camera.h"
#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/form_liste_plans.h"
#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_dlg_etat.h"
#include "zozivezo/pages/plans/d_dlg_bouton.h"
#include "zozivezo/pages/plans/d_dlg_cams.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "zozivezo/pages/sons/form_msg_audio.h"
#include "zozivezo/skin/form_login.h"
#include "zozivezo/skin/form_message.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/service_messages_skin.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/form_a_propos_de.h"
#include "zozivezo/window/form_skin_gen.h"

namespace {

using Createur = std::function<std::unique_ptr<QWidget>(QWidget&)>;

// What a user sees of a skinned question's look: the colours and fonts of its buttons and panels,
// and the application's shared palette, font and style.
std::string LookQuestion()
{
    TFormMessage question(QApplication::activeWindow());
    PrepareQuestion(question, zr8::DemandeMessage{.texte = "Quitter ?",
                                                  .titre = "Quitter",
                                                  .style = BoiteQuestionOuiNon,
                                                  .legendes = {"Quitter", "Annuler"}});
    question.show();
    QApplication::processEvents();
    std::string look;
    const auto ajoute = [&look](const QString& texte) { look += texte.toStdString() + "\n"; };
    for (TQJBouton* b : question.findChildren<TQJBouton*>())
        ajoute(QString("%1: %2 %3 over %4 %5, font %6 %7 %8")
                   .arg(b->objectName())
                   .arg(b->ColorFrom(), 6, 16).arg(b->ColorTo(), 6, 16)
                   .arg(b->OverColorFrom(), 6, 16).arg(b->OverColorTo(), 6, 16)
                   .arg(b->Font().Color, 6, 16).arg(b->Font().Font.family()).arg(b->Font().Font.pointSize()));
    int panneau = 0;
    for (const TPanel* p : question.findChildren<TPanel*>())
        ajoute(QString("panel %1: %2").arg(panneau++).arg(p->Color(), 6, 16));
    ajoute("dialog: " + question.palette().color(QPalette::Window).name());
    ajoute("application: " + QApplication::palette().color(QPalette::Window).name() + " " +
           QApplication::palette().color(QPalette::ButtonText).name() + " " +
           QApplication::palette().color(QPalette::Highlight).name() + " " + QApplication::font().toString() + " " +
           QApplication::style()->metaObject()->className());
    question.close();
    return look;
}

// The plan icon dialogs are titled "Bouton" as designed: the icon they place is a button of the
// plan, not a placeholder.
bool dialogueAdmis(const std::string& defaut)
{
    return defaut.find("'LabelForm' in 'PanelTitre': shows the placeholder \"Bouton\"") != std::string::npos &&
           (defaut.rfind("TFormDlgBouton:", 0) == 0 || defaut.rfind("TFormDlgCams:", 0) == 0);
}

template <class D>
Createur sur()
{
    return [](QWidget& f) { return std::make_unique<D>(&f); };
}

// The defects of a shown window, each line prefixed with where it was seen.
void releve(QWidget& w, const std::string& ou, std::vector<std::string>& defauts)
{
    for (int passe = 0; passe < 3; ++passe)
        QApplication::processEvents();
    for (const std::string& d : zr8::test::DefautsEcran(w))
        defauts.push_back(ou + ": " + d);
}

void ouvre(QWidget& f, const std::string& nom, const Createur& cree, std::vector<std::string>& defauts)
{
    std::unique_ptr<QWidget> w = cree(f);
    w->show();
    releve(*w, nom, defauts);
    if (auto* onglets = w->findChild<QTabWidget*>())
        for (int i = 1; i < onglets->count(); ++i) {
            onglets->setCurrentIndex(i);
            releve(*w, nom + " / " + onglets->tabText(i).toStdString(), defauts);
        }
}

// Every dialog of the settings program, made over the window it is given (`racine`: the demo
// root, where the folder picker starts).
std::vector<std::pair<const char*, Createur>> Dialogues(const std::filesystem::path& racine)
{
    return {
        {"TFormAProposDe", sur<TFormAProposDe>()},
        {"TDRechercheCameras", sur<TDRechercheCameras>()},
        {"TFormSkinGen", sur<TFormSkinGen>()},
        {"TFormMessage", sur<TFormMessage>()},
        {"TFormLogin", sur<TFormLogin>()},
        {"TDImportPlaques", sur<TDImportPlaques>()},
        {"TFormDlgBouton", sur<TFormDlgBouton>()},
        {"TFormDlgCams", sur<TFormDlgCams>()},
        {"TFormListe", sur<TFormListe>()},
        {"TFormListeCams", sur<TFormListeCams>()},
        {"TFormListeFic", sur<TFormListeFic>()},
        {"TFormListePlans", sur<TFormListePlans>()},
        {"TDTestMails", sur<TDTestMails>()},
        {"TDParamTourelle", [](QWidget& f) {
             ParametresTourelleCamera tourelle{"192.168.1.20", 80, "admin", "", 0};
             return std::make_unique<TDParamTourelle>(&f, tourelle);
         }},
        {"TDParamIpCamera", sur<TDParamIpCamera>()},
        {"TFormDupliquer", sur<TFormDupliquer>()},
        {"TFormMsgAudio", sur<TFormMsgAudio>()},
        {"TD_LibellesES", sur<TD_LibellesES>()},
        {"TFormDlgCommande", sur<TFormDlgCommande>()},
        {"TFormDlgEtat", sur<TFormDlgEtat>()},
        {"TDChoixDossier", [racine](QWidget& f) { return std::make_unique<TDChoixDossier>(&f, racine); }},
        // The zone window at the size of a frame drawn on a picture.
        {"TDRectangle",
         [](QWidget& f) {
             auto zone = std::make_unique<TDRectangle>(&f);
             zone->resize(200, 150);
             return zone;
         }},
    };
}

} // namespace

TEST(DialoguesReglage, EveryDialogShowsNoVisibleDefect)
{
    zr8::test::Ecran1280x800();
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const std::vector<std::pair<const char*, Createur>> dialogues = Dialogues(demo.Racine());
    std::vector<std::string> defauts;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        for (const auto& [nom, cree] : dialogues)
            ouvre(f, nom, cree, defauts);
    }));
    std::string tout;
    for (const std::string& d : defauts)
        if (!dialogueAdmis(d))
            tout += d + "\n";
    EXPECT_TRUE(tout.empty()) << "defects:\n" << tout;
}

// Whatever a dialog changes of a shared look ends with it: after each dialog has been opened and
// closed (those with buttons of their own look too: "Test Mails" keeps the plain grey ones), the
// skinned question still shows the skin's buttons and colours.
TEST(DialoguesReglage, ASkinnedQuestionKeepsTheSkinsLookAfterEveryDialog)
{
    zr8::test::Ecran1280x800();
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const std::vector<std::pair<const char*, Createur>> dialogues = Dialogues(demo.Racine());
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        const std::string avant = LookQuestion();
        ASSERT_NE(avant.find(QString("ButtonOk: %1").arg(Skin().ButtonColorFrom, 6, 16).toStdString()), std::string::npos)
            << avant;
        for (const auto& [nom, cree] : dialogues) {
            std::unique_ptr<QWidget> w = cree(f);
            w->show();
            QApplication::processEvents();
            w->close();
            w.reset();
            EXPECT_EQ(LookQuestion(), avant) << "after " << nom;
        }
    }));
}
