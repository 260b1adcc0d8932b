// Writes screenshots (PNG) of the viewer's main window into the folder given, on Qt's offscreen
// platform in a temporary program folder: the state band showing the displayed rate of four
// panes ("liste_etats.png"), and the camera tree of the demo configuration with the thumbnail of
// CAM3's still picture beside it ("arbre_vignette.png").
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include <QElapsedTimer>
#include <QPainter>

#include "platform/folders.h"
#include "services/recorder/configuration_demo.h"
#include "viewer/live/liens_arbre.h"
#include "viewer/live/vignette.h"
#include "viewer/shell/arbre_lecteur.h"
#include "viewer/shell/droits_visu.h"
#include "viewer/shell/modes_lecteur.h"
#include "support/temp_folder.h"
#include "viewer/live/table_voies.h"
#include "viewer/live/voies_mosaique.h"
#include "viewer/shell/apparence.h"
#include "viewer/shell/bandeau_etats.h"
#include "viewer/shell/etat_visualisateur.h"
#include "viewer/shell/fichiers_demarrage.h"
#include "viewer/shell/habillage_lecteur.h"
#include "viewer/shell/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/listes_etats.h"
#include "viewer/shell/sections_critiques.h"

namespace fs = std::filesystem;

namespace {

// Four panes that counted their pictures for ten seconds.
void CompteVoies()
{
    const char* noms[] = {"CAM1", "CAM2", "CAM3", "PARKING-NORD"};
    // Over the ten seconds set below these are 25, 18.2, 12 and 6.1 pictures a second.
    const int32_t images[] = {250, 182, 120, 61};
    // Read once, so the four panes share the same start of counting.
    const uint32_t maintenant = HorlogeComptageMs();
    for (int voie = 0; voie < 4; ++voie) {
        FicheVoie& v = TableVoies[voie];
        std::snprintf(v.NomCamera, sizeof v.NomCamera, "%s", noms[voie]);
        v.CompteurImages = images[voie];
        v.DebutComptage = static_cast<int32_t>(maintenant - 10000);
    }
    NombreVoiesMosaique = 4;
}

bool CaptureListeEtats(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    CompteVoies();
    fenetre.GroupeAlarmes->setFixedHeight(HauteurBandeauAgrandie);
    ListesEtats().ModeEtatsAffichage = true;
    fenetre.Etats->AfficheListeEtatsAffichage();
    fenetre.Etats->RafraichitListeEtats();
    // Lets pending layout and paint events run before the band is grabbed.
    QApplication::processEvents();
    return fenetre.GroupeAlarmes->grab().save(QString::fromStdString((dossier / "liste_etats.png").string()));
}

// A still picture as the demo's cameras show: the test pattern's colour bars and the name.
void EcritImageFixe(const fs::path& fichier, const char* nom)
{
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter peintre(&image);
    const QColor barres[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    for (int i = 0; i < 7; ++i)
        peintre.fillRect(i * 320 / 7, 0, 320 / 7 + 1, 180, barres[i]);
    // A half-transparent dark box keeps the white name readable over the white and yellow bars.
    peintre.fillRect(10, 10, 110, 40, QColor(0, 0, 0, 160));
    peintre.setPen(Qt::white);
    peintre.setFont(QFont("DejaVu Sans", 22));
    peintre.drawText(QRect(10, 10, 110, 40), Qt::AlignCenter, nom);
    // The painter must let go of the image before it is saved.
    peintre.end();
    image.save(QString::fromStdString(fichier.string()), "BMP");
}

// The demo configuration in live mode; CAM3 picked in the tree, its thumbnail drawn where the
// thumbnail window stands.
bool CaptureArbreVignette(TLecteurPrincipale& fenetre, const fs::path& racine, const fs::path& dossier)
{
    // The configuration and the picture are on disk before InitModeLive starts the live mode that
    // uses them.
    EcritConfigurationDemo(racine, {});
    EcritImageFixe(racine / "DONNEES" / "CAM3.bmp", "CAM3");
    Droits().AccesLibre = 1;
    TVignette vignette;
    vignette.FormCreate();
    InitModeLive(fenetre, 5, true);
    QTreeWidget* arbre = fenetre.ArbreCameras->Tree;
    // The third child of the second top-level item; when either is missing the pointer is null and
    // the capture fails.
    QTreeWidgetItem* cam3 = arbre->topLevelItem(1) ? arbre->topLevelItem(1)->child(2) : nullptr;
    if (!cam3)
        return false;
    // Scrolled first, because visualItemRect answers for the current scroll position.
    arbre->scrollToItem(cam3);
    const QPoint souris = arbre->viewport()->mapTo(&fenetre, arbre->visualItemRect(cam3).center());
    // No pointer moves here, so its position is written by hand, 40 pixels right of the row's
    // centre and 30 above. It is set before setCurrentItem, whose signal may be handled within the
    // call.
    Arbre().SourisArbreX = souris.x() + 40;
    Arbre().SourisArbreY = souris.y() - 30;
    arbre->setCurrentItem(cam3);
    QElapsedTimer attente;
    attente.start();
    // Events are processed while waiting, since the thumbnail can only appear through them. The
    // wait lasts at most 5 seconds, and the capture is taken either way.
    while (!(vignette.isVisible() && vignette.Image1->isVisibleTo(&vignette)) && attente.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QPixmap ecran = fenetre.grab();
    QPainter peintre(&ecran);
    // The thumbnail is a window of its own, which grab() of the main window leaves out, so it is
    // painted in at its offset: at (140, 90) with the main window at (100, 50), it lands at (40,
    // 40).
    peintre.drawPixmap(vignette.pos() - fenetre.geometry().topLeft(), vignette.grab());
    peintre.end();
    return ecran.save(QString::fromStdString((dossier / "arbre_vignette.png").string()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zr8_captures_visualisateur FOLDER\n");
        return 2;
    }
    // Must precede QApplication, which reads it when constructed. The 0 keeps a platform already
    // chosen in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path dossier = fs::absolute(argv[1]);
    fs::create_directories(dossier);
    zr8::test::TempFolder racine;
    // The 1 replaces any value inherited from the environment, so the run works in the temporary
    // folder.
    setenv("ZR8_ROOT", racine.path().c_str(), 1);
    setenv("ZR8_RUNTIME_DIR", (racine / "run").c_str(), 1);
    QApplication application(argc, argv);
    zr8::ensurePrivateFolder(racine / "run");
    Visu().Dossiers = ConstruitDossiers(racine.path());
    fs::create_directories(racine / "DONNEES");
    CreeSemaphores();
    // Put in the temporary folder because ChargeLangues is pointed there on the next line.
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/shell/langues.csv", racine / "langues.csv");
    ChargeLangues(0, racine.path());
    bool reussi;
    {
        // The block destroys this window before the second one is built, so the two captures never
        // have both alive.
        TLecteurPrincipale fenetre;
        LookVisu() = Apparence{};
        ApplyLook(fenetre, fenetre);
        fenetre.resize(1024, 768);
        fenetre.show();
        reussi = CaptureListeEtats(fenetre, dossier);
        fenetre.hide();
    }
    // A failed first capture is reported but does not prevent the second.
    std::printf("%s liste_etats.png\n", reussi ? "wrote" : "could not write");
    bool arbre;
    {
        TLecteurPrincipale fenetre;
        LookVisu() = Apparence{};
        ApplyLook(fenetre, fenetre);
        fenetre.resize(1024, 768);
        fenetre.show();
        arbre = CaptureArbreVignette(fenetre, racine.path(), dossier);
        fenetre.hide();
    }
    // Both windows are already destroyed here, as their blocks have ended.
    FermeSemaphores();
    std::printf("%s arbre_vignette.png\n", arbre ? "wrote" : "could not write");
    // 0 needs both pictures written, 1 means at least one failed, and 2 above is kept for wrong
    // usage.
    return reussi && arbre ? 0 : 1;
}
