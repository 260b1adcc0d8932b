/*
 * Paints pictures, captions and title icons into the main window's pane groups for the pane
 * threads. Each call looks its controls up by name through Controle and does nothing for a control
 * that is absent. In the other direction, the constructor and the resize filter hand the size of
 * each picture control to PoseTailleEmplacement for the threads to scale to. The object is the
 * installed display from construction to destruction, unless another takes its place.
 */
#include "viewer/shell/voies/afficheur_groupes.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

#include "platform/qt/texte_qt.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/shell/voies/groupe_voie.h"

AfficheurGroupes::AfficheurGroupes(QWidget* zone, QWidget* fenetre, std::function<void()> rafraichitListeAlarmes)
    : zone_(zone), fenetre_(fenetre), rafraichitListe_(std::move(rafraichitListeAlarmes))
{
    for (int e = 0; e < NombreEmplacements; ++e)
        if (auto* image = Controle<TImageVoie>("Image", e)) {
            image->installEventFilter(this);
            NoteTaille(e);
        }
    // Installed last, so that the sizes are already noted when the first call comes in.
    InstalleAfficheurVoies(this);
}

AfficheurGroupes::~AfficheurGroupes()
{
    // Another display may have been installed since; clearing the pointer then would unplug that
    // one.
    if (AfficheurInstalle() == this)
        InstalleAfficheurVoies(nullptr);
}

template <class T> T* AfficheurGroupes::Controle(const char* racine, int emplacement) const
{
    if (emplacement < 0 || emplacement >= NombreEmplacements)
        return nullptr;
    return zone_->findChild<T*>(QString("%1%2").arg(racine).arg(emplacement + 1));
}

bool AfficheurGroupes::LieControles(int emplacement)
{
    return Controle<TImageVoie>("Image", emplacement) != nullptr && Controle<QLabel>("Titre", emplacement) != nullptr;
}

void AfficheurGroupes::PeintImage(int emplacement, const ImageVoie& image)
{
    if (auto* controle = Controle<TImageVoie>("Image", emplacement))
        controle->SetPicture(image.Montree, image.Propre, image.Origine);
}

void AfficheurGroupes::Legende(int emplacement, const std::string& texte)
{
    if (auto* titre = Controle<QLabel>("Titre", emplacement))
        titre->setText(zr8::versQString(texte));
}

void AfficheurGroupes::EtatTitre(int emplacement, const EtatTitreVoie& etat)
{
    const auto montre = [&](const char* racine, bool visible) {
        if (auto* controle = Controle<QWidget>(racine, emplacement))
            controle->setVisible(visible);
    };
    montre("Zoom", etat.Zoom);
    // A title-only update stops here: the recording, overload and PTZ icons and the cursor stay as
    // they were.
    if (etat.TitreSeulement)
        return;
    montre("NoAlarme", etat.Surcharge);
    montre("CPU", etat.Surcharge);
    montre("NoRec", !etat.Enregistre);
    montre("Rec", etat.Enregistre);
    if (auto* image = Controle<TImageVoie>("Image", emplacement))
        image->setCursor(etat.Ptz ? Qt::PointingHandCursor : Qt::ArrowCursor);
    montre("P", etat.Ptz);
    montre("L", etat.Donnees);
}

bool AfficheurGroupes::MontreMarques() const
{
    const auto* choix = fenetre_->findChild<QAbstractButton*>("FlagVisuMontrer");
    return (choix != nullptr && choix->isChecked()) || EtatAnalyse().MarquesMouvement.load() != 0;
}

void AfficheurGroupes::RafraichitListeAlarmes()
{
    if (rafraichitListe_)
        rafraichitListe_();
}

// A stretched picture is scaled to its control by the pane's thread; one shown at its own size
// (real size, or auto-sized) is not.
void AfficheurGroupes::NoteTaille(int emplacement)
{
    const auto* image = Controle<TImageVoie>("Image", emplacement);
    // An empty QSize stands for no scaling. Without a control, the size noted before stays.
    if (image != nullptr)
        PoseTailleEmplacement(emplacement, image->Stretch && !image->AutoSize ? image->size() : QSize());
}

bool AfficheurGroupes::eventFilter(QObject* objet, QEvent* evenement)
{
    // Qt sends Resize once the widget has its new geometry, so NoteTaille reads the new size. The
    // event is not consumed.
    if (evenement->type() == QEvent::Resize)
        for (int e = 0; e < NombreEmplacements; ++e)
            if (objet == Controle<TImageVoie>("Image", e))
                NoteTaille(e);
    return QObject::eventFilter(objet, evenement);
}
