#pragma once
// The access keypad window TDClaviers: windows 1 to 16 show the last event of access-control
// point n, live (Panel1, Memo1) from the dispatcher's "clavier.tmp" and in playback (Panel2,
// Memo2) from the playback threads' "clavier_mag.tmp"; windows 17 to 32 are their backgrounds.
// The pair's place is kept in "clavier<n>.ini".
#include <QLabel>
#include <QPlainTextEdit>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "viewer/shell/donnees/fenetre_paire.h"
#include "viewer/shell/donnees/garde_messages.h"

class TDClaviers : public FenetrePaire {
public:
    // `horloge`: the steady clock of the message guard (the process clock when none).
    explicit TDClaviers(int numero, zr8::Clock* horloge = nullptr);

    // The wall clock of the live caption; time() unless set.
    std::function<std::time_t()> Maintenant;
    std::string NomAcces; // the point shown (text windows), 20 characters at most
    GardeMessages Garde;  // DernierTraitement

    QLabel *Panel1, *Panel2;
    QPlainTextEdit *Memo1, *Memo2;

    // QuelvoZr8WM_NEW_CLAVIER (live) and QuelvoZr8WM_MAG_CLAVIER (playback), behind the guard.
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);
    // A visible text window reads the hand-off file; when its last complete event is for
    // NomAcces the event is shown and the file deleted, else the file stays.
    void LitFichierClavier(bool lecture);
    // Shows the live set and hides the playback one, or the reverse.
    void MontreJeu(bool live);
    void VideLecture();

protected:
    void AppliqueCouleurCle() override;
    bool EcritPlace(const std::filesystem::path& fichier, const PositionFenetre& place) const override;
    PositionFenetre PlaceSansFichier(const PositionFenetre& actuelle) const override { return actuelle; }
    void changeEvent(QEvent* event) override;

private:
    zr8::Clock& horloge_;
    bool active_ = false; // the window has the activation (its loss saves its place)
};

// Writes the text window's place to "clavier<n>.ini" (left, top, height, width).
void SauvePositionClavier(TDClaviers& fenetre);
// The live look of every keypad window, or the playback look (playback set emptied, hidden).
void AspectClaviers(std::vector<std::unique_ptr<TDClaviers>>& fenetres, bool live);
// Play empties the playback set of every keypad window of the process.
void VideClaviersLecture();
