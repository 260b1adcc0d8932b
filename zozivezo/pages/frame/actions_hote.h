#pragma once
// What a settings page asks of the window that hosts it after a save: the settings window
// fills these when it is created; a test host fills them with its own recorders. An empty
// action does nothing.
#include <functional>
#include <string>

struct ActionsHote {
    std::function<void()> FicheValidee;      // the hook after every successful "Ok"
    std::function<void()> DemarreTimerArbre; // rebuild the tree and reselect the node
    std::function<void(int index)> RemplitArbre;
    std::function<void(const std::string& objet, int id, const std::string& propriete)> RafraichitArbre;
    std::function<void()> EnvoieReload; // the reload datagram to the recorder, as after a save
    // Dresses the window again from the look and the skin, as the start does (after a restore has
    // read them again from the restored files).
    std::function<void()> AppliqueSkin;
};

// The program's actions (main thread).
ActionsHote& ActionsHoteFiches();
