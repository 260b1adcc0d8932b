/*
 * Drives the settings program through its real entry point so that a test can act as its user. A
 * Reglages prepares the demo data once, then each Lance runs the program from a cleared state and
 * hands control to the journey. The journey reads the window, the tree and the fields, and answers
 * boxes by their text. The free functions chain those steps into whole tasks and wait for a
 * visible result before going on. Their ASSERT lines leave only the function they stand in, so
 * callers check for fatal failures.
 */
#include "parcours_reglages.h"

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "platform/qt/fil_principal_qt.h"
#include "support/attente.h"
#include "support/parcours/controles_lus.h"
#include "support/ports_de_test.h"
#include "support/programme_demo.h"
#include "support/racine_demo.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "zozivezo/skin/service_messages_skin.h"
#include "zozivezo/window/form_reglage.h"

namespace fs = std::filesystem;

namespace parcours_reglages {

namespace {

// QApplication keeps references to these rather than copies, so they need static storage to
// outlive it.
int argc = 1;
char nom[] = "zozivezo";
char* argv[] = {nom, nullptr};

} // namespace

Reglages::Reglages()
{
    // Leaving here keeps pret_ false and creates no QApplication, so a test must check Pret()
    // before Lance.
    if (!p_.Pret())
        return;
    zr8::test::CopieRacineDemo(p_.Racine());
    fs::create_symlink(fs::path(ZR8_TEST_BIN_DIR) / "CMail", p_.Racine() / "CMail");
    application_ = std::make_unique<QApplication>(argc, argv);
    pret_ = zr8::test::EcritDemoDeTest(p_.Racine());
}

// Defined here because the header only forward-declares QApplication, and unique_ptr needs the
// complete type to delete it.
Reglages::~Reglages() = default;

int Reglages::Lance(const std::function<void()>& journee)
{
    // What a new process starts without: the tables and the log-on of the previous start.
    VideTables();
    Etat().NomProgramme = "zozivezo";
    Etat().FlagFinApplication = 0;
    // The wait below looks for 1, so a value left by the previous start would let the journey
    // begin before this start's log-on.
    Etat().UtilisateurConnecte = 0;
    Etat().Reglages = ReglagesProgramme{};
    zr8::installeExecutionFilPrincipalQt();
    ServiceMessagesSkin boites;
    zr8::setMessageService(&boites);
    const int code = p_.Lance(
        [] { return WinMain({}); },
        [&] {
            // If this wait fails, the journey is skipped.
            if (p_.Attend([] { return Fenetre() && Fenetre()->isVisible() && Etat().UtilisateurConnecte == 1 && !zr8::test::BoiteOuverte(); },
                          "the settings window after its start", 90000))
                journee();
        },
        [] {
            if (TFormReglage* f = Fenetre())
                zr8::test::FermeSansQuestion(*f);
        });
    Etat().FlagFinApplication = 0;
    // boites is local to this call, so the registered pointer must be dropped before it goes out
    // of scope.
    zr8::setMessageService(nullptr);
    return code;
}

TFormReglage* Reglages::Fenetre() { return FormReglage(); }

QString Reglages::Titre()
{
    QString titre;
    p_.SurProgramme([&] {
        if (TFormReglage* f = Fenetre())
            titre = f->windowTitle();
    });
    return titre;
}

// The iterator also visits items under collapsed branches, so a label is found whether or not its
// parent is unfolded.
QStringList Reglages::Arbre()
{
    QStringList libelles;
    if (TFormReglage* f = Fenetre())
        for (QTreeWidgetItemIterator i(f->TreeViewRec); *i; ++i)
            libelles << (*i)->text(0);
    return libelles;
}

// An empty result means either an empty field or no field with that caption.
QString Reglages::Champ(const QString& libelle)
{
    QString texte;
    p_.SurProgramme([&] {
        if (QWidget* champ = p_.TrouveChamp(libelle))
            texte = zr8::test::TexteChamp(*champ);
    });
    return texte;
}

// Matching the text first keeps an answer from going to the wrong box when two in a row share a
// button, as the two "Oui" of a camera's deletion do.
bool Reglages::Repond(const QString& texte, const QString& reponse)
{
    const auto boiteLit = [&] {
        QWidget* boite = zr8::test::BoiteOuverte();
        return boite && zr8::test::BoiteLit(*boite, texte);
    };
    return p_.Attend(boiteLit, "the box \"" + texte.toStdString() + "\"", 20000) && CliqueReponse(reponse);
}

bool Reglages::CliqueReponse(const QString& reponse)
{
    // A button of the open box: its title may read as one of its answers ("Quitter").
    const auto bouton = [&]() -> QWidget* {
        QWidget* boite = zr8::test::BoiteOuverte();
        if (!boite)
            return nullptr;
        for (QWidget* w : boite->findChildren<QWidget*>())
            if (w->isVisible() && !qobject_cast<QLabel*>(w) && zr8::test::SeLit(*w, reponse))
                return w;
        return nullptr;
    };
    return p_.CliqueSur("the answer \"" + reponse.toStdString() + "\"", bouton,
                        [](QWidget& w) { return w.rect().center(); }, 1, true);
}

void RenommeCamera(Reglages& r, const QString& ancien, const QString& nouveau)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_TRUE(p.Deplie(ancien));
    ASSERT_TRUE(p.CliqueElement(ancien + QString::fromUtf8(" > Réglages caméra")));
    // The page must show the old label before typing starts, or the new one could land in the page
    // open before.
    ASSERT_TRUE(p.Attend([&] { return r.Champ(QString::fromUtf8("Libellé")) == ancien; }, "the camera's page", 20000));
    ASSERT_TRUE(p.Saisit(QString::fromUtf8("Libellé"), nouveau));
    ASSERT_TRUE(p.Clique("Ok"));
    ASSERT_TRUE(r.Repond(QString::fromUtf8("sera renommé au prochain « Envoyer la configuration »"), "Oui"));
    ASSERT_TRUE(p.Attend([] { return !zr8::test::BoiteOuverte(); }, "the question gone", 10000));
    // The comparison is exact, so nouveau has to be given in the form the program keeps, such as
    // ENTRÉE_NORD.
    ASSERT_TRUE(p.Attend([&] { return Reglages::Arbre().contains(nouveau); }, "the new label in the tree", 10000));
}

void Envoie(Reglages& r)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_TRUE(p.CliqueBarreMenu("Fichier"));
    ASSERT_TRUE(p.CliqueMenu("Envoyer la configuration"));
    ASSERT_TRUE(r.Repond("Enregistrer les modifications ?", "Oui"));
    ASSERT_TRUE(p.Attend([] { return Tables().ConfigModifiee.load() == 0; }, "the configuration sent", 20000));
}

// Works only while changes are unsent: after a send, the quit question has no "Quitter sans
// enregistrer" button.
void QuitteSansEnregistrer(Reglages& r)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_TRUE(p.FermeFenetre(r.Titre()));
    ASSERT_TRUE(r.Repond(QString::fromUtf8("Quitter le programme de réglage ?"), "Quitter sans enregistrer"));
    ASSERT_TRUE(r.Repond(QString::fromUtf8("seront perdues. Quitter sans enregistrer ?"), "Ok"));
    EXPECT_TRUE(zr8::test::waitUntil([&] { return p.Fini(); }, 30000)) << "the program ends";
}

// A hidden dialog counts as closed even if its object still exists, which lets callers wait for
// null after "Ok" or "Annuler".
TD_LibellesES* DialogueLibellesES()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TD_LibellesES*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace parcours_reglages
