#pragma once
#include <QDialog>

class TPlumeF : public QDialog {
    Q_OBJECT
public:
    TPlumeF();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TPlumeF* PlumeF;
