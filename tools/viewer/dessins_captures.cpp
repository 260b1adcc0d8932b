#include "dessins_captures.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

#include "viewer/shell/voies/popup_voies.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/annexes/repere.h"
#include "viewer/shell/arbre/choix_mosaique.h"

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

} // namespace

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

QPixmap PastillePlan(QColor couleur, int cote)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setBrush(couleur);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.drawEllipse(1, 1, cote - 2, cote - 2);
    return image;
}

QImage TraitRepere(const TDRepere& repere)
{
    QImage trait = repere.Image1.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < trait.height(); ++y)
        for (int x = 0; x < trait.width(); ++x)
            if (trait.pixelColor(x, y) == QColor(Qt::yellow))
                trait.setPixelColor(x, y, Qt::transparent);
    return trait;
}

QPixmap EcranMenuVoie(TLecteurPrincipale& fenetre)
{
    const QPoint point(60, 60);
    PopupVoies& menu = *fenetre.Souris->PopupMenu2;
    fenetre.Souris->EnfoncementSourisVoie(1, 0, point.x(), point.y());
    menu.popup(fenetre.ZoneVoies->mapToGlobal(point));
    QApplication::processEvents();
    QPixmap ecran = fenetre.grab();
    {
        QPainter peintre(&ecran);
        peintre.drawPixmap(fenetre.ZoneVoies->mapTo(&fenetre, point), menu.grab());
    }
    menu.hide();
    return ecran;
}
