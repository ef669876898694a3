#pragma once
#include <QDialog>

class TCouleurF : public QDialog {
    Q_OBJECT
public:
    TCouleurF();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TCouleurF* CouleurF;
