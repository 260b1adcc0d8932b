// Lists a camera's recorded minutes of a day as playback reads them: pictures, duration, the
// full-minute verdict and the sound's duration.
//   zr8_minutes <drives root> <storage root, recorder text> <dd-mm-yyyy> [h264|mpeg4|mjpeg]
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/recorder_path.h"
#include "libs/recordings/fichier_minute.h"
#include "libs/recordings/fichiers_annexes.h"

namespace {

// Prints one line for a minute whose file exists and nothing for the others, so gaps in the day
// show as missing times.
void ListeMinute(const std::filesystem::path& disques, const std::string& racine, const std::string& date, int heure,
                 int minute, CodecEnregistre codec)
{
    const auto chemin = zr8::localPathOfRecorderPath(
        NomMinuteLecture(racine, date, heure, minute, ExtensionMinute(codec)), disques);
    if (!chemin || !std::filesystem::exists(*chemin))
        return;
    const MinuteStockee stockee = LitMinuteStockee(*chemin);
    // Without a header there are no pictures or duration to show, so only the file's length is
    // printed.
    if (!stockee.entete) {
        std::printf("%02d:%02d  unplayable (%llu bytes)\n", heure, minute, static_cast<unsigned long long>(stockee.longueur));
        return;
    }
    // A tempsManquant of 0 means a full minute; otherwise the counts that playback would use are
    // added to the line.
    const MinuteLecture lecture = MinutePleine(*stockee.entete);
    std::printf("%02d:%02d  %u pictures over %u ms  %s", heure, minute, stockee.entete->NbImg, stockee.entete->Duree,
                lecture.tempsManquant == 0 ? "full" : "partial");
    if (lecture.tempsManquant != 0)
        std::printf(" (plays as %u pictures, %u before the first)", lecture.NbImg, lecture.imagesAvant);
    std::error_code ec;
    // The sound lies beside the pictures under the same name with ".pcm". When its size cannot be
    // read, the error code is set and the line simply has no sound part.
    const auto son = std::filesystem::file_size(std::filesystem::path(*chemin).replace_extension(".pcm"), ec);
    if (!ec)
        std::printf("  sound %llu ms", static_cast<unsigned long long>(DureeSonMs(son)));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    // The position found here is cast to CodecEnregistre, so the order must follow that enum's
    // values.
    const std::string codecs[] = {"mpeg4", "mjpeg", "h264"};
    int codec = 2;
    // "mjpeg" gives 1, while an unknown word gives 3, the end of the array, which the test below
    // turns into the usage message. With no fifth argument the codec stays 2, h264.
    if (argc == 5)
        codec = static_cast<int>(std::find(std::begin(codecs), std::end(codecs), argv[4]) - std::begin(codecs));
    if ((argc != 4 && argc != 5) || codec > 2) {
        std::fprintf(stderr, "usage: %s <drives root> <storage root> <dd-mm-yyyy> [h264|mpeg4|mjpeg]\n", argv[0]);
        return 2;
    }
    // Tries all 1,440 minutes in time order; a day with no recordings prints nothing and still
    // returns 0.
    for (int heure = 0; heure < 24; ++heure)
        for (int minute = 0; minute < 60; ++minute)
            ListeMinute(argv[1], argv[2], argv[3], heure, minute, static_cast<CodecEnregistre>(codec));
    return 0;
}
