// The settings program on the demo keeps its look through a restore: the pages opened after it
// paint their buttons in the look's colours, as before the restore, and the screen check finds
// nothing wrong with the window.
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/programme_demo.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "zozivezo/pages/backup/form_backup.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

int noeud(TFormReglage& f, const char* objet, int id, const char* propriete)
{
    return ChercheNoeud(f.Arbre->ListBoxTreeData, objet, id, propriete);
}

// A new backup page (the page shown before is another one, which the host closes).
TFormBackup* ouvreBackup(TFormReglage& f, const char* objet)
{
    f.Arbre->SelectionneNoeud(noeud(f, "CAMERA", Tables().ParametresCameras[0].Id(), "SETUP"));
    f.Arbre->SelectionneNoeud(noeud(f, objet, 0, "SETUP"));
    QApplication::processEvents();
    return dynamic_cast<TFormBackup*>(f.Hote->FicheCourante());
}

// The face of the page's "Ok" button as painted, where its caption leaves it bare: the colour a
// user and the screen check see.
QColor face(TFormBackup& page)
{
    const QImage image = page.ButtonOk->grab().toImage();
    return image.pixelColor(6, image.height() / 2);
}

} // namespace

TEST(LookRestauration, PagesOpenedAfterARestorePaintTheirButtonsInTheLooksColours)
{
    zr8::test::Ecran1280x800();
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const std::filesystem::path dossier = demo.Racine() / "sauvegardes";
    QColor avant, apres;
    bool restauree = false;
    std::vector<std::string> defauts;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        f.resize(1280, 800);
        ActionsHoteFiches().EnvoieReload = [] {}; // no datagram to any recorder
        TFormBackup* sauvegarde = ouvreBackup(f, "BACKUP");
        if (!sauvegarde)
            return;
        avant = face(*sauvegarde);
        sauvegarde->ChoixDossier = [&](QWidget*, const QString&) { return zr8::versQString(dossier.string()); };
        sauvegarde->BtnSelRepClick();
        demo.Boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
        sauvegarde->ButtonOkClick();
        TFormBackup* restauration = ouvreBackup(f, "RESTORE");
        if (!restauration)
            return;
        restauration->ChoixDossier = sauvegarde->ChoixDossier;
        restauration->BtnSelRepClick();
        demo.Boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
        restauree = restauration->RestaureConfiguration();
        TFormBackup* apresRestauration = ouvreBackup(f, "BACKUP");
        if (!apresRestauration)
            return;
        apres = face(*apresRestauration);
        defauts = zr8::test::DefautsEcran(f);
    }));
    ASSERT_TRUE(restauree);
    ASSERT_TRUE(avant.isValid());
    EXPECT_GT(avant.hsvSaturation(), 100) << "the look's buttons are coloured: " << avant.name().toStdString();
    EXPECT_EQ(apres.name().toStdString(), avant.name().toStdString());
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(defauts.empty()) << tout;
}
