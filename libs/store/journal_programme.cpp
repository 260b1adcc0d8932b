/*
 * Appends timed lines to the trace and the journal, opening and closing the file for each line,
 * under one mutex shared by both. The journal is also moved aside when it reaches its size limit,
 * and its text is passed on to the memo target, if one is set, after the mutex is released. File
 * names come from the program state, or from the program's own name while that is empty.
 */
#include "libs/store/journal_programme.h"

#include <cstdio>
#include <mutex>

#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/heure_locale.h"
#include "libs/store/etat_programme.h"

namespace fs = std::filesystem;

namespace {

std::mutex fichiersMutex; // one writer at a time inside the process

bool ecritLigne(std::FILE* f, const std::string& texte)
{
    const std::string ligne = zr8::cp1252ToUtf8(HorodatageCourant() + " " + texte) + "\n"; // for people: UTF-8
    return std::fwrite(ligne.data(), 1, ligne.size(), f) == ligne.size();
}

} // namespace

std::string HorodatageCourant() { return zr8::localTimeText("%d/%m/%Y %H:%M:%S"); }

// Takes the name's last extension off before adding the new one, then cuts the full path to 255
// bytes.
fs::path FichierProgramme(const std::string& extension)
{
    std::string nom = Etat().NomProgramme.empty() ? zr8::programName() : Etat().NomProgramme;
    fs::path chemin = zr8::programFolder() / fs::path(nom).replace_extension(extension);
    std::string texte = chemin.string();
    if (texte.size() > 255)
        texte.resize(255);
    return fs::path(texte);
}

int EcritTrace(const std::string& texte)
{
    // Tested before the lock, so a trace that is off costs neither a wait nor a file access.
    if (Etat().ModeDebug.load() == 0)
        return 1;
    std::lock_guard<std::mutex> verrou(fichiersMutex);
    std::FILE* f = std::fopen(FichierProgramme(".txt").c_str(), "ab");
    if (!f) {
        std::fputs("Impossible d'ouvrir le fichier trace.\n", stderr);
        return 0;
    }
    bool ok = ecritLigne(f, texte);
    std::fclose(f);
    return ok ? 1 : 0;
}

int EcritJournal(const std::string& texte)
{
    int resultat = 1;
    {
        // The inner block ends the lock before the memo target is called: a target that itself
        // writes to the journal would otherwise block on the same mutex.
        std::lock_guard<std::mutex> verrou(fichiersMutex);
        const fs::path journal = FichierProgramme(".log");
        std::FILE* f = std::fopen(journal.c_str(), "ab");
        if (!f) {
            std::fputs("Cannot open input file.\n", stderr);
            return 0;
        }
        // The position after opening in append mode depends on the C library, so it is set before
        // being read as the size.
        std::fseek(f, 0, SEEK_END);
        long taille = std::ftell(f);
        int32_t maxKo = Etat().TailleMaxJournalKo.load();
        // A limit of 0 or less turns the move off. With 500 the file moves at 500000 bytes, before
        // the new line is written, so one line can carry it past the limit.
        if (maxKo > 0 && taille >= int64_t(maxKo) * 1000) {
            std::fclose(f);
            // A rename replaces the previous ".001" in one step: no line is ever lost.
            std::error_code ec;
            fs::rename(journal, FichierProgramme(".001"), ec);
            // If the rename failed, this reopens the same file and the line is added to it, past
            // the limit.
            f = std::fopen(journal.c_str(), "ab");
            if (!f) {
                std::fputs("Cannot open input file.\n", stderr);
                resultat = 0;
            }
        }
        if (f) {
            if (!ecritLigne(f, texte))
                resultat = 0;
            std::fclose(f);
        }
    }
    if (Etat().MemoJournalCible)
        Etat().MemoJournalCible(texte);
    return resultat;
}
