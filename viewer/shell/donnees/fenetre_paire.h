#pragma once
// The window pair of a data-source family: window n = 1 to 16 is the text window of source n,
// drawn on a key colour that lets the video show through; window n + 16 is its alpha-blended
// background, which lies under it, follows its moves (TimerPosition) and takes its size
// (TimerSauve). Activating a background raises its text window; the close button only hides the
// pair (never while BlocageFermeture), and the pair's place is kept in a position file named
// after the text window's number.
#include <QColor>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>

#include <QWidget>
#include <memory>
#include <vector>

#include "viewer/shell/donnees/fichiers_tickets.h"

inline constexpr int EcartFenetresPaire = 16;

class FenetrePaire : public QWidget {
public:
    // `fichierPosition` names the position file of text window n in DONNEES; a pair without one
    // is placed and sized by its caller (no TimerAffichage, TimerSauve or TimerPosition).
    using FichierPosition = std::function<std::filesystem::path(const std::filesystem::path& donnees, int n)>;

    FenetrePaire(const char* nom, int numero, FichierPosition fichierPosition, QColor cle = CouleurCle());

    const int NumeroFenetre; // 1 to 32

    bool EstTexte() const { return NumeroFenetre <= EcartFenetresPaire; }
    // The number of the pair's text window.
    int NumeroTexte() const { return EstTexte() ? NumeroFenetre : NumeroFenetre - EcartFenetresPaire; }

    // Links the two windows of each pair of `fenetres` (index i and i + 16).
    template <class Fenetre> static void Appaire(std::vector<std::unique_ptr<Fenetre>>& fenetres)
    {
        for (std::size_t i = 0; i + EcartFenetresPaire < fenetres.size(); ++i) {
            fenetres[i]->Partenaire = fenetres[i + EcartFenetresPaire].get();
            fenetres[i + EcartFenetresPaire]->Partenaire = fenetres[i].get();
        }
    }

    FenetrePaire* Partenaire = nullptr;
    uint8_t BlocageFermeture = 0;
    uint8_t EnDeplacement = 0;

    QTimer* TimerAffichage;
    QTimer* TimerSauve;
    QTimer* TimerInit;
    QTimer* TimerPosition;

    // Writes the text window's place to its position file (left, top, height, width).
    void SauvePosition();
    // The colour the text window's controls are painted in and that lets the video through.
    static QColor CouleurCle() { return QColor(0, 0, 255); } // Windows 0xFF0000
    // Redoes the text window's colour-key mask from what it shows now.
    void MasqueCle();
    QColor Cle() const { return cle_; }

    void TimerAffichageTimer();
    void TimerSauveTimer();
    void TimerInitTimer();
    void TimerPositionTimer();

protected:
    // The family paints its controls in the key colour (text windows) once TimerInit runs.
    virtual void AppliqueCouleurCle() {}
    // The family sizes its controls.
    virtual void Redimensionne() {}
    // The family's rules for its position file: how a place is written, and what a missing file
    // gives (the ticket windows' rules unless overridden).
    virtual bool EcritPlace(const std::filesystem::path& fichier, const PositionFenetre& place) const
    {
        return EcritPositionFenetre(fichier, place);
    }
    virtual PositionFenetre PlaceSansFichier(const PositionFenetre&) const { return PositionParDefaut; }

    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::filesystem::path Fichier() const;

    FichierPosition fichierPosition_;
    QColor cle_;
};
