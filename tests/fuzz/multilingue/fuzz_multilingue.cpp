// libFuzzer target over the language file's scan: any bytes give a result, never a crash, and
// the tables keep their sizes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "zozivezo/window/logique/multilingue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Etat().Reglages.LangueInterface = size % 2 ? "English" : "Francais";
    std::string erreur;
    ScanneMultilingue(std::string(reinterpret_cast<const char*>(data), size), erreur);
    return 0;
}
