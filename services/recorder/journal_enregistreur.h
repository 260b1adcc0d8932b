#pragma once
// The recorder stand-in's log: one line per event, with a time stamp, flushed at once so that
// tests and operators read it while the stand-in runs. Several connection threads write to it.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

class JournalEnregistreur {
public:
    // An empty path writes to the standard error only.
    explicit JournalEnregistreur(const std::filesystem::path& fichier);
    bool Ouvert() const;
    // "<date time.ms> <text>", control bytes of the text written as \xNN so that a line stays
    // one line; every other byte as received.
    void Ecrit(std::string_view texte);

private:
    std::mutex verrou_;
    std::ofstream fichier_;
    bool versErreur_;
};
