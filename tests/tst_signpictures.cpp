// The committed sign pictures: their file format, colours and the place of
// each drawing, the letters that share a sign, and the blank picture. The
// files are read twice: decoded here from their own headers and rows, and
// loaded through QImage as the program loads them.

#include "tests/bitmapfiles.h"

#include <QImage>
#include <QRect>
#include <QTest>

#include <algorithm>

namespace {

using bitmapfiles::Bitmap;
using bitmapfiles::readBitmap;

QByteArray readFile(const QString &key)
{
    return bitmapfiles::assetBytes(QStringLiteral("signs/") + key + QStringLiteral(".bmp"));
}

Bitmap readSign(const QString &key)
{
    const QByteArray data = readFile(key);
    if (data.isEmpty()) {
        Bitmap b;
        b.error = QStringLiteral("cannot read ") + key;
        return b;
    }
    return readBitmap(data);
}

const QRgb kWhite = qRgb(255, 255, 255);

bool inRange(QRgb c, int low, int high)
{
    return qRed(c) >= low && qRed(c) <= high && qGreen(c) >= low && qGreen(c) <= high && qBlue(c) >= low
        && qBlue(c) <= high;
}

bool isOutline(QRgb c)
{
    return inRange(c, 0, 33);
}

bool isFill(QRgb c)
{
    return inRange(c, 156, 222);
}

// A grey, or a grey with a faint purple tint (red and blue a little above
// green).
bool isGreyish(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const int spread = std::max({r, g, b}) - std::min({r, g, b});
    return spread <= 20 && g <= std::min(r, b);
}

QRect drawingBox(const Bitmap &b)
{
    QRect box;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.at(x, y) != kWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The white pixels that no white path joins to the picture's edge.
QRect enclosedGround(const Bitmap &b)
{
    QVector<bool> open(b.pixels.size(), false);
    QVector<QPoint> todo;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (x == 0 || y == 0 || x == b.width - 1 || y == b.height - 1)
                todo.append(QPoint(x, y));
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (!QRect(0, 0, b.width, b.height).contains(p))
            continue;
        const int i = p.y() * b.width + p.x();
        if (open[i] || b.pixels[i] != kWhite)
            continue;
        open[i] = true;
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    QRect box;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.at(x, y) == kWhite && !open[y * b.width + x])
                box |= QRect(x, y, 1, 1);
    return box;
}

int differentPixels(const Bitmap &a, const Bitmap &b)
{
    int n = 0;
    for (int i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

} // namespace

class tst_signpictures : public QObject
{
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void sameSign_data();
    void sameSign();
    void basketDrawnAnew();
    void everyOtherSignItsOwn();
    void blankPicture();
};

void tst_signpictures::picture_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("filled");

    struct Row
    {
        const char *key;
        int width, bits, left, right, top, bottom;
        bool filled;
    };
    const Row rows[] = {
        {"a", 50, 4, 2, 43, 2, 47, true},   {"b", 50, 4, 3, 29, 1, 46, true},   {"c", 48, 4, 2, 45, 17, 28, true},
        {"d", 50, 4, 3, 45, 19, 30, true},  {"e", 50, 24, 1, 48, 18, 33, true}, {"f", 50, 4, 1, 45, 16, 29, true},
        {"g", 50, 4, 11, 34, 14, 34, true}, {"h", 50, 4, 14, 39, 12, 32, true}, {"i", 50, 4, 19, 26, 3, 45, true},
        {"j", 50, 4, 4, 49, 2, 47, true},   {"k", 48, 4, 2, 46, 19, 30, true},  {"l", 50, 4, 4, 48, 12, 29, true},
        {"m", 48, 4, 1, 43, 1, 47, true},   {"n", 50, 4, 4, 45, 22, 27, false}, {"o", 49, 4, 6, 36, 1, 46, true},
        {"p", 50, 4, 16, 30, 16, 30, true}, {"q", 50, 4, 11, 31, 13, 32, true}, {"r", 50, 4, 9, 37, 19, 25, true},
        {"s", 50, 4, 2, 46, 21, 26, true},  {"t", 50, 4, 15, 35, 16, 27, true}, {"u", 49, 4, 6, 36, 1, 46, true},
        {"v", 50, 4, 1, 45, 16, 29, true},  {"w", 49, 4, 6, 36, 1, 46, true},   {"x", 48, 4, 2, 46, 15, 37, true},
        {"y", 50, 4, 14, 36, 3, 46, true},  {"z", 50, 4, 2, 46, 21, 26, true},
    };
    for (const Row &r : rows)
        QTest::newRow(r.key) << QString::fromLatin1(r.key) << r.width << r.bits
                             << QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)) << r.filled;
}

