#pragma once
// The result blocks of the list pickers and the line format of their lists. The caller clears a
// block before it opens a picker and reads it once the picker is closed; a picker only writes
// the entries it takes, from entry 0 on, and never more than the block holds.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/store/enregistrements/liste.h"
#include "libs/store/enregistrements/parametres_ecran.h"

// SelectionListe, the result of TFormListe: 100 entries of 8 bytes, (Valeur1, Valeur2) as int32.
// The first entry whose two values are 0 ends the result.
struct TamponSelectionListe : zr8::Enregistrement<800> {
    static constexpr std::size_t Valeur1 = 0, Valeur2 = 4;
    ZR8_LISTE(Entrees, 0, 8, 100, 0)
};

// SelectionCameras, the result of TFormListeCams and TFormListePlans: 16 entries of 32 bytes in
// the layout of a monitoring screen's pane (recorder id, camera id, plan id; 20 bytes never
// written). Readers stop at the first entry whose camera id (or plan id) is 0, and after 16.
struct TamponSelectionCameras : zr8::Enregistrement<512> {
    static constexpr std::size_t Enregistreur = ParametresEcran::VoletEnregistreur;
    static constexpr std::size_t Camera = ParametresEcran::VoletCamera;
    static constexpr std::size_t Plan = ParametresEcran::VoletPlan;
    ZR8_LISTE(Panneaux, 0, 32, 16, 0)
};

inline constexpr std::size_t NbEntreesSelectionListe = 100;
inline constexpr std::size_t NbEntreesSelectionCameras = 16;

// The program's blocks (main thread).
TamponSelectionListe& SelectionListe();
TamponSelectionCameras& SelectionCameras();
// All bytes of the block back to 0.
void EffaceSelectionListe();
void EffaceSelectionCameras();
// Entry `index` (below 16) of SelectionCameras: recorder, camera and plan ids; its last 20
// bytes are left as they are.
void EcritSelectionCameras(std::size_t index, int32_t idEnregistreur, int32_t idCamera, int32_t idPlan);

// Width of the shown text in a picker line.
inline constexpr int LargeurTexteLigneListe = 100;

// A picker line, "%-*s \t%d \t%d" with the width 100: the text padded with blanks to 100
// characters, a blank, a TAB, the first number, a blank, a TAB, the second number. Fields 2 and
// 3 of the line (TAB-separated, from 1) are the two numbers.
std::string LigneListe(std::string_view texte, int32_t valeur1, int32_t valeur2);
