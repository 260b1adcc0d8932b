#pragma once
// The pane threads' view of the main window's 16 pane groups: each call finds the slot's
// controls by name ("Panel<s>", "Image<s>", "Titre<s>", "Zoom<s>", "NoAlarme<s>", "CPU<s>",
// "Rec<s>", "NoRec<s>", "P<s>", "L<s>", s = slot + 1), so a pane that moves to another slot
// follows. It keeps the size each picture control shows its pictures at for the threads.
#include <QObject>
#include <functional>

#include "viewer/panes/afficheur_voies.h"

class QWidget;

class AfficheurGroupes : public QObject, public AfficheurVoies {
public:
    // zone holds the pane groups; fenetre the overlay choice "FlagVisuMontrer". Installs itself.
    AfficheurGroupes(QWidget* zone, QWidget* fenetre, std::function<void()> rafraichitListeAlarmes = {});
    ~AfficheurGroupes() override;

    bool LieControles(int emplacement) override;
    void PeintImage(int emplacement, const ImageVoie& image) override;
    void Legende(int emplacement, const std::string& texte) override;
    void EtatTitre(int emplacement, const EtatTitreVoie& etat) override;
    bool MontreMarques() const override;
    void RafraichitListeAlarmes() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    template <class T> T* Controle(const char* racine, int emplacement) const;
    void NoteTaille(int emplacement);

    QWidget* zone_;
    QWidget* fenetre_;
    std::function<void()> rafraichitListe_;
};