void tst_signpictures::picture()
{
    QFETCH(QString, key);
    QFETCH(int, width);
    QFETCH(int, bits);
    QFETCH(QRect, box);
    QFETCH(bool, filled);

    const QByteArray data = readFile(key);
    const Bitmap b = readBitmap(data);
    QVERIFY2(b.error.isEmpty(), qPrintable(b.error));

    // the format
    QCOMPARE(b.fileSize, quint32(data.size()));
    QCOMPARE(b.width, width);
    QCOMPARE(b.height, 50);
    QCOMPARE(b.planes, 1);
    QCOMPARE(b.bits, bits);
    QCOMPARE(b.compression, quint32(0));
    const int stride = ((width * bits + 31) / 32) * 4;
    QCOMPARE(qint64(data.size()), qint64(b.dataOffset) + qint64(stride) * 50);
    if (bits == 24) {
        QCOMPARE(b.coloursUsed, quint32(0));
        QCOMPARE(b.dataOffset, quint32(54));
    } else {
        QCOMPARE(b.palette.size(), 16);
        QCOMPARE(b.dataOffset, quint32(54 + 16 * 4));
        for (QRgb c : b.palette) {
            QVERIFY2(c == kWhite || isGreyish(c), qPrintable(QString::number(c, 16)));
            // an entry the picture has no use for is white
            QVERIFY2(c == kWhite || b.pixels.contains(c), qPrintable(QString::number(c, 16)));
        }
    }

    // the program's own loader sees the same pixels
    QImage image;
    QVERIFY(image.loadFromData(data, "BMP"));
    QCOMPARE(image.size(), QSize(width, 50));
    if (bits == 4) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 16);
    }
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(image.pixel(x, y) | 0xff000000u, b.at(x, y));

    // ground, outline and fill, and nothing between them
    int outline = 0, fill = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb c = b.at(x, y);
            if (c == kWhite)
                continue;
            if (bits == 24) {
                QVERIFY2(c == qRgb(0, 0, 64) || c == qRgb(189, 181, 189),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(c, 0, 16).arg(x).arg(y)));
            } else {
                QVERIFY2(isOutline(c) || isFill(c),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(c, 0, 16).arg(x).arg(y)));
            }
            if (isOutline(c) || c == qRgb(0, 0, 64)) {
                ++outline;
                continue;
            }
            ++fill;
            // the fill never meets the ground: the outline closes it in
            const QPoint around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const QPoint &p : around)
                QVERIFY2(QRect(0, 0, width, 50).contains(p) && b.at(p.x(), p.y()) != kWhite,
                         qPrintable(QStringLiteral("fill at %1,%2 touches the ground").arg(x).arg(y)));
        }
    }
    QVERIFY(outline > 0);
    if (filled)
        QVERIFY(fill > 0);
    else
        QCOMPARE(fill, 0);

    // the drawing lies exactly in its box, touching all four edges
    QCOMPARE(drawingBox(b), box);
}

void tst_signpictures::sameSign_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");

    QTest::newRow("f,v") << "f"
                         << "v" << 0 << 0;
    QTest::newRow("s,z") << "s"
                         << "z" << 1 << 1;
    QTest::newRow("u,w") << "u"
                         << "w" << 10 << 10;
    QTest::newRow("o,w") << "o"
                         << "w" << 28 << 28;
    QTest::newRow("o,u") << "o"
                         << "u" << 10 << 28;
}

// Letters that show one sign: the same picture format and palette, and
// differences only in a few pixels of the drawing itself.
void tst_signpictures::sameSign()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, least);
    QFETCH(int, most);

    const QByteArray da = readFile(first);
    const QByteArray db = readFile(second);
    const Bitmap a = readBitmap(da);
    const Bitmap b = readBitmap(db);
    QVERIFY(a.error.isEmpty() && b.error.isEmpty());
    if (most == 0) {
        QCOMPARE(da, db); // one bitmap, byte for byte
        return;
    }
    QCOMPARE(da.size(), db.size());
    QCOMPARE(da.left(int(a.dataOffset)), db.left(int(b.dataOffset))); // headers and palette
    const int n = differentPixels(a, b);
    QVERIFY2(n >= least && n <= most, qPrintable(QString::number(n)));
    for (int i = 0; i < a.pixels.size(); ++i) {
        if (a.pixels[i] != b.pixels[i]) {
            // a change within the drawing: outline or shading, never ground
            QVERIFY(a.pixels[i] != kWhite);
            QVERIFY(b.pixels[i] != kWhite);
        }
    }
    QCOMPARE(drawingBox(a), drawingBox(b));
}

