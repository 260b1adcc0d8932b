/*
 * Colours the controls of the data windows through their palettes and builds their read-only
 * memos.
 */
#include "viewer/shell/donnees/style_donnees.h"

#include "controls/tcolor.h"

void ColoreControle(QWidget* controle, int32_t bgr)
{
    // A plain widget does not paint its palette's background without this.
    controle->setAutoFillBackground(true);
    QPalette palette = controle->palette();
    // Window colours plain panels, Base the text area of a memo.
    palette.setColor(QPalette::Window, zr8::versQColor(bgr));
    palette.setColor(QPalette::Base, zr8::versQColor(bgr));
    controle->setPalette(palette);
}

QPlainTextEdit* MemoDonnees(QWidget* parent, const char* nom, int32_t fond)
{
    // Owned by its parent, which deletes it.
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(nom);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    QFont police("Courier New");
    police.setPointSize(13);
    police.setBold(true);
    memo->setFont(police);
    ColoreControle(memo, fond);
    return memo;
}
