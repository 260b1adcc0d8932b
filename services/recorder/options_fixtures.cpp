/*
 * Fills a DescriptionFixture from a list of option words. LitOptionsFixture passes the words
 * through a static table whose functions check and store one value each, then checks what a single
 * option cannot know: that the required ones were given and that the minutes fit in the hour.
 * LitFichierDescriptions cuts a text file into word lists of the same form, one for each line
 * kept, so a line can be read just like a command line.
 */
#include "services/recorder/options_fixtures.h"

#include "platform/numbers.h"
#include "services/recorder/options_ligne.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Both bounds are accepted and `sortie` is written only on success: with 0 and 23, "23" is stored
// while "24" leaves the field as it was.
bool Entier(const std::string& v, int min, int max, int& sortie)
{
    const auto n = zr8::parseInt32(v);
    if (!n || *n < min || *n > max)
        return false;
    sortie = *n;
    return true;
}

// Names are matched exactly, in lower case; an unknown one leaves `codec` unchanged.
bool Codec(const std::string& v, CodecFlux& codec)
{
    if (v == "h264" || v == "mpeg4" || v == "mjpeg") {
        codec = v == "h264" ? CodecFlux::H264 : v == "mpeg4" ? CodecFlux::Mpeg4 : CodecFlux::Mjpeg;
        return true;
    }
    return false;
}

// Splits the list at the commas and adds to what is already there, so a repeated "--side"
// accumulates. An empty piece is refused, as in "mvt,,obj", but a comma at the very end yields no
// piece and passes. Names that precede an unknown one have already been added when false is
// returned.
bool Annexes(const std::string& v, std::vector<std::string>& annexes)
{
    static const std::string connues[] = {"mvt", "obj", "plq", "rcf", "cdp", "cai", "msr", "omc", "dct", "jpg", "str", "crd", "axc"};
    std::istringstream mots(v);
    for (std::string mot; std::getline(mots, mot, ',');) {
        if (std::find(std::begin(connues), std::end(connues), mot) == std::end(connues))
            return false;
        annexes.push_back(mot);
    }
    return true;
}

// Built once and used for both parsing and help. Text entries store the value before judging it,
// so after a failure the description may hold the refused value.
const std::vector<OptionLigne<DescriptionFixture>>& options()
{
    using D = DescriptionFixture;
    static const std::vector<OptionLigne<D>> liste = {
        {"root", true, "=TEXT  the camera's storage root, as the recorder writes it (c:\\rec\\cam1)",
         [](D& d, const std::string& v) { d.racine = v; return !v.empty(); }},
        {"codec", true, "=h264|mpeg4|mjpeg  the stream's codec (default h264)",
         [](D& d, const std::string& v) { return Codec(v, d.codec); }},
        {"stream", true, "=FILE  the elementary stream, looped",
         [](D& d, const std::string& v) { d.flux = v; return !v.empty(); }},
        {"sound", true, "=FILE  raw 8 kHz mu-law sound: a \".pcm\" beside each minute",
         [](D& d, const std::string& v) { d.son = v; return !v.empty(); }},
        {"date", true, "=dd-mm-yyyy  the day",
         [](D& d, const std::string& v) { d.date = v; return v.size() == 10; }},
        {"hour", true, "=H  the hour (0..23)", [](D& d, const std::string& v) { return Entier(v, 0, 23, d.heure); }},
        {"first-minute", true, "=M  the first minute written (default 0)",
         [](D& d, const std::string& v) { return Entier(v, 0, 59, d.premiereMinute); }},
        {"fps", true, "=N  pictures a second (default 25)",
         [](D& d, const std::string& v) { return Entier(v, 1, 100, d.imagesSeconde); }},
        {"timed", false, "the stream starts at second 0 of the hour: each minute takes the pictures of its own time",
         [](D& d, const std::string&) { d.fluxHoraire = true; return true; }},
        {"thumbnails", true, "=FILE  MJPEG, a picture a second from second 0 of the hour: the .jpg and reading pictures",
         [](D& d, const std::string& v) { d.vignettes = v; return !v.empty(); }},
        {"minutes", true, "=LIST  F full, P<ms> partial, - missing, C cut inside a picture, X*N repeated",
         [](D& d, const std::string& v) {
             // The minutes are replaced only when the whole list could be read; a second
             // "--minutes" takes the place of the first.
             const auto m = LitMinutesFixture(v);
             if (m)
                 d.minutes = *m;
             return m.has_value();
         }},
        {"side", true,
         "=LIST  side files beside each minute: mvt,obj,plq,rcf (MJPEG: with their reading pictures),cdp,cai,msr,"
         "omc,str,dct,jpg (MJPEG or --thumbnails),crd,axc",
         [](D& d, const std::string& v) { return Annexes(v, d.annexes); }},
        {"protect", true, "=PASSWORD  protected minutes opened by that password (20 characters at most)",
         [](D& d, const std::string& v) { d.motDePasse = v; return !v.empty() && v.size() <= 20; }},
    };
    return liste;
}

} // namespace

// Words that are not options are handed back in `restants` without being judged, so the caller
// decides what they mean. On false, `d` may be partly filled and should be dropped.
bool LitOptionsFixture(const std::vector<std::string>& arguments, DescriptionFixture& d,
                       std::vector<std::string>& restants, std::string& erreur)
{
    if (!LitOptionsLigne(options(), arguments, d, restants, erreur))
        return false;
    // Tested after the whole list because the options may come in any order.
    if (d.racine.empty() || d.flux.empty() || d.date.empty() || d.minutes.empty()) {
        erreur = "--root, --stream, --date and --minutes are needed";
        return false;
    }
    // The minutes written must stay within 0..59: a first minute of 50 with 10 entries gives 60
    // and passes, ending at minute 59, while 11 entries give 61 and are refused. Entries for
    // missing minutes count too, since each takes a place in the list.
    if (d.premiereMinute + static_cast<int>(d.minutes.size()) > 60) {
        erreur = "the minutes run past the hour";
        return false;
    }
    return true;
}

// A file that cannot be opened gives an empty list, the same as a file without descriptions. Words
// are cut at white space and quotes have no special meaning, so a value cannot contain a space.
std::vector<std::vector<std::string>> LitFichierDescriptions(const std::filesystem::path& fichier)
{
    std::vector<std::vector<std::string>> lignes;
    std::ifstream f(fichier);
    for (std::string ligne; std::getline(f, ligne);) {
        std::istringstream mots(ligne);
        std::vector<std::string> arguments{std::istream_iterator<std::string>(mots), {}};
        // The emptiness test must come first, as the second one reads the first word. Since words
        // are compared, an indented "#" also skips its line, while a "#" further along is kept as
        // an ordinary word.
        if (!arguments.empty() && !arguments[0].starts_with("#"))
            lignes.push_back(std::move(arguments));
    }
    return lignes;
}

std::string AideOptionsFixture() { return AideOptionsLigne(options()); }
