#pragma once
// A fresh form set for each test, over a private settings folder.
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class FormesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file before the forms read it.
    void EcritFichier(const QByteArray& contenu);
    QByteArray LitFichier() const;
    QString Fichier() const;
    // Creates the twelve windows (reading the settings) and shows the home window.
    void Demarre(bool afficher = true);
    // Opens the wheel or the disk from the home window, as its menu item does.
    void Ouvre(class TModuleF* module);

    QTemporaryDir config_;
    QByteArray ancienConfig_;
};

// Runs `reponse` on the next modal window to come up (dialog or message box),
// which it must close. Returns at once; the answer runs from the event loop.
void RepondModal(std::function<void(QWidget*)> reponse);
