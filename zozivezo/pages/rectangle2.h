#pragma once
// The second zone rectangle picker, created hidden at start and kept for the whole run.
#include <QDialog>

class TRectangle2 final : public QDialog {
public:
    explicit TRectangle2(QWidget* parent = nullptr);
};
