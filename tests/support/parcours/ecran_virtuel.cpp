#include "support/parcours/ecran_virtuel.h"

#include <csignal>

namespace zr8::test {

EcranVirtuel::EcranVirtuel(int largeur, int hauteur)
{
    // -displayfd: the server takes the first free display number and writes it on its output, so
    // that tests running side by side never share a display.
    const std::string ecran = std::to_string(largeur) + "x" + std::to_string(hauteur) + "x24";
    serveur_ = std::make_unique<ChildProcess>(
        "/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0", ecran, "-nolisten", "tcp"});
    const std::string numero = serveur_->readLine(20000).value_or("");
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string::npos)
        return;
    affichage_ = ":" + numero;
    display_ = std::make_unique<ScopedEnv>("DISPLAY", affichage_);
    plateforme_ = std::make_unique<ScopedEnv>("QT_QPA_PLATFORM", "xcb");
}

EcranVirtuel::~EcranVirtuel()
{
    serveur_->signal(SIGTERM);
    serveur_->waitExit(5000);
}

} // namespace zr8::test
