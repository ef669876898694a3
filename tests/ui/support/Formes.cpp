/*
 * Gives each test fresh settings and its own configuration directory, creates the windows on
 * demand and destroys them at the end. The free functions act as the user: they click controls,
 * open modules and answer modal dialogs. A reply is armed before the action that opens the dialog,
 * because a modal loop holds the caller until something inside that loop answers.
 */
#include "Formes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "modules/framework/ModuleF.h"
#include "platform/Couleurs.h"
#include "platform/Systeme.h"
#include "settings/Settings.h"

void FormesTest::SetUp()
{
    ancienConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    Settings = TSettings();
    DefinitHorloge(nullptr);
    DefinitLecteurA(QString());
    // The root is asked for at each call, not captured here; letters other than A give an empty
    // root.
    DefinitRacineLecteur([](char lettre) {
        return (lettre == 'A' || lettre == 'a') ? RacineLecteurA().toStdString() : std::string();
    });
}

void FormesTest::TearDown()
{
    // The windows go first, while XDG_CONFIG_HOME still names the test's directory.
    DetruitFormes();
    qputenv("XDG_CONFIG_HOME", ancienConfig_);
}

QString FormesTest::Fichier() const
{
    return config_.path() + QStringLiteral("/Kinovex.ini");
}

void FormesTest::EcritFichier(const QByteArray& contenu)
{
    QFile f(Fichier());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

QByteArray FormesTest::LitFichier() const
{
    QFile f(Fichier());
    // A file that can't be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void FormesTest::Demarre(bool afficher)
{
    CreeFormes();
    if (afficher) {
        MainF->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainF));
    }
}

void RepondModal(std::function<void(QWidget*)> reponse)
{
    // Without a condition, the first modal window to appear gets the reply.
    RepondModal(std::move(reponse), [](QWidget*) { return true; });
}

void RepondModal(std::function<void(QWidget*)> reponse, std::function<bool(QWidget*)> attendu)
{
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    // The timer also fires inside the dialog's own event loop, which is how the reply reaches it.
    // While no modal window is up, or another than the expected one, it keeps polling every 10 ms.
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, reponse, attendu] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !attendu(modal))
            return;
        // Stopped before the reply, which may run an event loop of its own and would otherwise be
        // started again. Deletion is deferred because this lambda belongs to the timer's
        // connection.
        minuterie->stop();
        minuterie->deleteLater();
        reponse(modal);
    });
    minuterie->start();
}

QPushButton* NommeFichier(QWidget* modal, const QString& nom, const QString& dossier)
{
    // On the offscreen platform the dialog is Qt's own: its parts by the names Qt gives them.
    auto* boite = qobject_cast<QFileDialog*>(modal);
    auto* boiteNom = boite ? boite->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    auto* boutons = boite ? boite->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (!boiteNom || !boutons) {
        ADD_FAILURE() << "not the file dialog";
        // Closed so that the code waiting on the modal window can go on and the test can fail
        // instead of hanging.
        modal->close();
        return nullptr;
    }
    if (!dossier.isEmpty())
        boite->setDirectory(dossier);
    if (!nom.isEmpty()) {
        // Selected first, so the typed name replaces the offered one; an empty `nom` keeps the
        // offer.
        boiteNom->selectAll();
        QTest::keyClicks(boiteNom, nom);
    }
    // Returned unclicked, so a caller can look at the button before pressing it.
    return boutons->button(QDialogButtonBox::Save);
}

void EnregistreSous(QWidget* modal, const QString& nom, const QString& dossier)
{
    if (QPushButton* enregistrer = NommeFichier(modal, nom, dossier))
        QTest::mouseClick(enregistrer, Qt::LeftButton);
}

void FormesTest::Ouvre(TModuleF* module)
{
    const TModule* m = ModuleDe(module);
    ASSERT_NE(m, nullptr) << "not a module window";
    // Modules reached by the launcher open through their menu item, the others through the main
    // window's button.
    if (m->Acces == TAcces::Lanceur)
        MainF->LanceurDe(*m).Item->trigger();
    else
        MainF->Button1->click();  // hidden, and still clickable from code
    ASSERT_TRUE(QTest::qWaitForWindowExposed(module));
}

void Clic(const QWidget* fenetre, const char* nom)
{
    QTest::mouseClick(Controle(fenetre, nom), Qt::LeftButton);
}

QPoint TraitDuMotif()
{
    const QWidget* surface = MainF->centralWidget();
    const QImage& motif = MainF->Motif();
    // Leaves before the modulos below, which would divide by a null image's zero width.
    if (motif.isNull())
        return {-1, -1};
    // Scans a strip near the right edge, wrapping into the tile: on a surface 800 wide, x runs
    // from 700 to 789, and with a tile 64 wide x = 700 reads column 60. The point returned is in
    // surface coordinates, (-1, -1) when the strip holds only the background colour.
    for (int y = 60; y < 160; ++y)
        for (int x = surface->width() - 100; x < surface->width() - 10; ++x)
            if (motif.pixelColor(x % motif.width(), y % motif.height()) != VersQColor(clBtnFace))
                return {x, y};
    return {-1, -1};
}
