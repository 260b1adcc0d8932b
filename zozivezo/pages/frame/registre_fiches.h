#pragma once
// How a settings page class makes itself known to the window that hosts it: each page's
// EnregistrePage… function gives the window's page host the class's maker, and for the classes
// whose nodes give a mode, the step run with that mode.
#include <cstdint>
#include <functional>

#include "zozivezo/pages/frame/classes_fiches.h"

class FicheReglage;
class QWidget;

class RegistreFiches {
public:
    // A page class's maker, registered by the class as it is built. A node of a class without
    // maker shows the empty page area.
    using FabriqueFiche = std::function<FicheReglage*(QWidget* proprietaire)>;
    virtual void EnregistreFiche(ClasseFiche classe, FabriqueFiche fabrique) = 0;
    // A page class's step for the nodes that give it a mode: run after the page is placed,
    // loaded and shown (the backup page's ModeBackup and AfficheModeBackup).
    using ModeFiche = std::function<void(FicheReglage& page, int32_t mode)>;
    virtual void EnregistreModeFiche(ClasseFiche classe, ModeFiche mode) = 0;

protected:
    ~RegistreFiches() = default;
};
