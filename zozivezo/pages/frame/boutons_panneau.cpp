/*
 * Lays out a row of captioned buttons in a panel and stores each pointer through the address its
 * caller gave.
 */
#include "zozivezo/pages/frame/boutons_panneau.h"

#include <algorithm>

#include "controls/places.h"
#include "controls/qjv_bouton.h"

namespace {

constexpr int LargeurBouton = 80, HauteurBouton = 25, EcartBoutons = 5, MargeLegende = 8;

} // namespace

void PlaceBoutonsPanneau(QWidget* panneau, std::initializer_list<BoutonPanneau> boutons)
{
    int x = EcartBoutons;
    for (const BoutonPanneau& b : boutons) {
        const QString legende = QString::fromUtf8(b.legende);
        // A caption wider than the usual button widens its own, with room on both sides.
        const int largeur =
            std::max(LargeurBouton, panneau->fontMetrics().horizontalAdvance(legende) + 2 * MargeLegende);
        *b.membre = zr8::Place<TQJBouton>(panneau, b.nom,
                                          {x, (panneau->height() - HauteurBouton) / 2, largeur, HauteurBouton});
        (*b.membre)->SetCaption(legende);
        // The next button starts after the real width: a caption 90 pixels wide gives 90 + 16 =
        // 106, so the second button is at 5 + 106 + 5 = 116.
        x += largeur + EcartBoutons;
    }
}
