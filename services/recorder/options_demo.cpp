/*
 * Describes the demo's command line options in one table, from which both the parsing and the help
 * text are made, so an option added there appears in both. Each entry holds a name, whether it
 * takes a value, its help and the action that stores it in OptionsDemo.
 */
#include "services/recorder/configuration_demo.h"
#include "services/recorder/options_ligne.h"

#include "platform/numbers.h"

namespace {

const std::vector<OptionLigne<OptionsDemo>>& options()
{
    // Built once, on the first call. An action returns whether it accepted the value; the one for
    // "users" returns its own assignment, hence true.
    static const std::vector<OptionLigne<OptionsDemo>> liste = {
        {"users", false, "adds an administrator (password \"demo\") and a user without the settings right",
         [](OptionsDemo& o, const std::string&) { return o.Utilisateurs = true; }},
        {"operator-cameras", true, "=N  the user without the settings right sees the cameras 1 to N (0 to 16)",
         [](OptionsDemo& o, const std::string& v) {
             const std::optional<int32_t> n = zr8::parseInt32(v);
             // 0 and 16 are accepted; -1, 17 or a text that is no number is refused and leaves the
             // field as it was.
             if (!n || *n < 0 || *n > 16)
                 return false;
             o.CamerasOperateur = *n;
             return true;
         }},
        {"plate-port", true, "=PORT  the recorder's plate-engine port",
         [](OptionsDemo& o, const std::string& v) { return LitPortLigne(v, false, o.PortPlaques); }},
        {"recorder-port", true, "=PORT  the recorder's port (default 6000)",
         [](OptionsDemo& o, const std::string& v) { return LitPortLigne(v, false, o.PortEnregistreur); }},
        {"reload-port", true, "=PORT  the port of the reload datagram (default 8000)",
         [](OptionsDemo& o, const std::string& v) { return LitPortLigne(v, false, o.PortRechargement); }},
        {"dispatcher-port", true, "=PORT  the dispatcher's port (default 6666)",
         [](OptionsDemo& o, const std::string& v) { return LitPortLigne(v, false, o.PortDispatcheur); }},
        {"camera-port", true, "=PORT  the cameras' HTTP port (default 8480)",
         [](OptionsDemo& o, const std::string& v) { return LitPortLigne(v, false, o.PortCameras); }},
    };
    return liste;
}

} // namespace

bool LitOptionsDemo(const std::vector<std::string>& arguments, OptionsDemo& o, std::vector<std::string>& restants,
                    std::string& erreur)
{
    // Words that are not options come back in `restants`, where the caller looks for the root
    // folder.
    return LitOptionsLigne(options(), arguments, o, restants, erreur);
}

std::string AideOptionsDemo() { return AideOptionsLigne(options()); }
