#pragma once
#include <QWidget>

class TChuteF : public QWidget {
    Q_OBJECT
public:
    TChuteF();

protected:
    void closeEvent(QCloseEvent* e) override;
};

extern TChuteF* ChuteF;
