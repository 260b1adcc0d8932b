// libFuzzer target over a configuration push as the recorder stand-in receives it: the input is
// what follows "TRF_BDD;" on the connection. A name taken must be a plain file of the reception
// folder, holding the bytes after the header; any other name leaves nothing anywhere.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "services/recorder/reception_configuration.h"
#include "tests/support/fuzz/fuzz_commun.h"

namespace fs = std::filesystem;
using zr8::fuzz::Verifie;

namespace {

std::string Contenu(const fs::path& fichier)
{
    std::ifstream in(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t Entrees(const fs::path& dossier)
{
    std::error_code ec;
    return std::size_t(std::distance(fs::directory_iterator(dossier, ec), fs::directory_iterator()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string recu = std::string(MotPoussee) + std::string(reinterpret_cast<const char*>(data), size);
    bool refuse = false;
    const auto nom = NomPousse(recu, refuse);
    if (!nom)
        return 0;
    static const fs::path base = zr8::fuzz::DossierNeuf("fuzz_poussee");
    const fs::path dossier = base / "RECEPTION";
    int paire[2];
    Verifie(::socketpair(AF_UNIX, SOCK_STREAM, 0, paire) == 0);
    ::shutdown(paire[1], SHUT_WR); // the sender is done: the bytes read with the header are all
    ReceptionPoussee r;
    r.fd = paire[0];
    r.deja = recu.substr(MotPoussee.size() + nom->size() + 1);
    r.dossier = dossier;
    r.silenceMaxMs = 200;
    RecoitPoussee(*nom, r);
    ::close(paire[0]);
    ::close(paire[1]);

    Verifie(Entrees(base) <= 1); // nothing beside the reception folder
    if (NomPousseSimple(*nom)) {
        const fs::path cible = (dossier / *nom).lexically_normal();
        Verifie(cible.parent_path() == dossier.lexically_normal());
        Verifie(Entrees(dossier) == 1 && Contenu(cible) == r.deja);
    } else {
        Verifie(Entrees(dossier) == 0);
    }
    std::error_code ec;
    fs::remove_all(dossier, ec);
    return 0;
}
