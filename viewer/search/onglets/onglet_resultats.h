#pragma once
// A search tab whose hits open in playback: its result list and the index of the line last
// opened. The main window's "+" and "-" buttons step through the active tab's lines with it.
class QListWidget;

class OngletResultats {
public:
    virtual ~OngletResultats() = default;
    virtual QListWidget* ListeResultats() const = 0;
    virtual int& IndexResultat() = 0;
    // Opens line IndexResultat() in playback.
    virtual void AfficheResultatMagneto() = 0;
};

// Moves the tab's index by `sens` (+1 or -1) when that line exists, opens it and selects it;
// nothing otherwise.
void PasResultat(OngletResultats& onglet, int sens);
