// The settings program on the demo configuration, in this process with scripted boxes: the
// tree's "BACKUP" and "RESTORE" rows open the backup page (one page, reused, with the texts of
// its mode), a backup then its restore run from them, and remote administration refuses both.
// And as a user would: a camera renamed and sent after the backup, then the backup restored.
#include <deque>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/pages/backup/form_backup.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/camera/form_camera.h"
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

namespace {

// The lines of a deferred actions file whose old folder ends with `ancien` and new folder with
// `nouveau`.
std::vector<std::string> renommages(const std::string& contenu, const std::string& ancien, const std::string& nouveau)
{
    std::vector<std::string> trouves;
    std::istringstream flux(contenu);
    for (std::string ligne; std::getline(flux, ligne);) {
        const auto fin = [&](std::size_t debut, std::size_t n, const std::string& texte) {
            return n >= texte.size() && ligne.compare(debut + n - texte.size(), texte.size(), texte) == 0;
        };
        const std::size_t t1 = ligne.find('\t'), t2 = ligne.find('\t', t1 + 1);
        if (ligne.rfind("RenameDir\t", 0) == 0 && t2 != std::string::npos) {
            const std::string nouveauLu = ligne.substr(t2 + 1, ligne.find('\r') - t2 - 1);
            if (fin(t1 + 1, t2 - t1 - 1, ancien) && nouveauLu.size() >= nouveau.size() &&
                nouveauLu.compare(nouveauLu.size() - nouveau.size(), nouveau.size(), nouveau) == 0)
                trouves.push_back(ligne);
        }
    }
    return trouves;
}

} // namespace

namespace {

// A user's steps on the demo: the backup into `dossier` from the tree's "BACKUP" row; CAM2
// renamed ENTREE_NORD on its page and Ok; a send; the restore of the backup from the "RESTORE"
// row. A step whose page did not open is false.
struct Parcours {
    zr8::test::ProgrammeDemo& demo;
    TFormReglage& f;
    std::filesystem::path dossier;

    bool sauvegardeOuRestaure(const char* objet, std::deque<int> reponses)
    {
        f.Arbre->SelectionneNoeud(noeud(f, objet));
        auto* page = dynamic_cast<TFormBackup*>(f.Hote->FicheCourante());
        if (!page)
            return false;
        page->ChoixDossier = [this](QWidget*, const QString&) { return zr8::versQString(dossier.string()); };
        page->BtnSelRepClick();
        demo.Boites.answers = std::move(reponses);
        demo.Boites.shown.clear();
        page->ButtonOkClick();
        return true;
    }
    bool Sauvegarde() { return sauvegardeOuRestaure("BACKUP", {zr8::ReponseOui, zr8::ReponseOk}); }
    // "Remplacer la configuration ?", the question naming the folders the recorder renames, the end.
    bool Restaure() { return sauvegardeOuRestaure("RESTORE", {zr8::ReponseOui, zr8::ReponseOui, zr8::ReponseOk}); }
    // True when the page saved the new label.
    bool RenommeCam2()
    {
        f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", "2", "SETUP"));
        auto* camera = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
        if (!camera || camera->EditLibelle->text() != "CAM2")
            return false;
        camera->EditLibelle->setText("ENTREE_NORD");
        demo.Boites.answers = {zr8::ReponseOui}; // the folder question
        camera->ButtonOkClick();
        return !camera->DonneesModifiees;
    }
    void Envoie()
    {
        demo.Boites.answers = {zr8::ReponseOui}; // "Enregistrer les modifications ?"
        f.MenuFichierEnvoiClick();
    }
};

} // namespace

