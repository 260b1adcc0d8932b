#pragma once
// TFormAProposDe: the about box of the settings program, modal, owned by the main window and
// freed by its caller.
#include <QDialog>

class QLabel;
class QPushButton;

class TFormAProposDe final : public QDialog {
public:
    explicit TFormAProposDe(QWidget* owner);

    QLabel* LabelProgramme = nullptr;
    QPushButton* ButtonOk = nullptr;
};
