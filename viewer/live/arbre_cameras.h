#pragma once
// The main window's camera tree filled from the camera database's branches.
#include <QIcon>
#include <QTreeWidget>
#include <vector>

#include "viewer/panes/bdd/arbre_bdd.h"

// Roles of a node's data: its table index and its image number.
inline constexpr int RoleIndexTable = Qt::UserRole;
inline constexpr int RoleImage = Qt::UserRole + 1;

// Clears `arbre` and adds the branches: captions from the language table (the built-in caption
// when it has none), the image of each node's number from `images` when it has one; the whole
// tree expanded when `deplie`.
void RemplitArbreCameras(QTreeWidget& arbre, const std::vector<NoeudArbre>& branches, bool deplie,
                         const std::vector<QIcon>& images = {});
