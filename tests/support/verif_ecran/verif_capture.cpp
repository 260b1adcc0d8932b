/*
 * Saves a picture of a widget and runs the screen checks on its window in one call. A hidden
 * window is shown for the time of the call, pending events are run so that it is laid out, then it
 * is grabbed, checked and hidden again. Defects go to stderr, the outcome of the save to stdout.
 */
#include "tests/support/verif_ecran/verif_capture.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <string>

#include "tests/support/verif_ecran/defauts_visibles.h"

namespace zr8::test {

namespace {

// Checks the window `fenetre` lies in; true when it shows no defect.
bool VerifieCapture(const QWidget& fenetre, const std::string& image)
{
    const std::vector<std::string> defauts = DefautsEcran(*fenetre.window());
    for (const std::string& d : defauts)
        std::fprintf(stderr, "%s: screen check: %s\n", image.c_str(), d.c_str());
    return defauts.empty();
}

} // namespace

bool SauveFenetreVerifiee(QWidget& fenetre, const std::filesystem::path& fichier)
{
    QWidget& haut = *fenetre.window();
    const bool montree = !haut.isVisible();
    if (montree)
        haut.show();
    QApplication::processEvents();
    const std::string nom = fichier.filename().string();
    const bool ecrite = fenetre.grab().save(QString::fromStdString(fichier.string()));
    std::printf("%s %s\n", ecrite ? "wrote" : "could not write", nom.c_str());
    std::fflush(stdout);
    // Must come before the window is hidden again: the checks look only at visible widgets and
    // would find nothing.
    const bool nette = VerifieCapture(fenetre, nom);
    if (montree)
        haut.hide();
    // Both steps have run by now, so a failed save still lists its defects.
    return ecrite && nette;
}

} // namespace zr8::test
