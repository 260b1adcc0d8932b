/*
 * Has ffmpeg or ffprobe write its answer to a work file in the caller's folder, waits for the
 * program to end, then reads the file and removes it. ParcourtClip does the main work: all frames
 * are first written raw to one file, then read back one by one, turned into BMP pictures and
 * handed to the callback; ImagesClip only collects them. The work files have fixed names, so calls
 * that run at the same time need a folder each.
 */
#include "tests/support/motion/clip_bmp.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "libs/codec/entete_bmp.h"
#include "platform/clock.h"
#include "platform/fichier_octets.h"
#include "platform/process.h"

namespace zr8::test {

namespace {

// Rows are packed without padding. BMP rows take a multiple of 4 bytes, so largeur should be a
// multiple of 4: 320 gives rows of 960 bytes.
ImageBmp EnBmp(const char* bgrHautEnBas, int largeur, int hauteur)
{
    const std::size_t ligne = static_cast<std::size_t>(largeur) * 3;
    ImageBmp image(54 + ligne * static_cast<std::size_t>(hauteur));
    EcritEnteteBmp(image.data(), hauteur, largeur);
    // The last source row comes first: with 240 rows, picture row 0 is source row 239.
    for (int r = 0; r < hauteur; ++r)
        std::memcpy(image.data() + 54 + ligne * static_cast<std::size_t>(r),
                    bgrHautEnBas + ligne * static_cast<std::size_t>(hauteur - 1 - r), ligne);
    return image;
}

} // namespace

bool ExecuteJusquAuBout(const std::filesystem::path& programme, const std::vector<std::string>& arguments)
{
    const auto trouve = programme.has_parent_path() ? std::optional(programme) : findProgram(programme.string());
    if (!trouve)
        return false;
    ChildProgram p(*trouve, arguments);
    while (p.running())
        zr8::clock().sleepMs(10);
    // Tells only that the program started, not how it ended; callers judge the run by the file it
    // leaves.
    return p.started();
}

bool ParcourtClip(const std::vector<std::string>& entree, int largeur, int hauteur, int nbImages,
                  const std::filesystem::path& dossier, const std::function<bool(ImageBmp&)>& parImage)
{
    const std::filesystem::path brut = dossier / "images.bgr";
    std::vector<std::string> arguments = {"-hide_banner", "-loglevel", "error", "-nostdin", "-y"};
    arguments.insert(arguments.end(), entree.begin(), entree.end());
    if (nbImages > 0)
        arguments.insert(arguments.end(), {"-frames:v", std::to_string(nbImages)});
    arguments.insert(arguments.end(), {"-vf", "scale=" + std::to_string(largeur) + ":" + std::to_string(hauteur),
                                       "-pix_fmt", "bgr24", "-f", "rawvideo", brut.string()});
    if (!ExecuteJusquAuBout("ffmpeg", arguments))
        return false;
    std::ifstream fichier(brut, std::ios::binary);
    if (!fichier)
        return false;
    std::vector<char> trame(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur) * 3);
    // A read shorter than a whole frame ends the loop, so a cut last frame is never handed on. At
    // 320x240 a frame is 230400 bytes.
    while (fichier.read(trame.data(), static_cast<std::streamsize>(trame.size()))) {
        ImageBmp image = EnBmp(trame.data(), largeur, hauteur);
        if (!parImage(image))
            break;
    }
    fichier.close();
    std::filesystem::remove(brut);
    // Also true when parImage stopped early or no complete frame was read.
    return true;
}

std::vector<ImageBmp> ImagesClip(const std::vector<std::string>& entree, int largeur, int hauteur, int nbImages,
                                 const std::filesystem::path& dossier)
{
    std::vector<ImageBmp> images;
    // ParcourtClip builds a new picture for each frame, so this one can be moved out.
    ParcourtClip(entree, largeur, hauteur, nbImages, dossier, [&images](ImageBmp& image) {
        images.push_back(std::move(image));
        return true;
    });
    return images;
}

std::optional<std::pair<int, int>> TailleClip(const std::filesystem::path& clip, const std::filesystem::path& dossier)
{
    const std::filesystem::path sortie = dossier / "taille.txt";
    if (!ExecuteJusquAuBout("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height", "-of",
                             "csv=p=0:s=x", "-o", sortie.string(), clip.string()}))
        return std::nullopt;
    const auto texte = readFileBytes(sortie);
    std::filesystem::remove(sortie);
    int largeur = 0;
    int hauteur = 0;
    // The csv options print a bare "1920x1080"; a file without two positive numbers, as when there
    // is no video stream, gives nothing.
    if (!texte || std::sscanf(texte->c_str(), "%dx%d", &largeur, &hauteur) != 2 || largeur <= 0 || hauteur <= 0)
        return std::nullopt;
    return std::make_pair(largeur, hauteur);
}

} // namespace zr8::test
