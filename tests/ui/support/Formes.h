#pragma once
// A fresh form set for each test, over a private settings folder.
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "AffichageQt.h"

class QPushButton;

class FormesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file before the forms read it.
    void EcritFichier(const QByteArray& contenu);
    QByteArray LitFichier() const;
    QString Fichier() const;
    // Creates the form set (reading the settings) and shows the home window.
    void Demarre(bool afficher = true);
    // Opens a module window from the home window as its row in app/Modules.h
    // says: by its menu item, or by the hidden button.
    void Ouvre(class TModuleF* module);

    QTemporaryDir config_;
    QByteArray ancienConfig_;
};

// Runs `reponse` on the next modal window to come up (dialog or message box),
// which it must close. Returns at once; the answer runs from the event loop.
void RepondModal(std::function<void(QWidget*)> reponse);
// The same, on the next modal window that `attendu` accepts (a message box over
// a dialog that stays open, say).
void RepondModal(std::function<void(QWidget*)> reponse, std::function<bool(QWidget*)> attendu);

// In the file dialog that `modal` should be: the folder `dossier` chosen where
// one is given, and `nom` typed in the name box where one is given (else the
// name offered stays); gives the dialog's Save button, for the test to click
// once it is ready. Not that dialog: the test fails, the window is closed and
// nothing is given.
QPushButton* NommeFichier(QWidget* modal, const QString& nom, const QString& dossier = QString());
// The same, and the button clicked.
void EnregistreSous(QWidget* modal, const QString& nom, const QString& dossier = QString());

// A control of a window by its design name; a missing one fails the test.
template <typename T = QWidget>
T* Controle(const QWidget* fenetre, const char* nom)
{
    T* c = fenetre->findChild<T*>(QLatin1String(nom));
    if (!c)
        throw std::runtime_error(fenetre->objectName().toStdString() + " has no " + nom);
    return c;
}

// A real click of the left button on a control found by its name.
void Clic(const QWidget* fenetre, const char* nom);

// A point of the home window's surface where its background pattern draws a
// line, on empty surface; (-1, -1) when there is none.
QPoint TraitDuMotif();
