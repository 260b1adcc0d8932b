/*
 * Turns a slot number and a name prefix into a widget name, such as "Rec3", and searches the zone
 * for it at each call. Nothing is cached, so a control may appear or vanish between calls, and a
 * missing one is skipped. The constructor completes bare icons and labels before installing the
 * object as the title surface; the destructor removes it only if it is still the installed one.
 */
#include "viewer/shell/voies/titres_groupes.h"

#include "controls/tcolor.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

#include "platform/qt/texte_qt.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/voies/icones_titres.h"

TitresGroupes::TitresGroupes(QWidget* zone, QWidget* fenetre, QListWidget* listeAlarmes)
    : QObject(zone), zone_(zone), fenetre_(fenetre), liste_(listeAlarmes)
{
    // Only labels without a pixmap are filled, so a picture already set is kept.
    for (const char* racine : {"Rec", "NoRec", "Alarme", "NoAlarme", "Son", "NoSon", "Photo", "Zoom"})
        for (int s = 1; s <= 16; ++s)
            if (auto* icone = zone_->findChild<QLabel*>(QString("%1%2").arg(racine).arg(s)); icone && icone->pixmap().isNull())
                icone->setPixmap(ImageIconeTitre(racine));
    for (const char* libelle : {"P", "CPU"})
        for (int s = 1; s <= 16; ++s)
            if (auto* l = zone_->findChild<QLabel*>(QString("%1%2").arg(libelle).arg(s)); l && l->text().isEmpty()) {
                l->setText(libelle);
                l->adjustSize();
            }
    InstalleSurfaceTitres(this);
}

TitresGroupes::~TitresGroupes()
{
    if (SurfaceTitresInstallee() == this)
        InstalleSurfaceTitres(nullptr);
}

void TitresGroupes::VideListeAlarmes()
{
    if (liste_)
        liste_->clear();
}

void TitresGroupes::MontreControle(int s, const char* racine, bool visible)
{
    if (auto* controle = zone_->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s)))
        controle->setVisible(visible);
}

void TitresGroupes::LibelleDonnees(int s, const std::string& texte)
{
    if (auto* libelle = zone_->findChild<QLabel*>(QString("L%1").arg(s))) {
        libelle->setText(zr8::versQString(texte));
        // The label takes the width of its new text before the bar spreads its labels, which would
        // otherwise work from the old width.
        libelle->adjustSize();
        if (auto* barre = dynamic_cast<TTitreVoie*>(libelle->parentWidget()))
            barre->EcarteLibelles();
    }
}

void TitresGroupes::CouleurTitre(int s, int32_t couleur)
{
    auto* titre = zone_->findChild<QLabel*>(QString("Titre%1").arg(s));
    if (!titre)
        return;
    // Works on a copy of the palette, so the other colour roles of the title keep their values.
    QPalette p = titre->palette();
    p.setColor(QPalette::Window, zr8::versQColor(couleur));
    titre->setPalette(p);
}

bool TitresGroupes::ToutSon() const
{
    const auto* bouton = fenetre_->findChild<QAbstractButton*>("BoutonToutSon");
    // A button still held down counts as on, before its release changes the checked state.
    return bouton && (bouton->isChecked() || bouton->isDown());
}

void TitresGroupes::AfficheFenetresDonnees(int voie)
{
    if (FenetresDonnees)
        FenetresDonnees(voie);
}
