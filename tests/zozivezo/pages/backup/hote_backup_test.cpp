// The settings program on the demo configuration, in this process with scripted boxes: the
// tree's "BACKUP" and "RESTORE" rows open the backup page (one page, reused, with the texts of
// its mode), a backup then its restore run from them, and remote administration refuses both.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/pages/backup/form_backup.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

// The tree's row of the keyword.
int noeud(TFormReglage& f, const char* objet) { return ChercheNoeud(f.Arbre->ListBoxTreeData, objet, 0, "SETUP"); }

struct Textes {
    std::string titre, etiquetteTitre, ok, repertoire;
};

Textes textes(const TFormBackup& page)
{
    return {zr8::depuisQString(page.windowTitle()), zr8::depuisQString(page.LabelForm->text()),
            zr8::depuisQString(page.ButtonOk->Caption()), zr8::depuisQString(page.LabelRepertoire->text())};
}

} // namespace

TEST(BackupDemo, BackupAndRestoreNodesReuseOnePageWithTheirTexts)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    TFormBackup* sauvegarde = nullptr;
    TFormBackup* restauration = nullptr;
    Textes avecSauvegarde, avecRestauration;
    int modeSauvegarde = 0, modeRestauration = 0;
    bool avecSaisie = false;
    const std::filesystem::path dossier = demo.Racine() / "sauvegardes";
    std::vector<zr8::DemandeMessage> boites;
    int noeudsAvant = -1, noeudsApres = -2, reloads = 0;
    bool resteOuverte = false, sansBoite = false, nonModifiee = false;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        demo.Boites.shown.clear();
        const int backup = noeud(f, "BACKUP");
        const int restore = noeud(f, "RESTORE");
        noeudsAvant = f.Arbre->NombreNoeuds();
        ActionsHoteFiches().EnvoieReload = [&] { ++reloads; }; // no datagram to the recorder's port
        f.Arbre->SelectionneNoeud(backup);
        sauvegarde = dynamic_cast<TFormBackup*>(f.Hote->FicheCourante());
        if (!sauvegarde)
            return;
        avecSauvegarde = textes(*sauvegarde);
        modeSauvegarde = sauvegarde->ModeBackup;
        avecSaisie = sauvegarde->parentWidget() == f.PanelForm && sauvegarde->isVisible();
        f.Arbre->SelectionneNoeud(restore);
        restauration = dynamic_cast<TFormBackup*>(f.Hote->FicheCourante());
        if (!restauration)
            return;
        avecRestauration = textes(*restauration);
        modeRestauration = restauration->ModeBackup;

        sansBoite = demo.Boites.shown.empty();

        // A backup then its restore in the program: the configuration is reloaded, the tree is
        // rebuilt whole, the recorder told to reload, and the page stays.
        restauration->ChoixDossier = [&](QWidget*, const QString&) { return zr8::versQString(dossier.string()); };
        restauration->BtnSelRepClick();
        f.Arbre->SelectionneNoeud(backup);
        demo.Boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
        sauvegarde->ButtonOkClick();
        f.Arbre->SelectionneNoeud(restore);
        demo.Boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
        Tables().ConfigModifiee = 1;
        restauration->ButtonOkClick();
        noeudsApres = f.Arbre->NombreNoeuds();
        nonModifiee = Tables().ConfigModifiee.load() == 0;
        resteOuverte = f.Hote->FicheCourante() == restauration;
        boites = demo.Boites.shown;
    }));
    EXPECT_TRUE(sansBoite) << "opening the page asks nothing";
    ASSERT_EQ(boites.size(), 4u);
    EXPECT_EQ(boites[0].titre, "Dossier") << "the folder is created";
    EXPECT_EQ(boites[1].texte, zr8::ansi("Opération terminée"));
    EXPECT_EQ(boites[2].titre, "Confirmation");
    EXPECT_EQ(boites[3].titre, "Restauration de la configuration");
    EXPECT_EQ(boites[3].texte.rfind(zr8::ansi("Opération terminée : "), 0), 0u) << boites[3].texte;
    EXPECT_EQ(boites[3].style, zr8::BoiteOk);
    EXPECT_EQ(zr8::test::readFile(dossier / "backup_quelvo.xml").rfind(
                  "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n<configuration_quelvo version=\"1\"", 0),
              0u);
    EXPECT_EQ(noeudsApres, noeudsAvant);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(nonModifiee);
    EXPECT_TRUE(resteOuverte);
    ASSERT_NE(sauvegarde, nullptr);
    EXPECT_EQ(restauration, sauvegarde) << "the open page is reused";
    EXPECT_TRUE(avecSaisie);
    EXPECT_EQ(modeSauvegarde, 1);
    EXPECT_EQ(modeRestauration, 2);
    EXPECT_EQ(avecSauvegarde.titre, "Sauvegarde de la configuration");
    EXPECT_EQ(avecSauvegarde.etiquetteTitre, "Sauvegarde de la configuration");
    EXPECT_EQ(avecSauvegarde.ok, "Sauvegarder");
    EXPECT_EQ(avecSauvegarde.repertoire, "Dossier") << "label 142 of the caption table";
    EXPECT_EQ(avecRestauration.titre, "Restauration de la configuration");
    EXPECT_EQ(avecRestauration.etiquetteTitre, "Restauration de la configuration");
    EXPECT_EQ(avecRestauration.ok, "Restaurer");
    EXPECT_FALSE(FicheDeClasse(ClasseFiche::TFormBackup).Ouverte) << "freed with the window";
}

TEST(BackupDemo, RemoteAdministrationRefusesBothNodes)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    std::vector<zr8::DemandeMessage> refus;
    bool pageOuverte = true;
    EXPECT_TRUE(demo.Lance(
        [&](TFormReglage& f) {
            demo.Boites.shown.clear();
            f.Arbre->SelectionneNoeud(noeud(f, "BACKUP"));
            f.Arbre->SelectionneNoeud(noeud(f, "RESTORE"));
            refus = demo.Boites.shown;
            pageOuverte = FicheDeClasse(ClasseFiche::TFormBackup).Ouverte;
        },
        {"LIMITEE"}));
    EXPECT_EQ(Etat().ModeLimite.load(), 1);
    ASSERT_EQ(refus.size(), 2u);
    for (const zr8::DemandeMessage& d : refus) {
        EXPECT_EQ(d.texte, zr8::ansi("Opération interdite"));
        EXPECT_EQ(d.titre, zr8::ansi("Administration à distance"));
    }
    EXPECT_FALSE(pageOuverte);
    Etat().ModeLimite = 0;
}
