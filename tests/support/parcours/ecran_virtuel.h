#pragma once
// A virtual X display of the test's own (Xvfb, 1280 x 800, on a display number the server picks
// free) with a light window manager on it (openbox), as a desktop has, made the display of this
// process's Qt application (xcb platform) while it lives.
#include <memory>
#include <string>

#include "support/process/child_process.h"
#include "support/temp_folder.h"

namespace zr8::test {

class EcranVirtuel {
public:
    EcranVirtuel(int largeur = 1280, int hauteur = 800);
    ~EcranVirtuel();
    EcranVirtuel(const EcranVirtuel&) = delete;
    EcranVirtuel& operator=(const EcranVirtuel&) = delete;

    // The server answered with its display (":N") and the window manager runs on it; empty when
    // either could not start.
    const std::string& Affichage() const { return affichage_; }
    bool Pret() const { return !affichage_.empty(); }

private:
    std::unique_ptr<ChildProcess> serveur_;
    std::unique_ptr<ChildProcess> gestionnaire_;
    std::string affichage_;
    std::unique_ptr<ScopedEnv> display_;
    std::unique_ptr<ScopedEnv> plateforme_;
};

} // namespace zr8::test
