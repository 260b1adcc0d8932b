#pragma once
// The element path of an XML scan, as the language loader and the backup restore follow it:
// the names of the open elements from the root joined by ".", and their number.
#include <string>

struct CheminScan {
    std::string CheminXml;
    int ProfondeurXml = 0;

    void Ouvre(const std::string& nom);
    // Drops the last component, whatever the closing tag's name.
    void Ferme();
};