// The basket of `k` is that of `c` drawn anew two rows lower and one column
// wider; `x` has a basket of its own with the handle at the other end.
void tst_signpictures::basketDrawnAnew()
{
    const Bitmap c = readSign(QStringLiteral("c"));
    const Bitmap k = readSign(QStringLiteral("k"));
    const Bitmap x = readSign(QStringLiteral("x"));
    QVERIFY(c.error.isEmpty() && k.error.isEmpty() && x.error.isEmpty());
    const QRect cb = drawingBox(c);
    const QRect kb = drawingBox(k);
    QCOMPARE(kb.top(), cb.top() + 2);
    QCOMPARE(kb.height(), cb.height());
    QCOMPARE(kb.left(), cb.left());
    QCOMPARE(kb.width(), cb.width() + 1);

    // c moved down two rows mostly lies on k, but k is no plain copy of it
    int signPixels = 0, onK = 0, same = 0;
    for (int py = 0; py + 2 < 50; ++py) {
        for (int px = 0; px < c.width; ++px) {
            if (c.at(px, py) == kWhite)
                continue;
            ++signPixels;
            onK += k.at(px, py + 2) != kWhite;
            same += k.at(px, py + 2) == c.at(px, py);
        }
    }
    QVERIFY2(onK * 10 >= signPixels * 8, qPrintable(QStringLiteral("%1 of %2").arg(onK).arg(signPixels)));
    QVERIFY(same < signPixels);

    // the ring of the handle is the one patch of ground the drawing closes
    // in: at the left in c and k, at the right in x
    QCOMPARE(enclosedGround(c).center().x() < cb.center().x(), true);
    QCOMPARE(enclosedGround(k).center().x() < kb.center().x(), true);
    const QRect xb = drawingBox(x);
    QCOMPARE(enclosedGround(x).center().x() > xb.center().x(), true);
    QVERIFY(enclosedGround(x).bottom() < xb.center().y()); // the basket above the line
}

void tst_signpictures::everyOtherSignItsOwn()
{
    const QString groups[] = {QStringLiteral("fv"), QStringLiteral("sz"), QStringLiteral("ouw"), QStringLiteral("ck")};
    const auto sameGroup = [&](QChar p, QChar q) {
        for (const QString &g : groups)
            if (g.contains(p) && g.contains(q))
                return true;
        return false;
    };
    QVector<Bitmap> signs;
    for (char key = 'a'; key <= 'z'; ++key) {
        signs.append(readSign(QString(QLatin1Char(key))));
        QVERIFY(signs.last().error.isEmpty());
    }
    for (int i = 0; i < 26; ++i) {
        for (int j = i + 1; j < 26; ++j) {
            if (sameGroup(QLatin1Char(char('a' + i)), QLatin1Char(char('a' + j))))
                continue;
            const Bitmap &p = signs[i];
            const Bitmap &q = signs[j];
            // pictures of other signs differ widely, not in a pixel or two
            int n = 0;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < std::min(p.width, q.width); ++x)
                    n += (p.at(x, y) == kWhite) != (q.at(x, y) == kWhite);
            QVERIFY2(n > 40, qPrintable(QStringLiteral("%1 and %2").arg(QChar('a' + i)).arg(QChar('a' + j))));
        }
    }
}

void tst_signpictures::blankPicture()
{
    const QByteArray data = readFile(QStringLiteral("space"));
    const Bitmap b = readBitmap(data);
    QVERIFY2(b.error.isEmpty(), qPrintable(b.error));
    QCOMPARE(b.fileSize, quint32(data.size()));
    QCOMPARE(b.width, 50);
    QCOMPARE(b.height, 50);
    QCOMPARE(b.bits, 4);
    QCOMPARE(b.compression, quint32(0));
    QCOMPARE(b.palette, QVector<QRgb>(16, kWhite));
    QCOMPARE(b.pixels, QVector<QRgb>(50 * 50, kWhite));

    QImage image;
    QVERIFY(image.loadFromData(data, "BMP"));
    QCOMPARE(image.size(), QSize(50, 50));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            QCOMPARE(image.pixel(x, y), 0xffffffffu);
}

QTEST_MAIN(tst_signpictures)
#include "tst_signpictures.moc"
