#include "zozivezo/pages/frame/boutons_panneau.h"

#include "controls/places.h"
#include "controls/qjv_bouton.h"

namespace {

constexpr int LargeurBouton = 80, HauteurBouton = 25, EcartBoutons = 5;

} // namespace

void PlaceBoutonsPanneau(QWidget* panneau, std::initializer_list<BoutonPanneau> boutons)
{
    int x = EcartBoutons;
    for (const BoutonPanneau& b : boutons) {
        *b.membre = zr8::Place<TQJBouton>(panneau, b.nom,
                                          {x, (panneau->height() - HauteurBouton) / 2, LargeurBouton, HauteurBouton});
        (*b.membre)->SetCaption(QString::fromUtf8(b.legende));
        x += LargeurBouton + EcartBoutons;
    }
}