// CAM2 renamed ENTREE_NORD on its page, Ok, sent; then the backup of before restored, and sent
// again: the committed actions never again move CAM2's recordings to "entree_nord", and one
// line brings back the folder the recorder already moved.
TEST(BackupDemo, ARestoreUndoesAFolderRenameSentAfterTheBackup)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const std::filesystem::path dossier = demo.Racine() / "sauvegardes";
    const std::filesystem::path valide = demo.Donnees() / "filemanager.txt";
    std::string camerasSauvees, apresEnvoi, apresRestauration, apresNouvelEnvoi, travail;
    bool renommee = false, restauree = false;
    std::vector<zr8::DemandeMessage> boitesVues;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        Etat().Reglages.PingAvantConnexion = 0; // the preview restarts without waiting for a ping
        ActionsHoteFiches().EnvoieReload = [] {}; // the restore's reload: no datagram to the recorder's port
        Parcours p{demo, f, dossier};
        if (!p.Sauvegarde())
            return;
        camerasSauvees = zr8::test::readFile(demo.Donnees() / "cameras_v1.dat");
        renommee = p.RenommeCam2();
        if (!renommee)
            return;
        p.Envoie();
        apresEnvoi = zr8::test::readFile(valide);
        if (!p.Restaure())
            return;
        boitesVues = demo.Boites.shown;
        restauree = zr8::test::readFile(demo.Donnees() / "cameras_v1.dat") == camerasSauvees;
        apresRestauration = zr8::test::readFile(valide);
        travail = zr8::test::readFile(demo.Donnees() / "~filemanager.txt");
        Tables().ConfigModifiee = 1; // an edit, then a send
        p.Envoie();
        apresNouvelEnvoi = zr8::test::readFile(valide);
    }));
    ASSERT_TRUE(renommee);
    ASSERT_EQ(renommages(apresEnvoi, "\\CAM2", "\\entree_nord").size(), 1u) << apresEnvoi;
    EXPECT_TRUE(restauree) << "CAM2 is back as the backup holds it";
    ASSERT_EQ(boitesVues.size(), 3u);
    // The restore says, before anything changes, which recording folder the recorder renames.
    EXPECT_EQ(boitesVues[1].texte.rfind(zr8::ansi("L'enregistreur renommera ces dossiers d'enregistrement :\r\n"), 0), 0u)
        << boitesVues[1].texte;
    EXPECT_NE(boitesVues[1].texte.find("\\entree_nord -> "), std::string::npos) << boitesVues[1].texte;
    EXPECT_EQ(boitesVues[2].titre, "Restauration de la configuration") << boitesVues[2].texte;
    for (const std::string& contenu : {apresRestauration, travail, apresNouvelEnvoi}) {
        EXPECT_EQ(renommages(contenu, "\\CAM2", "\\entree_nord"), std::vector<std::string>{}) << contenu;
        EXPECT_EQ(renommages(contenu, "\\entree_nord", "\\CAM2").size(), 1u) << contenu;
    }
}

// CAM2's thumbnail through the same steps: the page's Ok keeps it under CAM2 (nothing is sent
// yet), the send gives it to ENTREE_NORD, and the restore of the backup of before gives it back
// to CAM2.
TEST(BackupDemo, AThumbnailFollowsItsCameraAtTheSendAndBackAtTheRestore)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const std::filesystem::path dossier = demo.Racine() / "sauvegardes";
    const std::filesystem::path cam2 = demo.Donnees() / "CAM2.bmp", entree = demo.Donnees() / "ENTREE_NORD.bmp";
    zr8::test::writeFile(cam2, "vignette de CAM2");
    struct Etape {
        bool cam2, entree;
        std::string octets; // of the one that exists
    };
    const auto etape = [&] {
        const bool a = std::filesystem::exists(cam2), b = std::filesystem::exists(entree);
        return Etape{a, b, zr8::test::readFile(a ? cam2 : entree)};
    };
    Etape apresOk, apresEnvoi, apresRestauration;
    bool renommee = false;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        Etat().Reglages.PingAvantConnexion = 0;
        ActionsHoteFiches().EnvoieReload = [] {};
        Parcours p{demo, f, dossier};
        renommee = p.Sauvegarde() && p.RenommeCam2();
        if (!renommee)
            return;
        apresOk = etape();
        p.Envoie();
        apresEnvoi = etape();
        if (p.Restaure())
            apresRestauration = etape();
    }));
    ASSERT_TRUE(renommee);
    EXPECT_TRUE(apresOk.cam2) << "kept until the send";
    EXPECT_EQ(apresOk.octets, "vignette de CAM2");
    // The page may have taken a new thumbnail of ENTREE_NORD from a live picture meanwhile: that
    // one stays, else CAM2's is moved.
    EXPECT_FALSE(apresEnvoi.cam2);
    EXPECT_TRUE(apresEnvoi.entree);
    EXPECT_TRUE(apresRestauration.cam2);
    EXPECT_FALSE(apresRestauration.entree);
    EXPECT_EQ(apresRestauration.octets, apresEnvoi.octets);
}
