#pragma once
// The Qt half of the binding: each line of a page's table joins one record field to one control
// through an adapter that reads the control's value, shows a value in it and reports its
// changes. Texts meet the record as Windows-1252 (a character outside it becomes "?").
#include <QString>
#include <functional>
#include <vector>

#include "zozivezo/pages/frame/liaison_champs.h"

class QAbstractSlider;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;
class SaisiePort;
class TCustomSlide;
class TQJPot;

namespace zr8 {

struct AdaptateurControle {
    QWidget* controle = nullptr;
    std::function<ValeurChamp()> lit;
    std::function<void(const ValeurChamp&)> affiche;
    // Calls `rappel` on every change the control raises, the loads included.
    std::function<void(std::function<void()> rappel)> surChangement;
};

AdaptateurControle adapte(QLineEdit* edit);
// A number typed in an edit: its leading decimal number, read as atol does (0 when there is
// none, saturated at the int32 limits), shown as "%0*d" with `chiffres` digits at least.
AdaptateurControle adapteNombre(QLineEdit* edit, int chiffres = 1);
AdaptateurControle adapte(QSpinBox* spin);
// A port field: the number its text holds, shown in decimal. The page's Ok refuses a text that
// is no port in the field's bounds before anything is written (saisies_admises.h).
AdaptateurControle adapte(SaisiePort* port);
AdaptateurControle adaptePort(QLineEdit* edit);
AdaptateurControle adapte(QCheckBox* coche);      // 0 or 1
AdaptateurControle adapte(QComboBox* liste);      // the selected index
AdaptateurControle adapte(QAbstractSlider* curseur); // the position
AdaptateurControle adapte(QButtonGroup* groupe);  // the id of the checked button
AdaptateurControle adapte(TCustomSlide* curseur); // the in-house slider: its position, truncated
AdaptateurControle adapte(TQJPot* bouton);        // the in-house knob: its position

// What is written: the control's value, or 1 only while the control is visible and ticked (a
// check box that the page hides for some models writes 0 then).
enum class RegleEcriture { Valeur, UnSiVisibleEtCoche };

struct LiaisonControle {
    LiaisonChamp champ;
    AdaptateurControle adaptateur;
    RegleEcriture ecriture = RegleEcriture::Valeur;
    bool libelle = false; // the text that orders the table: its change sets the label-changed flag
};

// A page's table of bound fields.
class LiaisonsFiche {
public:
    void ajoute(LiaisonControle liaison) { liaisons_.push_back(std::move(liaison)); }
    const std::vector<LiaisonControle>& liaisons() const { return liaisons_; }

    // Every control shows its field of the record.
    void charge(const uint8_t* enregistrement, std::size_t taille) const;
    // The positions of the fields whose control differs from the record.
    std::vector<std::size_t> compare(const uint8_t* enregistrement, std::size_t taille) const;
    // Every control into its field; no other byte changes.
    void ecrit(uint8_t* enregistrement, std::size_t taille) const;
    // Every control's change calls `rappel`.
    void surChangement(const std::function<void()>& rappel) const;

private:
    ValeurChamp valeurAEcrire(const LiaisonControle& l) const;
    std::vector<LiaisonControle> liaisons_;
};

} // namespace zr8
