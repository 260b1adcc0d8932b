/*
 * Turns the program's arguments into one OptionsEnregistreur. A static table pairs an option's
 * name with its help text and a function that stores the value and tells whether it was
 * acceptable; LitOptionsLigne runs the arguments through that table, and the usage text is printed
 * from it too. The single word that is not an option becomes the root folder. Paths still empty
 * after that get their defaults, which has to wait for the whole line because two of them are
 * built from the root.
 */
#include "services/recorder/options_enregistreur.h"

#include "platform/recorder_path.h"

#include "platform/numbers.h"
#include "services/recorder/options_ligne.h"

namespace {

using Option = OptionLigne<OptionsEnregistreur>;

// Builds the table function of a bounded whole number, with both bounds included. With 1 and 120
// for "fps", "120" is stored, while "121" or "abc" returns false and leaves the 25 already there.
std::function<bool(OptionsEnregistreur&, const std::string&)> entier(int32_t OptionsEnregistreur::*champ,
                                                                     int32_t minimum, int32_t maximum)
{
    // The capture is by value because the function lives on in the table long after `champ` and
    // the bounds have gone out of scope.
    return [=](OptionsEnregistreur& o, const std::string& v) {
        const std::optional<int32_t> n = zr8::parseInt32(v);
        if (!n || *n < minimum || *n > maximum)
            return false;
        o.*champ = *n;
        return true;
    };
}

// Builds the table function of an option that may be repeated: the value is appended, so
// "--silent=CAM1 --silent=CAM2" leaves two names. An empty value is refused after it was appended,
// which does no harm since a refused command line returns no options.
std::function<bool(OptionsEnregistreur&, const std::string&)> camera(std::vector<std::string> OptionsEnregistreur::*liste)
{
    return [=](OptionsEnregistreur& o, const std::string& v) {
        (o.*liste).push_back(v);
        return !v.empty();
    };
}

// The table is made on the first call and kept, so the reference stays valid for parsing and for
// the usage text. The path and text entries assign first and then test what was stored, which is
// how "--media=" comes to be refused.
const std::vector<Option>& options()
{
    static const std::vector<Option> liste = {
        {"media", true, "=DIR  the cameras' media (default <root>/media)",
         [](OptionsEnregistreur& o, const std::string& v) { return !(o.media = v).empty(); }},
        {"log", true, "=FILE  the log (default <root>/zr8_recorder.log)",
         [](OptionsEnregistreur& o, const std::string& v) { return !(o.journal = v).empty(); }},
        {"address", true, "=IP  the address to listen on (default 127.0.0.1)",
         [](OptionsEnregistreur& o, const std::string& v) { return !(o.adresse = v).empty(); }},
        {"port", true, "=PORT  the port (default the recorder record's; 0 any)",
         [](OptionsEnregistreur& o, const std::string& v) {
             // The number goes through a plain integer because the field is an optional: it stays
             // unset until a value has passed, which keeps "not given" apart from a given 0.
             int32_t p = 0;
             if (!LitPortLigne(v, true, p))
                 return false;
             o.port = p;
             return true;
         }},
        {"fps", true, "=N  pictures a second of every stream (default 25)",
         entier(&OptionsEnregistreur::imagesParSeconde, 1, 120)},
        {"keepalive-ms", true, "=MS  a keep-alive after that long without data (default 2000)",
         entier(&OptionsEnregistreur::gardeMs, 1, 600000)},
        {"live-clock", false, "the live pictures are made as they are served: the pattern with the camera and the time",
         [](OptionsEnregistreur& o, const std::string&) { return o.horlogeDirecte = true; }},
        {"alarms-after", true, "=S  sends the demo's alarms (motion, a plan) to the dispatcher port S seconds after start",
         entier(&OptionsEnregistreur::alarmesApresS, 1, 86400)},
        {"record", false, "records every camera's stream into minute files under its storage root",
         [](OptionsEnregistreur& o, const std::string&) { return o.enregistre = true; }},
        {"drives", true, "=DIR  where the storage roots' drives live (default $ZR8_DRIVES, else drives/ of the program folder)",
         [](OptionsEnregistreur& o, const std::string& v) { return !(o.disques = v).empty(); }},
        {"keep-minutes", true, "=N  the minutes kept for each camera (default 60)",
         entier(&OptionsEnregistreur::minutesGardees, 1, 100000)},
        {"silent", true, "=CAM  the camera CAM<id> (as its media is named) never sends a byte", camera(&OptionsEnregistreur::muettes)},
        {"keepalive-only", true, "=CAM  the camera CAM<id> sends keep-alives only", camera(&OptionsEnregistreur::gardesSeules)},
        {"marker", true, "=CAM  the camera CAM<id> sends the in-band marker before each key picture", camera(&OptionsEnregistreur::marqueurs)},
        {"sound-cut", true, "=BYTES  every sound connection is closed after that many bytes",
         entier(&OptionsEnregistreur::coupureSon, 1, 1000000000)},
        {"hostile", true, "=KIND  garbage answers: random, cut, huge, trickle, close, endless, huge-control or lengths",
         [](OptionsEnregistreur& o, const std::string& v) {
             const auto h = LitHostilite(v);
             // An unknown kind stores Aucune and returns false, so a misspelt kind stops the
             // command line instead of running without the fault.
             o.hostile = h.value_or(Hostilite::Aucune);
             return h.has_value();
         }},
        {"talk-port", true, "=PORT  plays the cameras' talk-back on that port (0 any)",
         [](OptionsEnregistreur& o, const std::string& v) {
             // Same detour as for "port": an unset field means no talk-back, while 0 asks for a
             // port picked by the system.
             int32_t p = 0;
             if (!LitPortLigne(v, true, p))
                 return false;
             o.portParler = p;
             return true;
         }},
    };
    return liste;
}

} // namespace

// `erreur` must be empty on entry, since failure is recognised by its text and not by a returned
// flag.
std::optional<OptionsEnregistreur> LitOptionsEnregistreur(const std::vector<std::string>& arguments,
                                                           std::string& erreur)
{
    OptionsEnregistreur o;
    std::vector<std::string> restants;
    // The words are counted only when the options were read without error, so the message about a
    // bad option is not replaced by this one.
    if (LitOptionsLigne(options(), arguments, o, restants, erreur) && restants.size() != 1)
        erreur = "one root folder expected";
    if (!erreur.empty()) {
        erreur += "\nusage: zr8_recorder [options] <root folder>\n" + AideOptionsLigne(options());
        return std::nullopt;
    }
    // Exactly one word is left here, because any other count has set `erreur` and returned above.
    o.racine = restants[0];
    // With the root /srv/rec and no --media, the media folder becomes /srv/rec/media; the log
    // follows the same rule.
    if (o.media.empty())
        o.media = o.racine / "media";
    if (o.journal.empty())
        o.journal = o.racine / "zr8_recorder.log";
    // Unlike the two paths above, this default does not depend on the root folder.
    if (o.disques.empty())
        o.disques = zr8::recorderDrivesRoot();
    return o;
}
