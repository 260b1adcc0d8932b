#include "dessins_captures.h"

#include <QApplication>
#include <QPainter>

#include "viewer/live/popup_voies.h"
#include "viewer/live/souris_voies.h"
#include "viewer/shell/lecteur_principale.h"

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
