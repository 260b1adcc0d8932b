#pragma once
// Test doubles of the page host: a page of any class and a preview, both writing every call
// they receive into one journal, in order.
#include <functional>
#include <string>
#include <vector>

#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/window/camera_apercu.h"

namespace zr8::test {

using JournalAppels = std::vector<std::string>;

class FicheEnregistreuse final : public FicheReglage {
public:
    FicheEnregistreuse(ClasseFiche classe, QWidget* proprietaire, JournalAppels& journal);

    bool AfficheDonnees() override;   // "charge <class> id=<IdDonnees> id2=<IdDonnees2> montree=<0|1>"
    bool ValideDonnees(bool demande) override;
    void PousseApercu() override;     // "pousse <class>"

    bool ControleOk = true;            // the page's checks pass
    bool Ecrite = false;               // the record was written
    std::function<void()> ApresEcriture; // steps after the write (a tree rebuild)

private:
    std::string nom() const;
    JournalAppels& journal_;
};

// The preview: "deconnecte <id>" and "change <apercu>-><id>"; a change connects at once.
class ApercuEnregistreur final : public ApercuCamera {
public:
    explicit ApercuEnregistreur(JournalAppels& journal) : journal_(journal) {}
    bool DeconnecteCamera(int32_t idCamera) override;
    bool ChangeCamera(int32_t& cameraApercu, int32_t idCamera, int32_t& cameraCourante) override;

private:
    JournalAppels& journal_;
};

} // namespace zr8::test
