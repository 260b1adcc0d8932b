#pragma once
// The command word of a plan output: which pane record carries it and the request fields it
// sets there, for each device kind. No locks and no widgets here.
#include <cstdint>
#include <vector>

struct FicheVoie;

// Device kinds with a command word of their own; any other kind is a NETIO device.
enum TypeSortie : int {
    SortieIO = 4,
    SortieProjo = 6,
    SortieZelIO = 7,
    SortieIsin = 8,
    SortieBaxis = 10,
    SortieNodix = 13,
    SortieParkit = 15,
};

// What the target choice reads of a pane record.
struct EtatVoieSortie {
    uint8_t AffichePlan = 0;
    int32_t CleCamera = -1;
};

// The pane that carries the word among the mosaic's panes `voies` (never a plan pane): the first
// showing camera `cle` for the kinds bound to a camera, the first at all for NODIX, BAXIS and
// NETIO. When none qualifies, the spare pane just past the mosaic (index voies.size(), below 16),
// except for BAXIS; -1 when there is no pane at all.
struct CibleSortie {
    int Voie = -1;
    bool Secours = false; // the spare pane, which takes the camera key too
};
CibleSortie ChoisitVoieSortie(const std::vector<EtatVoieSortie>& voies, int type, int cle);

// Sets the request fields of the kind's word on `v`: output `numero`, state `etat` (stored 1 for
// any non-zero value), `nom` as the device's network name where the word carries one. A NODIX
// output other than 1 or 2 sets nothing; false then.
bool PoseDemandeSortie(FicheVoie& v, const char* nom, int numero, int etat, int type);
