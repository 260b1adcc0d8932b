/*
 * Prepares live panes and makes pictures that several screenshots share, drawn from nothing or
 * taken from windows. Changes are painted on copies, so the windows themselves keep their look.
 */
#include "dessins_captures.h"

#include <QApplication>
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
#include "tools/viewer/voies_en_direct.h"

bool QuatreVoies()
{
    const bool images = VoiesEnDirect(2, 4);
    if (!images)
        std::fprintf(stderr, "the panes show no pictures\n");
    QApplication::processEvents();
    return images;
}

QPixmap PastillePlan(QColor couleur, int cote)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setBrush(couleur);
    peintre.setPen(QPen(Qt::black, 1));
    // The one-pixel inset keeps the outline inside the square: a side of 16 gives a disc 14 wide.
    peintre.drawEllipse(1, 1, cote - 2, cote - 2);
    return image;
}

QImage TraitRepere(const TDRepere& repere)
{
    // The conversion gives the copy an alpha channel, without which the key colour could not turn
    // transparent.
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
        // The menu is a window of its own, absent from the main window's grab, so it is painted on
        // at the same point; the block ends the painter before the pixmap is returned.
        QPainter peintre(&ecran);
        peintre.drawPixmap(fenetre.ZoneVoies->mapTo(&fenetre, point), menu.grab());
    }
    menu.hide();
    return ecran;
}
