#pragma once
// What selecting a node of the settings tree does, read from the node's record alone: which
// page class edits it with which values, in which order it loads and shows, what follows the
// showing, which preview steps come first, and what remote administration refuses.
#include <cstdint>
#include <string>

#include "zozivezo/pages/frame/classes_fiches.h"

enum class GenreNoeud {
    SansFiche, // the page area is emptied (groups, root, camera nodes, links)
    Fiche,     // a settings page
    Outil,     // a tool program is started, then as without page
    Refuse,    // refused in remote administration: the box, nothing opens
};

// The preview steps before the page.
enum class EtapesApercu {
    Camera,     // the preview leaves another camera; the node's camera becomes the current one
    AutreObjet, // the preview is disconnected; no current camera
    Aucune,     // preview and current camera left as they are
};

enum class OrdreFiche { ChargePuisMontre, MontrePuisCharge };

enum class ApresFiche {
    Rien,
    Apercu,         // repaint, then the preview switches to the node's camera
    ApercuEtPousse, // the same, then the page pushes its analysis settings
};

struct ChoixFiche {
    GenreNoeud Genre = GenreNoeud::SansFiche;
    EtapesApercu Etapes = EtapesApercu::AutreObjet;
    bool CacheSelecteurs = true; // hide the two zone pickers
    int32_t IdNoeud = 0;         // the id column's first TAB field as an integer
    // Fiche
    ClasseFiche Classe = ClasseFiche::TFormUtilisateur;
    bool AvecId = false;  // IdDonnees is written
    bool AvecId2 = false; // IdDonnees2 is written
    int32_t IdDonnees2 = 0;
    OrdreFiche Ordre = OrdreFiche::ChargePuisMontre;
    ApresFiche Apres = ApresFiche::Rien;
    // The page's mode once shown: the backup page's 1 ("BACKUP") or 2 ("RESTORE"); 0 none.
    int32_t Mode = 0;
    // Outil: the program's name as the suite knows it ("Caldrinor.exe").
    std::string Programme;
    // A node of object "MONITORING": IdNoeud becomes the current monitoring record.
    bool Monitoring = false;
};

// The choice for a node record; `modeLimite`: remote administration.
ChoixFiche ChoisitFiche(const std::string& noeud, bool modeLimite);
