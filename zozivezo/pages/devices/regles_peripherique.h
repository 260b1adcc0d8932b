#pragma once
// The device page's rules without a window: the check of a device before it is saved, the
// update of the cameras bound to its inputs, and the program that its shortcut button starts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TablesParametres;

// What the page would save (texts in Windows-1252).
struct SaisiePeripherique {
    int32_t Index = -1;     // the device's own record in the table
    int32_t Id = 0;
    std::string Libelle;    // trimmed
    std::string AdresseIp;
    std::string AdresseIpLan;
    bool Distant = false;
    int32_t PortHttp = 80;
    int32_t Modele = 0;
    int32_t NbEntrees = 0, NbSorties = 0;
    int32_t IdCamera = 0;
    std::string LegendeLibelle;     // caption of the label's field, named when it is empty
    std::string LegendeAdresseLan;  // caption of the LAN address's field
};

struct ControlePeripherique {
    std::string Texte; // empty: the device may be saved
    int Message = 0;   // the heading message: 46 (a duplicate) or 39, 0 with the text alone
};

// The checks in their order: duplicates among the other devices (the first conflict only), the
// missing camera, the total of inputs and outputs (whose text replaces the others), the
// references to inputs and outputs beyond the new counts, the empty label and LAN address.
// `messageDoublonLibelle`: the text of message 48.
ControlePeripherique VerifieSaisiePeripherique(const TablesParametres& t, const SaisiePeripherique& s,
                                               const std::string& messageDoublonLibelle);

// Every camera whose alarm input is on device `idPeripherique` takes the state of that input
// (etats[n - 1] != 0 for input n; input 0 or beyond the list gives 0) and the device's address.
void MetAJourCamerasPeripherique(TablesParametres& t, int32_t idPeripherique, const std::vector<int32_t>& etats,
                                 const std::string& adresse);

// The argument vector of the shortcut button; empty when nothing is started.
// Model 0: the configuration program of the INI (a Windows path mapped onto this machine when it
// names a file there, else its file name looked up as programs are) with the address.
// Other models: "xdg-open http://<address>[:<port>]", the port only when not 80.
std::vector<std::string> ArgumentsRaccourciPeripherique(int32_t modele, const std::string& adresse, int32_t port,
                                                        const std::string& programmeNetIo,
                                                        const std::filesystem::path& repProgramme);
