#pragma once
// The measures window TDMesures: window n (1 to 16) belongs to pane n - 1 and shows the lines of
// its camera's measures, live (Memo1) from the dispatcher's "mesures_<camera>.tmp" and in
// playback (Memo2) from the playback threads' numbered files, each file setting one numbered
// line; windows 17 to 32 are their backgrounds. The overlay places and sizes the pair.
#include <QPlainTextEdit>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "viewer/shell/donnees/fenetre_paire.h"
#include "viewer/shell/donnees/garde_messages.h"

class TDMesures : public FenetrePaire {
public:
    // `horloge`: the steady clock of the message guard (the process clock when none).
    explicit TDMesures(int numero, zr8::Clock* horloge = nullptr);

    GardeMessages Garde; // DernierTraitement
    QPlainTextEdit *Memo1, *Memo2, *MemoTmp;

    // QuelvoZr8WM_NEW_MESURES (live) and QuelvoZr8WM_MAG_MESURES (playback, lParam the file's
    // number), behind the guard.
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);
    // A text window reads its hand-off file, sets the line it names and deletes the file.
    void LitFichierMesures(bool lecture, int32_t numero);
    // Shows the live memo and hides the playback one, or the reverse.
    void MontreJeu(bool live);

protected:
    void AppliqueCouleurCle() override;

private:
    zr8::Clock& horloge_;
};

// The live or the playback look of every measures window.
void AspectMesures(std::vector<std::unique_ptr<TDMesures>>& fenetres, bool live);
