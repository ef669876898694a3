// The floor of the playback measurement: a bare Qt Widgets window that, 20
// times a second, repaints one square of its picture from a bitmap, as the
// program's picture is repainted where it changed; nothing else.
//   repeint_nu [SIDE OF THE SQUARE (32)]
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class TRepeint : public QWidget {
public:
    TRepeint()
    {
        setWindowTitle(QStringLiteral("Repeint nu"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QImage Image;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        Image = QImage(size(), QImage::Format_RGB32);
        Image.fill(Qt::white);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.drawImage(e->rect().topLeft(), Image, e->rect());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cote = argc > 1 ? std::max(1, std::atoi(argv[1])) : 32;
    TRepeint fenetre;
    fenetre.resize(477, 328);
    fenetre.show();
    QTimer tic;
    int x = 0;
    QObject::connect(&tic, &QTimer::timeout, [&] {
        x = (x + 5) % std::max(1, fenetre.width() - cote);
        fenetre.repaint(QRect(x, fenetre.height() / 3, cote, cote));
    });
    tic.start(50);
    return app.exec();
}
