// detector_probe CLIP [FOLDER [SENSITIVITY [THRESHOLD]]]
// Runs one detector channel over the pictures of a clip (decoded by ffmpeg), writes each
// picture's detector view (flag 1: unchanged pixels black) as FOLDER/vue_NNNN.bmp and prints
// the blobs of each picture, centre (Y from the top), box and direction, also into
// FOLDER/blobs.txt.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/motion/clip_bmp.h"
#include "libs/motion/zelvideo.h"

namespace {

// Takes the clip through the detector one picture at a time: the callback in main analyses a
// picture, formats its blobs as one line, then saves the same buffer as the view. The channel is
// set up once with the clip's size before the first picture and reset after the last. A failed
// write does not stop the run, but it is remembered and makes the exit code 1.
constexpr int32_t Canal = 0;

// "image N: n blob(s)  (x,y) wxh d deg ..."
std::string LigneBlobs(int numero, int32_t nombre, const int32_t* x, const int32_t* y, const double* directions,
                       const int32_t* largeurs, const int32_t* hauteurs)
{
    // Reused for each piece of the line; snprintf cuts a piece that would not fit instead of
    // writing past the end.
    char texte[96];
    std::snprintf(texte, sizeof texte, "image %d: %d blob(s)", numero, nombre);
    std::string ligne = texte;
    for (int k = 0; k < nombre; ++k) {
        std::snprintf(texte, sizeof texte, "  (%d,%d) %dx%d %.0f deg", x[k], y[k], largeurs[k], hauteurs[k],
                      directions[k]);
        ligne += texte;
    }
    return ligne + "\n";
}

bool EcritVue(const std::filesystem::path& dossier, int numero, const zr8::test::ImageBmp& image)
{
    char nom[32];
    // Pads to at least four digits, so the views sort in picture order up to 9999: picture 7 gives
    // vue_0007.bmp.
    std::snprintf(nom, sizeof nom, "vue_%04d.bmp", numero);
    std::ofstream f(dossier / nom, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: detector_probe CLIP [FOLDER [SENSITIVITY [THRESHOLD]]]\n");
        return 2;
    }
    const std::filesystem::path clip = argv[1];
    // The default folder is made in the current directory, not beside the clip: clips/door.mp4
    // gives door_vues.
    const std::filesystem::path dossier = argc > 2 ? argv[2] : clip.stem().string() + "_vues";
    const int32_t sensibilite = argc > 3 ? std::atoi(argv[3]) : 50;
    const int32_t seuil = argc > 4 ? std::atoi(argv[4]) : 30;
    std::error_code erreur;
    // Comes before the size is read, because TailleClip is handed this folder too. With the
    // error_code a failure does not throw and is tested below, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(dossier, erreur);
    const auto taille = zr8::test::TailleClip(clip, dossier);
    if (erreur || !taille) {
        std::fprintf(stderr, "detector_probe: cannot read the size of %s or create %s\n", clip.c_str(), dossier.c_str());
        return 1;
    }
    const auto [largeur, hauteur] = *taille;
    if (ZELVIDEO_InitVideo(Canal, hauteur, largeur) != 0) {
        std::fprintf(stderr, "detector_probe: the detector refuses %dx%d pictures\n", largeur, hauteur);
        return 1;
    }
    std::printf("%s: %dx%d, sensitivity %d, threshold %d, views in %s\n", clip.c_str(), largeur, hauteur, sensibilite,
                seuil, dossier.c_str());
    std::ofstream journal(dossier / "blobs.txt", std::ios::trunc);
    int numero = 0;
    bool ecrit = static_cast<bool>(journal);
    const bool lu = zr8::test::ParcourtClip({"-i", clip.string()}, largeur, hauteur, 0, dossier, [&](zr8::test::ImageBmp& image) {
        // Ten places in each array, the room LigneBlobs relies on when it reads the first nombre
        // entries.
        int32_t nombre = 0, x[10], y[10], largeurs[10], hauteurs[10];
        double directions[10];
        if (ZELVIDEO_NouvelleImage_PLUS(Canal, sensibilite, image.data(), static_cast<int32_t>(image.size()), &nombre, x, y,
                                        1, seuil, nullptr, directions, largeurs, hauteurs) != 0)
            return false;
        const std::string ligne = LigneBlobs(numero, nombre, x, y, directions, largeurs, hauteurs);
        std::fputs(ligne.c_str(), stdout);
        journal << ligne;
        // EcritVue stands first so that it still runs after an earlier failure; with the operands
        // the other way round, one failed view would skip all later ones and stop numero from
        // advancing.
        ecrit = EcritVue(dossier, numero++, image) && ecrit;
        return true;
    });
    ZELVIDEO_ResetVideo(Canal);
    // Closing writes out what is still buffered, so the test of journal below also sees a failure
    // at that last step.
    journal.close();
    if (!lu || !ecrit || !journal) {
        std::fprintf(stderr, "detector_probe: %s\n", lu ? "a view could not be written" : "ffmpeg could not decode the clip");
        return 1;
    }
    return 0;
}
