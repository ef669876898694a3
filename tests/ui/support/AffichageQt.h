#pragma once
// How a failed comparison shows Qt's values: texts as text, geometry and
// colours by their numbers, not as bytes ("2-byte object <20-00>" for each
// character). Every widget test sees them through the support's headers: a
// file that compared one of these types without them would print it otherwise.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "../../unit/Affichage.h"
#include "platform/ReferenceForme.h"

namespace affichage {
// Between double quotes, line breaks, tabs and other control characters
// escaped, so that "a\n" and "a" differ on the screen; UTF-8 kept as it is
// (the accents read), other bytes of 128 and over escaped.
inline void Cite(std::string_view texte, bool utf8, std::ostream* os)
{
    *os << '"';
    for (const char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (c == '\n')
            *os << "\\n";
        else if (c == '\r')
            *os << "\\r";
        else if (c == '\t')
            *os << "\\t";
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && !utf8)) {
            char hexa[5];
            std::snprintf(hexa, sizeof hexa, "\\x%02X", u);
            *os << hexa;
        } else
            *os << c;
    }
    *os << '"';
}
}  // namespace affichage

inline void PrintTo(const QString& s, std::ostream* os)
{
    const QByteArray utf8 = s.toUtf8();
    affichage::Cite({utf8.constData(), static_cast<std::size_t>(utf8.size())}, true, os);
}

inline void PrintTo(const QLatin1String& s, std::ostream* os)
{
    PrintTo(QString(s), os);
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    affichage::Cite({b.constData(), static_cast<std::size_t>(b.size())}, b.isValidUtf8(), os);
}

inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << "x" << s.height();
}

inline void PrintTo(const QSizeF& s, std::ostream* os)
{
    *os << s.width() << "x" << s.height();
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

inline void PrintTo(const QColor& c, std::ostream* os)
{
    if (!c.isValid()) {
        *os << "invalid colour";
        return;
    }
    *os << c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString() << " (" << c.red() << ", "
        << c.green() << ", " << c.blue();
    if (c.alpha() != 255)
        *os << ", alpha " << c.alpha();
    *os << ")";
}

// Images are compared whole; what tells two apart at a glance.
inline void PrintTo(const QImage& image, std::ostream* os)
{
    if (image.isNull()) {
        *os << "null image";
        return;
    }
    *os << image.width() << "x" << image.height() << " image, format " << int(image.format());
    if (image.devicePixelRatio() != 1)
        *os << ", device pixel ratio " << image.devicePixelRatio();
}

// A window's reference as the window it holds, without building it.
template <class T>
void PrintTo(const TReferenceForme<T>& r, std::ostream* os)
{
    const T* forme = r.Existante();
    *os << static_cast<const void*>(forme);
    if (forme)
        *os << " (" << forme->objectName().toStdString() << ")";
}
