// The help window, opened from a modal dialog, takes the user's clicks.
#include <QDialog>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Aide.h"

namespace {
struct TCompteClics : QObject {
    int clics = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        clics += e->type() == QEvent::MouseButtonPress;
        return false;
    }
};
}  // namespace

TEST(Aide, OpenedFromAModalDialogItIsNotBlockedByIt)
{
    QDialog dialogue;
    dialogue.resize(200, 150);
    TCompteClics compte;
    bool vu = false;
    QTimer::singleShot(0, [&] {
        Aide().Rubrique(QStringLiteral("Options"));
        QWidget* fenetre = Aide().Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
        fenetre->findChild<QTextBrowser*>()->viewport()->installEventFilter(&compte);
        // A click as the window system delivers it, which a modal dialog would hold back.
        QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
        vu = true;
        dialogue.reject();
    });
    dialogue.exec();
    EXPECT_TRUE(vu);
    EXPECT_EQ(compte.clics, 1);
    Aide().Ferme();
}
