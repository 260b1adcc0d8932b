#pragma once
// The repeat filters and the state that the message hook keeps between registered messages.
// Times are wall seconds, clock readings steady milliseconds; both are given by the caller.
// A message that a filter drops leaves the remembered values as they were.
#include <cstdint>

struct CommandeAxe {
    int64_t Horloge = 0; // milliseconds
    uint32_t wParam = 0;
    uint32_t lParam = 0;
};

struct FiltresMessages {
    int64_t DernierZoomNumerique = 0;
    int64_t DerniereInfoAlarme = 0;
    int64_t DernierLacheVignette = 0;
    CommandeAxe DerniereCommandeAxe;
    bool TraitementInfoAlarme = false;
    bool DefautPeripherique = false;        // stays set for the life of the process
    bool ListePeripheriquesModifiee = false; // the peripheral alarm window is to be rebuilt

    // A keypad command, unless the previous one is still pending or the same one came less than
    // 250 ms ago.
    bool AccepteCommandeAxe(int64_t horlogeMs, uint32_t wParam, uint32_t lParam, bool precedenteEnAttente);
    // At most one zoom request in a second.
    bool AccepteZoomNumerique(int64_t secondes);
    // At most one input-state message and one thumbnail drop every 2 seconds.
    bool AccepteInfoAlarme(int64_t secondes);
    bool AccepteLacheVignette(int64_t secondes);
    // A device fault (wParam not 0) is noted once.
    bool SignaleDefautPeripherique(uint32_t wParam);
};

// A stop request counts from 10 seconds after the main window started.
bool ArretDemandeAccepte(int64_t secondes, int64_t heureDemarrage);

// Marks for INFO_ALARME: while one update runs, another changes nothing; the flag is cleared on
// every way out of the update.
class TraitementInfoAlarmeEnCours {
public:
    explicit TraitementInfoAlarmeEnCours(bool& drapeau) : drapeau_(drapeau), libre_(!drapeau) { drapeau_ = true; }
    ~TraitementInfoAlarmeEnCours()
    {
        if (libre_)
            drapeau_ = false;
    }
    TraitementInfoAlarmeEnCours(const TraitementInfoAlarmeEnCours&) = delete;
    TraitementInfoAlarmeEnCours& operator=(const TraitementInfoAlarmeEnCours&) = delete;
    // False when another update was already running: nothing is to change.
    bool Libre() const { return libre_; }

private:
    bool& drapeau_;
    bool libre_;
};
