#pragma once
// InformationsVersion: the ten texts of a program file's version block, read as the About box
// shows them. Every text is empty until read; a block without a translation entry, or without
// one of the keys, leaves the texts concerned empty. Texts are Windows-1252.
#include <string>
#include <string_view>

class InformationsVersion {
public:
    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string InternalName;
    std::string LegalCopyright;
    std::string LegalTrademarks;
    std::string OriginalFilename;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;
    bool Lu = false; // the keys were queried

    // The running program's own block.
    void Lit();
    // A given block (a copy is kept while the object lives).
    void Lit(std::string_view bloc);

private:
    std::string bloc_;
};
