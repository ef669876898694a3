#pragma once
// The help viewer: a window of the program's own showing the HTML help file,
// opened at its contents or at a topic keyword (an anchor of the file).
#include <QString>

class QTextBrowser;
class QWidget;

class TAide {
public:
    void DefinitFichier(const QString& fichier);  // the application's help file
    const QString& Fichier() const { return fichier_; }
    void Sommaire();                       // opens the file at its contents
    void Rubrique(const QString& motCle);  // opens it at a keyword's topic
    void Ferme();                          // at exit
    QWidget* Fenetre() const;              // null until first opened
    QString RubriqueAffichee() const;      // the last keyword jumped to

private:
    void Ouvre();
    QString fichier_;
    QString rubrique_;
    QWidget* fenetre_ = nullptr;
    QTextBrowser* texte_ = nullptr;
};

// The application's one help viewer.
TAide& Aide();
