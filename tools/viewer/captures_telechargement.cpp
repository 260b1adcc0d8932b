#include "captures_telechargement.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/shell/telechargement/d_telechargement_multi.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

namespace fs = std::filesystem;

namespace {

bool Ecrit(QWidget& dialogue, const fs::path& fichier)
{
    dialogue.show();
    QApplication::processEvents();
    const bool ecrit = dialogue.grab().save(QString::fromStdString(fichier.string()));
    dialogue.hide();
    return ecrit;
}

} // namespace

bool CapturesTelechargement(const fs::path& dossier)
{
    Lecteur().AdresseServeur = "192.168.1.20";
    Visu().PortServeur = 6000;
    TDTelechargement simple;
    simple.TimerInitTimer();
    simple.resize(360, simple.sizeHint().height());
    bool reussi = Ecrit(simple, dossier / "telechargement.png");

    const ListeSites avant = Visu().Sites;
    const int32_t nbAvant = Visu().NbSites;
    Visu().Sites.Sites = {{"Entrepot Nord", "192.168.10.2", 6000},
                          {"Magasin centre", "192.168.20.2", 6000},
                          {"Parking", "10.0.5.40", 6100}};
    Visu().NbSites = 3;
    {
        TDTelechargementMulti multi;
        multi.resize(660, multi.sizeHint().height());
        reussi = Ecrit(multi, dossier / "telechargement_multi.png") && reussi;
    }
    Visu().Sites = avant;
    Visu().NbSites = nbAvant;
    std::printf("%s telechargement.png and telechargement_multi.png\n", reussi ? "wrote" : "could not write");
    return reussi;
}
