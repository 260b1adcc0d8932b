#pragma once
// The controls of the plan shown in a pane: its camera icons (which start a drag), its outputs
// and state indicators with their labels, and its buttons, laid over the pane's picture at their
// percent positions. One plan's controls exist at a time; the hidden model pictures of the main
// window give the icons, outputs and indicators their looks.
#include <QLabel>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>

#include "viewer/live/regles_placement.h"
#include "viewer/panes/table_plans.h"

class TImageVoie;

// The drag data of a plan camera icon: its index.
inline constexpr const char* TypeIconePlan = "application/x-zr8-icone-plan";

// The model pictures (the window's hidden ModelCamera, ModelPoussoirON/OFF, ModeleEtorON/OFF).
struct ModelesPlan {
    const QLabel* Camera = nullptr;
    const QLabel* PoussoirON = nullptr;
    const QLabel* PoussoirOFF = nullptr;
    const QLabel* EtorON = nullptr;
    const QLabel* EtorOFF = nullptr;
};

// What the plan shows of its controls: the counts, the outputs only with the right to use them.
struct ComptesPlan {
    int32_t Icones = 0, Indicateurs = 0, Commandes = 0, Boutons = 0;
};
ComptesPlan ComptesAffiches(const FichePlan& plan, bool commandesPermises);

// The picture of a plan button or icon in the data folder's BOUTONS: empty when the name would
// leave that folder or no such file exists.
std::filesystem::path ImageBouton(const std::filesystem::path& donnees, const char* nom);

class ControlesPlan {
public:
    ControlesPlan(ModelesPlan modeles, std::filesystem::path donnees);

    // Guarded: the controls belong to the pane groups, which the window may free first.
    using Controle = QPointer<QLabel>;
    std::array<Controle, MaxIconesPlan> ImagesIcones{};
    std::array<Controle, MaxIconesPlan> ImagesCommandes{}, LibellesCommandes{};
    std::array<Controle, MaxIconesPlan> ImagesIndicateurs{}, LibellesIndicateurs{};
    std::array<Controle, MaxBoutonsPlan> ImagesBoutons{};
    ComptesPlan Affiches;

    // A camera icon pressed: its index; the drag starts after it.
    std::function<void(int k)> DebutGlisser;
    // An output clicked (index) and a button clicked (its tag); empty: nothing.
    std::function<void(int k)> CliqueCommande;
    std::function<void(int tag)> CliqueBouton;
    // The label of input (sens 1) or output (sens 0) `numero` of device `peripherique`.
    std::function<std::string(int peripherique, int numero, int sens)> NomEntreeSortie;

    // Creates the first `comptes` controls of `plan` for pane `voie` beside its picture (never
    // more than the plan holds); existing ones stay.
    void Cree(const FichePlan& plan, int voie, const TImageVoie& image, const ComptesPlan& comptes);
    // Frees every control.
    void Libere();
    // Places the shown controls over `image` and puts each label beside its control, off the others.
    void Repositionne(const FichePlan& plan, const TImageVoie& image);
    // Gives output or indicator k the model picture of its state.
    void EtatCommande(int k, bool actif);
    void EtatIndicateur(int k, bool actif);

private:
    QLabel* Nouveau(QWidget* parent, const QLabel* modele, int tag);
    QLabel* Libelle(const TImageVoie& plan, const std::string& texte);
    void CreeIcones(const FichePlan& plan, QWidget* parent);
    void CreeIndicateurs(const FichePlan& plan, const TImageVoie& image);
    void CreeCommandes(const FichePlan& plan, const TImageVoie& image);
    void CreeBoutons(const FichePlan& plan, int voie, QWidget* parent);

    ModelesPlan modeles_;
    std::filesystem::path donnees_;
};
