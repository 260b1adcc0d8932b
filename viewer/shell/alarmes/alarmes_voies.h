#pragma once
// The reactions to the dispatcher's camera notifications on the pane, camera and plan tables:
// defects, motion, objects, zones, counters, recording and external inputs. Each pane write is
// made under the pane's lock. No Qt: the caller rebuilds the alarm list afterwards.
#include <cstdint>
#include <filesystem>
#include <string>

struct ContexteAlarme {
    int32_t HeureMarques = 0;             // the marks' time: SecondesMarques (horloge_marques.h)
    std::filesystem::path Donnees;        // the data folder of the hand-off files
    bool MultiSites = false;
    std::string Site;                     // the site's recorder address (multi-site only)
    int NombreVoies = 0;                  // panes of the current layout
};

void TraiteDefaut(uint32_t lParam, const ContexteAlarme& c);
void TraiteMouvement(uint32_t lParam, const ContexteAlarme& c);
void TraiteObjet(uint32_t lParam, const ContexteAlarme& c);
// compter: the zone counts crossings (kind 3) or only shows its outline (kind 4).
void TraiteZone(uint32_t lParam, const ContexteAlarme& c, bool compter);
void TraiteCompteur(uint32_t lParam, const ContexteAlarme& c);
void TraiteEnregistrement(uint32_t lParam, const ContexteAlarme& c);
void TraiteEntreeExterne(uint32_t lParam, const ContexteAlarme& c);

// INFO_ENREG: the recording rate in the low word of lParam, taken when lParam is above 0xFFFF,
// for every camera whose key is wParam. True when a camera changed.
bool MajDebitsEnregistrement(uint32_t wParam, uint32_t lParam);
// INFO_ALARME: marks icon `icone` of the plan shown by the first pane showing a plan, when the
// plan shown is a plan of the table; a set mark takes `heureMarques` (SecondesMarques) as its time.
void MarqueIconesInfoAlarme(uint32_t icone, uint32_t etat, int nombreVoies, int32_t heureMarques);

// The panes of the current layout, bounded by the screen panes.
int NombreVoiesDisposition();
