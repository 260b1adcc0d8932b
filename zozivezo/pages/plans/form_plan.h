#pragma once
// TFormPlan, the plans page ("PLAN" / "SETUP"): one page serves every plan. It edits a whole copy
// of the plan record: the label and the background picture through the frame's binding, and the
// camera, command, state and button icons placed on the picture, which can be moved with the
// mouse and removed through the context menu. The save writes the whole copy back.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <functional>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/plans/regles_plan.h"

class RegistreFiches;
class QFrame;
class DlgIconePlan;
class DlgChoixES;

class TFormPlan final : public CadreFiche {
public:
    explicit TFormPlan(QWidget* proprietaire);

    static constexpr int LargeurImage = 500, HauteurImage = 375, TailleIcone = 40;

    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    QLabel* LabelCheminImage;
    QLineEdit* EditCheminImage;
    QPushButton* BtnSelRep;
    QWidget* ZonePlan;   // holds the picture and the icons placed on it
    QFrame* ShapeFond;   // black behind the picture
    QLabel* ImagePlan;   // the picture stretched over 500 x 375
    QLabel* LabelAide;
    QLabel* ImageWarning;
    QLabel* LabelNoCam;
    QMenu* PopupMenuIcone;

    // The 98 icon controls by kind, slot n at index n - 1.
    std::array<QLabel*, 50> IconesBoutons{};
    std::array<QLabel*, 16> IconesCommandes{};
    std::array<QLabel*, 16> IconesEtats{};
    std::array<QLabel*, 16> IconesCameras{};

    // The open-file dialog: (page, start folder, filter) -> chosen file, empty when none.
    std::function<QString(QWidget*, const QString&, const QString&)> ChoixFichier;

    // Runs a dialog modally and returns its result code (tests answer it instead).
    std::function<int(QDialog&)> ExecuteDialogue;

    // Adding and changing a camera icon or a plan button through their dialogs, at the settings
    // window's left + 600 (new camera), + 500 (camera changed) or + 350 (button), top + 140.
    void AjouteCamera();
    void ModifieCamera();
    void AjouteBouton();
    void ModifieBouton();
    // Adding and changing a command icon (a device output) or a state icon (a device input)
    // through the output-command and input-state dialogs, at left + 500, top + 140.
    void AjouteCommande();
    void ModifieCommande();
    void AjouteEtat();
    void ModifieEtat();

    // The edit buffer: the whole record being edited.
    const ParametresPlan& Tampon() const { return tampon_; }
    ParametresPlan& Tampon() { return tampon_; }

    bool VerifieDonnees();
    void ChoisitImagePlan();

    void AfficheCameras() { afficheGenre(plans::GenreIcone::Camera); }
    void AfficheCommandes() { afficheGenre(plans::GenreIcone::Commande); }
    void AfficheEtats() { afficheGenre(plans::GenreIcone::Etat); }
    void AfficheBoutons() { afficheGenre(plans::GenreIcone::Bouton); }
    void AfficheAvertissement();
    void ArreteDeplacements();
    // Removal of the selected icon of a kind (the context menu's "Supprimer").
    void SupprimeIcone(plans::GenreIcone genre);

    // The icon control of a kind's slot (1-based), as found by its name.
    QLabel* Icone(plans::GenreIcone genre, int numero) const;
    int IndexSelection() const { return indexSelection_; }
    plans::GenreIcone GenreSelection() const { return genreSelection_; }
    // The press on the plan picture (any button): the items acting on a selection are hidden.
    void ImagePlanMouseDown();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieDonnees(); }
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    void construitIcones();
    void construitMenu();
    void lieChamps();
    void chargeImage();
    void afficheGenre(plans::GenreIcone genre);
    void afficheIcone(plans::GenreIcone genre, std::size_t i, QLabel* icone);
    QPixmap imageIcone(plans::GenreIcone genre, std::size_t i, int x, int y) const;
    QString bulle(plans::GenreIcone genre, std::size_t i) const;
    void montreEntreesMenu(plans::GenreIcone genre);
    void iconePressee(QLabel* icone, Qt::MouseButton bouton, QPoint point);
    void iconeDeplacee(QLabel* icone, QPoint point);
    void iconeRelachee(QLabel* icone);
    bool refuseSiPlein(plans::GenreIcone genre, int maximum);
    int executeA(DlgIconePlan& dialogue, int decalageGauche);
    int executeA(DlgChoixES& dialogue, int decalageGauche);
    void nouvelleIcone(plans::GenreIcone genre);

    ParametresPlan tampon_{};
    int indexSelection_ = -1;
    plans::GenreIcone genreSelection_ = plans::GenreIcone::Aucun;
    bool sourisEnfoncee_ = false;
    bool deplacementArme_ = false;
    QPoint pointPression_, positionPression_, dernierePosition_;
    struct EntreesGenre {
        QAction* supprimer = nullptr;
        QAction* modifier = nullptr;
    };
    std::array<EntreesGenre, 5> entrees_{};
    QAction* changerImage_ = nullptr;
};

// Registers the page for the tree node "PLAN" / "SETUP".
void EnregistrePagePlan(RegistreFiches& hote);
