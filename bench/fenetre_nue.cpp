// The floor of the start-up measurement: a bare Qt Widgets window of the home
// window's size (its client area and its menu bar), nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.setCentralWidget(new QWidget);
    for (const char* menu : {"&Utiliser", "&Edition", "&Options", "&Aide"})
        fenetre.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("&Quitter"), &app, &QApplication::quit);
    fenetre.resize(461, 352 + fenetre.menuBar()->sizeHint().height());
    fenetre.show();
    return app.exec();
}
