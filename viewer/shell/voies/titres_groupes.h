#pragma once
// The title-bar controls of the main window's 16 pane groups behind SurfaceTitres, found by name
// ("Titre<s>", "Rec<s>", "L<s>"...), and the alarm list. Installs itself while it lives.
#include <QObject>
#include <functional>

#include "viewer/panes/titres_voies.h"

class QListWidget;
class QWidget;

class TitresGroupes : public QObject, public SurfaceTitres {
public:
    // zone holds the pane groups; fenetre the all-sound button "BoutonToutSon", when it has one.
    // Icons without a picture get the drawn ones (icones_titres.h), the labels P and CPU their
    // captions.
    TitresGroupes(QWidget* zone, QWidget* fenetre, QListWidget* listeAlarmes);
    ~TitresGroupes() override;

    void VideListeAlarmes() override;
    void MontreControle(int s, const char* racine, bool visible) override;
    void LibelleDonnees(int s, const std::string& texte) override;
    void CouleurTitre(int s, int32_t couleur) override;
    bool ToutSon() const override;
    void AfficheFenetresDonnees(int voie) override;

    // Shows the data-source windows of a pane; none: nothing.
    std::function<void(int)> FenetresDonnees;

private:
    QWidget* zone_;
    QWidget* fenetre_;
    QListWidget* liste_;
};
