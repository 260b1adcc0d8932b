#include "captures_souris.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

#include "viewer/live/souris_voies.h"
#include "viewer/live/table_voies.h"
#include "viewer/live/verrou_voie.h"
#include "viewer/live/voies_ecran.h"
#include "viewer/live/vue_voies.h"
#include "viewer/shell/droits_visu.h"
#include "viewer/shell/etat_lecteur.h"
#include "viewer/shell/groupe_voie.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/repere.h"

namespace fs = std::filesystem;

namespace {

// A picture standing for a camera's: a gradient with the camera's name.
QImage ImageCamera(const char* nom, QColor couleur)
{
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter peintre(&image);
    QLinearGradient degrade(0, 0, 640, 360);
    degrade.setColorAt(0, couleur.darker(250));
    degrade.setColorAt(1, couleur);
    peintre.fillRect(image.rect(), degrade);
    peintre.setPen(Qt::white);
    peintre.setFont(QFont("DejaVu Sans", 28));
    peintre.drawText(image.rect().adjusted(20, 20, -20, -20), Qt::AlignLeft | Qt::AlignTop, nom);
    return image;
}

void QuatreVoies(TLecteurPrincipale& fenetre)
{
    ChoisitMosaique(2, 0, 0);
    const char* noms[] = {"CAM1", "CAM2", "CAM3", "CAM4"};
    const QColor couleurs[] = {Qt::darkCyan, Qt::darkGreen, QColor(200, 120, 40), Qt::darkBlue};
    for (int voie = 0; voie < 4; ++voie) {
        SousVerrouVoie(voie, [&](FicheVoie& v) {
            std::snprintf(v.NomCamera, sizeof v.NomCamera, "%s", noms[voie]);
            v.CleCamera = voie + 1;
            v.VoieActive = 1;
        });
        if (auto* image = fenetre.ZoneVoies->findChild<TImageVoie*>(QString("Image%1").arg(voie + 1)))
            image->SetPicture(ImageCamera(noms[voie], couleurs[voie]));
    }
    AfficheTitresVoies();
    QApplication::processEvents();
}

bool Enregistre(const QPixmap& image, const fs::path& fichier)
{
    return image.save(QString::fromStdString(fichier.string()));
}

// Pane 3 alone over the mosaic area, as a double-click shows it.
bool CaptureVueAgrandie(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    Lecteur().ModeLive = 1;
    QuatreVoies(fenetre);
    fenetre.Vue->BasculeVueUnique(2);
    QApplication::processEvents();
    const bool ok = Enregistre(fenetre.ZoneVoies->grab(), dossier / "vue_agrandie.png");
    fenetre.Vue->TimerResizeTimer();
    return ok;
}

// Three chained black marks over pane 1 in playback, drawn where the mark windows stand.
bool CaptureReperes(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    QuatreVoies(fenetre);
    Lecteur().ModeLive = 0;
    std::vector<std::unique_ptr<TDRepere>> reperes;
    for (int n = 1; n <= 10; ++n)
        reperes.push_back(std::make_unique<TDRepere>(n));
    fenetre.Souris->Options.Reperes = [&reperes] {
        std::vector<TDRepere*> r;
        for (auto& p : reperes)
            r.push_back(p.get());
        return r;
    };
    fenetre.FlagDessinerReperageNoir->click();
    fenetre.EtatSouris.RepereDernierPoint = {40, 50};
    for (QPoint p : {QPoint(140, 130), QPoint(230, 40), QPoint(300, 150)})
        fenetre.Souris->PoseRepere(p.x(), p.y());
    QApplication::processEvents();
    QPixmap ecran = fenetre.ZoneVoies->grab();
    QPainter peintre(&ecran);
    for (const auto& r : reperes)
        if (r->isVisible()) {
            // Only the line: the key colour stands for the picture showing through.
            QImage trait = r->Image1.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < trait.height(); ++y)
                for (int x = 0; x < trait.width(); ++x)
                    if (trait.pixelColor(x, y) == QColor(Qt::yellow))
                        trait.setPixelColor(x, y, Qt::transparent);
            peintre.drawImage(fenetre.ZoneVoies->mapFromGlobal(r->pos()), trait);
        }
    peintre.end();
    fenetre.FlagDessinerReperageNoir->click();
    fenetre.Souris->Options.Reperes = nullptr;
    Lecteur().ModeLive = 1;
    return Enregistre(ecran, dossier / "reperes.png");
}

} // namespace

bool CapturesSouris(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    Droits().AccesLibre = 1;
    const bool magneto = fenetre.GroupeCmdMagneto->isVisible();
    fenetre.GroupeCmdMagneto->hide();
    fenetre.resize(1024, 768);
    QApplication::processEvents();
    const bool agrandie = CaptureVueAgrandie(fenetre, dossier);
    const bool reperes = CaptureReperes(fenetre, dossier);
    fenetre.GroupeCmdMagneto->setVisible(magneto);
    std::printf("%s vue_agrandie.png and reperes.png\n", agrandie && reperes ? "wrote" : "could not write");
    return agrandie && reperes;
}
