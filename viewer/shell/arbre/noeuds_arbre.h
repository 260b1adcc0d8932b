#pragma once
// The camera tree's node actions without the widget: a node is its level, its parent's index
// and its own index among its siblings (node index = table index in every branch). Main thread.
#include <cstdint>
#include <string>
#include <vector>

struct NoeudChoisi {
    int Niveau = 0;  // 0 a branch, 1 a screen, camera or plan
    int Parent = -1; // the parent's index among the top-level nodes
    int Index = 0;
};

inline constexpr int64_t AttenteApercuMs = 100;     // pane 16 idle before its copy
inline constexpr int64_t AttenteDemarrageApercuMs = 500;
inline constexpr int DecalageVignetteY = 50;        // the thumbnail under the mouse

// The tree's click: the selection only.
void TreeClick(const NoeudChoisi& noeud);
// The tree's change, 50 ms later: screens loaded, the preview started, thumbnails shown.
void ActivateTreeNode(const NoeudChoisi& noeud);
// Screen `ecran` into the panes (the camera cycle's loader; `depuisArbre` the tree's variant).
void ChargeEcranVoies(int ecran, bool depuisArbre);
// The thumbnail request; the thumbnail timer shows it.
void PrepareVignette(int x, int y, std::vector<uint8_t> image, uint8_t type);
// The pane selection of a mouse-down on a pane: kept when `voie` is outside the mosaic.
void SelectionneVoie(int voie);
// The SD-card page of the selected pane's camera; empty when it has none.
std::string AdresseCarteSD();
// The multi-site camera choice for the selected pane: the chosen site and camera; false when the
// pane stays as it was.
bool ChoixCameraVoie(const std::string& site, const std::string& camera);
// The multi-site conditions of "Choix d'une caméra": multi-site and the selected pane in the mosaic.
bool ChoixCameraPossible();
