#pragma once
#include <QWidget>

class TBalleF : public QWidget {
    Q_OBJECT
public:
    TBalleF();

protected:
    void closeEvent(QCloseEvent* e) override;
};

extern TBalleF* BalleF;
