#include "tests/support/verif_ecran/verif_capture.h"

#include <QWidget>
#include <cstdio>

#include "tests/support/verif_ecran/defauts_visibles.h"

namespace zr8::test {

bool VerifieCapture(const QWidget& fenetre, const std::string& image)
{
    const std::vector<std::string> defauts = DefautsEcran(*fenetre.window());
    for (const std::string& d : defauts)
        std::fprintf(stderr, "%s: screen check: %s\n", image.c_str(), d.c_str());
    return defauts.empty();
}

} // namespace zr8::test
