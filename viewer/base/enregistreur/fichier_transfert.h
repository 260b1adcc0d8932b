#pragma once
// The temporary file of one transfer: "<family>_<pane>-XXXXXX.tmp" in the viewer's private work
// folder, a name no other call uses, so that the panes' threads and the dialogs that fetch for
// the same pane never write into each other's file. The file is removed with the object, unless
// the caller keeps it.
#include <filesystem>
#include <string>
#include <string_view>

class FichierTransfert {
public:
    FichierTransfert() = default;
    ~FichierTransfert();
    FichierTransfert(FichierTransfert&& autre) noexcept;
    FichierTransfert& operator=(FichierTransfert&& autre) noexcept;
    FichierTransfert(const FichierTransfert&) = delete;
    FichierTransfert& operator=(const FichierTransfert&) = delete;

    // Removes the file held before and creates a new empty one, open for writing; false (reason
    // in *erreur) when the work folder or the file cannot be made.
    bool Cree(std::string_view famille, int voie, std::string* erreur = nullptr);
    // The same for a file of no pane: "<prefix>-XXXXXX.tmp".
    bool Cree(std::string_view prefixe, std::string* erreur);
    // Appends every byte; false on a write error.
    bool Ecrit(std::string_view octets);
    // Closes the file; it stays on disk until the object goes.
    void Ferme();
    // Empty when no file is held.
    const std::filesystem::path& Chemin() const { return chemin_; }
    // The caller takes the file over: it is no longer removed.
    std::filesystem::path Garde();

private:
    void libere();

    std::filesystem::path chemin_;
    int fd_ = -1;
};
