#pragma once
// TFormUtilisateur, the users page of the settings window ("SETUP" node of a user): log-on
// name and password, the general rights, the cameras the user may watch with six rights each,
// and the optional weekly access schedule. Login and check boxes go through the frame's
// binding; the password, the rights grid and the schedule are the page's own parts.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <string>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/window/utilisateur/droits_utilisateur.h"

class GrilleHebdo;
class HoteFiches;

class TFormUtilisateur final : public CadreFiche {
public:
    explicit TFormUtilisateur(QWidget* proprietaire);

    // Columns of the rights grid: label, address, the six rights, the hidden camera id.
    static constexpr int ColonneLibelle = 0, ColonneAdresse = 1, PremiereColonneDroit = 2, ColonneId = 8;
    static constexpr int NbColonnesDroits = 9;
    // The rights check boxes are drawn this far left of their cell.
    static constexpr int DecalageCoche = 22;

    TPanel* PanelLogin;
    QLabel* LabelPanelLogin;
    QLabel* LabelLogin;
    QLineEdit* EditLogin;
    QLabel* LabelPwd;
    QLineEdit* EditMdp;
    QCheckBox* cbQuit;
    QCheckBox* cbAdministrer;
    QCheckBox* cbAccesDistant;
    QCheckBox* cbMontrerAlarmes;
    QCheckBox* cbMasquerCommandes;
    QCheckBox* cbVerrouillerMosaiques;
    QCheckBox* cbHistorique;
    QCheckBox* cbLoginAutomatique;
    QCheckBox* cbMultiSites;
    QCheckBox* cbAdministrerPlaques;
    QCheckBox* cbPlanning;
    GrilleHebdo* PanelPlanning;
    TPanel* PanelDroits;
    QLabel* LabelPanelDroits;
    QTableWidget* GridDroits;
    TQJBouton* ButtonSelect;
    TQJBouton* ButtonSelectAll;
    TQJBouton* ButtonSuppr;
    TQJBouton* ButtonSupprAll;

    // The warning beep of a refused character (tests count it).
    std::function<void()> SonAvertissement;

    // The page's copy of the rights rows: row r - 1 belongs to data row r of GridDroits.
    const LignesDroits& Droits() const { return droits_; }

    // A box through the message service (numero: the message number, -1 for a literal text).
    static int Boite(int numero, std::string texte, std::string titre, int style);

    void InitialiseGrilleDroits();
    void AfficheLigneDroits(int ligne);
    void RecupereGrilleDroits();
    void AjouteCameras();
    void SupprimeCamera();
    void ButtonSelectAllClick();
    void ButtonSupprAllClick();
    void GridDroitsMouseDown(int ligne, int colonne);
    void cbAdministrerClick();
    void cbPlanningClick();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void elargitColonneLibelle(const QString& texte);
    // The width a cell of the rights grid needs for `texte`, its margins included.
    int largeurTexteCellule(const QString& texte) const;
    void construitControles();
    QWidget* construitCompte(QWidget* parent);
    QWidget* construitDroits(QWidget* parent);
    void construitBoutons();
    void construitLiaisons();
    void connecteGestionnaires();
    void filtreGuillemets(QLineEdit* edit);
    bool toucheEdit(QObject* objet, QEvent* evenement);
    bool toucheGrille(QEvent* evenement);
    void basculeDroit(int ligne, int colonne);
    int ajouteLigneCamera(int32_t idCamera);
    int nbLignesDonnees() const { return GridDroits->rowCount() - 1; }

    LignesDroits droits_;
};

void EnregistrePageUtilisateur(HoteFiches& hote);
