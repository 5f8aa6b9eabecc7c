// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon at the sizes a desktop looks for, scaled from the
// 32 x 32 pixel art by whole factors only, so that the pixel digits stay crisp:
// 48 pixels hold the icon at its own size, centred.
//   symbolgroessen MAINICON.xpm OUTPUT_DIR NAME
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.xpm OUTPUT_DIR NAME\n", argv[0]);
        return 2;
    }
    const QImage symbol(QString::fromLocal8Bit(argv[1]));
    if (symbol.isNull()) {
        return 1;
    }
    for (const int groesse : {32, 48, 64, 128}) {
        const int faktor = groesse / symbol.width();
        QImage bild(groesse, groesse, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        const QImage skaliert =
            symbol.scaled(symbol.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const int rand = (groesse - skaliert.width()) / 2;
        maler.drawImage(rand, rand, skaliert);
        maler.end();
        const QString ordner =
            QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(groesse);
        QDir().mkpath(ordner);
        const QString ziel = ordner + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + ".png";
        if (!bild.save(ziel)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ziel));
            return 1;
        }
    }
    return 0;
}
