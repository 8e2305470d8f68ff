// The committed splash picture and swordfish icon: their formats, and what
// each shows where, read from the files as they are shipped.

#include "tests/bitmapfiles.h"
#include "tests/testsupport.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <cstdlib>

namespace {

using bitmapfiles::assetBytes;
using bitmapfiles::assetPath;
using testsupport::colourText;
using testsupport::rgb;

constexpr int kWidth = 386;
constexpr int kHeight = 157;

// The straight line from light lavender in row 74 to olive in row 156.
bool isGradientColour(int row, QRgb c)
{
    const double t = (row - 74) / 82.0;
    const double want[3] = {191 + (128 - 191) * t, 191 + (128 - 191) * t, 252 + (0 - 252) * t};
    const int got[3] = {qRed(c), qGreen(c), qBlue(c)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > 0.51)
            return false;
    return true;
}

bool nearColour(QRgb c, QRgb want, int tolerance)
{
    return std::abs(qRed(c) - qRed(want)) <= tolerance && std::abs(qGreen(c) - qGreen(want)) <= tolerance
        && std::abs(qBlue(c) - qBlue(want)) <= tolerance;
}

int luma(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

} // namespace

class tst_splashpicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileFormat();
    void blackBorderAndBand();
    void boxesHoldLetterAndSign();
    void gradientRowByRow();
    void rule();
    void title();
    void notice();
    void iconFormat_data();
    void iconFormat();
    void swordfish_data();
    void swordfish();

private:
    QImage m_picture;
};

void tst_splashpicture::initTestCase()
{
    m_picture = QImage(assetPath(QStringLiteral("splash.bmp"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!m_picture.isNull());
    QCOMPARE(m_picture.size(), QSize(kWidth, kHeight));
    // The embedded copy is the committed file.
    QCOMPARE(QImage(QStringLiteral(":/splash.bmp")).convertToFormat(QImage::Format_RGB32), m_picture);
}

void tst_splashpicture::fileFormat()
{
    const QByteArray d = assetBytes(QStringLiteral("splash.bmp"));
    // Read from its own bytes: the reader takes only "BM" with a
    // BITMAPINFOHEADER and bottom-up rows.
    const bitmapfiles::Bitmap b = bitmapfiles::readBitmap(d);
    QVERIFY2(b.error.isEmpty(), qPrintable(b.error));
    QCOMPARE(b.fileSize, quint32(d.size()));
    QCOMPARE(b.width, kWidth);
    QCOMPARE(b.height, kHeight);
    QCOMPARE(b.planes, 1);
    QCOMPARE(b.bits, 24);
    QCOMPARE(b.compression, 0u); // uncompressed
    const int stride = ((kWidth * 3) + 3) / 4 * 4;
    QCOMPARE(quint32(d.size()) - b.dataOffset, quint32(stride * kHeight));
}

void tst_splashpicture::blackBorderAndBand()
{
    const QRgb black = 0;
    const QRgb white = 0xffffff;
    for (int x = 0; x < kWidth; ++x) {
        for (int y : {0, 1, 73})
            QVERIFY2(rgb(m_picture, x, y) == black, qPrintable(QStringLiteral("row %1, column %2").arg(y).arg(x)));
    }
    for (int y = 2; y <= 72; ++y) {
        for (int x : {0, 1, 384, 385, 94, 193, 293})
            QVERIFY2(rgb(m_picture, x, y) == black, qPrintable(QStringLiteral("column %1, row %2").arg(x).arg(y)));
        // Only black, white and the greys between them in the band.
        for (int x = 0; x < kWidth; ++x) {
            const QRgb c = rgb(m_picture, x, y);
            QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c),
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(colourText(c))));
        }
    }
    // The band's top rows and each box's sides are white: nothing drawn
    // touches the lines.
    for (int x = 2; x < 384; ++x) {
        if (x == 94 || x == 193 || x == 293)
            continue;
        for (int y : {2, 3, 72})
            QVERIFY2(rgb(m_picture, x, y) == white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    for (int y = 2; y <= 72; ++y)
        for (int x : {2, 93, 95, 192, 194, 292, 294, 383})
            QVERIFY2(rgb(m_picture, x, y) == white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void tst_splashpicture::boxesHoldLetterAndSign()
{
    // Each box: dark ink low on the left (the bullet and the capital), and
    // a drawing to its right reaching well up into the box.
    const int lefts[] = {2, 95, 194, 294};
    const int rights[] = {93, 192, 292, 383};
    for (int b = 0; b < 4; ++b) {
        int letterInk = 0;
        int signInk = 0;
        int signTop = 73;
        for (int y = 2; y <= 72; ++y) {
            for (int x = lefts[b]; x <= rights[b]; ++x) {
                if (qRed(rgb(m_picture, x, y)) > 96)
                    continue;
                if (x < lefts[b] + 26) {
                    QVERIFY2(y >= 50, qPrintable(QStringLiteral("box %1: ink at %2,%3").arg(b + 1).arg(x).arg(y)));
                    ++letterInk;
                } else {
                    ++signInk;
                    signTop = qMin(signTop, y);
                }
            }
        }
        QVERIFY2(letterInk > 40, qPrintable(QStringLiteral("box %1: %2").arg(b + 1).arg(letterInk)));
        QVERIFY2(signInk > 80, qPrintable(QStringLiteral("box %1: %2").arg(b + 1).arg(signInk)));
        QVERIFY2(signTop < 45, qPrintable(QStringLiteral("box %1: top %2").arg(b + 1).arg(signTop)));
    }
}

void tst_splashpicture::gradientRowByRow()
{
    // Every row from 74 to 156 but the rule has one colour of its own,
    // on the straight line between the two ends; the title's and the
    // notice's areas aside, the whole row has that colour.
    for (int y = 74; y <= 156; ++y) {
        const QRgb c = rgb(m_picture, 0, y);
        if (y == 142)
            continue;
        QVERIFY2(isGradientColour(y, c), qPrintable(QStringLiteral("row %1 is %2").arg(y).arg(colourText(c))));
        for (int x = 0; x < kWidth; ++x) {
            const bool inTitle = y >= 76 && y <= 141 && x >= 104 && x <= 302;
            const bool inNotice = y >= 144 && y <= 153 && x >= 6;
            if (inTitle || inNotice)
                continue;
            QVERIFY2(rgb(m_picture, x, y) == c,
                     qPrintable(QStringLiteral("%1,%2 is %3, the row %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(colourText(rgb(m_picture, x, y)), colourText(c))));
        }
    }
    QCOMPARE(rgb(m_picture, 0, 74), qRgb(191, 191, 252) & 0xffffff);
    QCOMPARE(rgb(m_picture, 0, 156), qRgb(128, 128, 0) & 0xffffff);
}

void tst_splashpicture::rule()
{
    for (int x = 0; x < kWidth; ++x)
        QCOMPARE(rgb(m_picture, x, 142), qRgb(64, 0, 64) & 0xffffff);
}

void tst_splashpicture::title()
{
    // Light purple strokes with a grey shadow, hollow: the strokes are
    // thin, and much of the area still shows the gradient untouched.
    int strokes = 0;
    int shadow = 0;
    int gradient = 0;
    int area = 0;
    QRect ink;
    for (int y = 76; y <= 141; ++y) {
        for (int x = 104; x <= 302; ++x) {
            const QRgb c = rgb(m_picture, x, y);
            ++area;
            if (isGradientColour(y, c)) {
                ++gradient;
                continue;
            }
            ink |= QRect(x, y, 1, 1);
            // Purple: red and blue well above green, and light.
            if (qRed(c) - qGreen(c) > 25 && qBlue(c) - qGreen(c) > 25 && luma(c) > 150)
                ++strokes;
            // Shadow: darker than the row's gradient.
            if (luma(c) < luma(rgb(m_picture, 0, y)) - 15)
                ++shadow;
        }
    }
    QVERIFY2(strokes > 400, qPrintable(QString::number(strokes)));
    QVERIFY2(shadow > 200, qPrintable(QString::number(shadow)));
    QVERIFY2(strokes * 5 < area, qPrintable(QStringLiteral("%1 of %2").arg(strokes).arg(area)));
    QVERIFY2(gradient * 3 > area, qPrintable(QStringLiteral("%1 of %2").arg(gradient).arg(area)));
    // It fills its area.
    QVERIFY2(ink.left() <= 108 && ink.right() >= 296,
             qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(ink.top() <= 80 && ink.bottom() >= 136,
             qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
}

void tst_splashpicture::notice()
{
    // One line of dark purple text in rows 144 to 153, from column 6.
    int ink = 0;
    int left = kWidth;
    int right = 0;
    QVector<int> rowsInked;
    for (int y = 144; y <= 153; ++y) {
        for (int x = 6; x < kWidth; ++x) {
            const QRgb c = rgb(m_picture, x, y);
            if (nearColour(c, qRgb(64, 0, 64), 24)) {
                ++ink;
                left = qMin(left, x);
                right = qMax(right, x);
                if (!rowsInked.contains(y))
                    rowsInked.append(y);
            }
        }
    }
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
    QVERIFY2(left <= 9, qPrintable(QString::number(left)));
    QVERIFY2(right - left > 150, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    QVERIFY2(rowsInked.size() >= 6, qPrintable(QString::number(rowsInked.size())));
}

void tst_splashpicture::iconFormat_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::newRow("32 x 32") << 0 << 32;
    QTest::newRow("16 x 16") << 1 << 16;
}

void tst_splashpicture::iconFormat()
{
    QFETCH(int, index);
    QFETCH(int, size);
    const bitmapfiles::IconFile icon = bitmapfiles::readIconFile(assetBytes(QStringLiteral("icons/swordfish.ico")));
    QVERIFY2(icon.error.isEmpty(), qPrintable(icon.error));
    QCOMPARE(icon.reserved, 0);
    QCOMPARE(icon.type, 1);
    QCOMPARE(icon.entries.size(), 2);
    const bitmapfiles::IconEntry &entry = icon.entries[index];
    QCOMPARE(entry.width, size);
    QCOMPARE(entry.height, size);
    QCOMPARE(entry.colourCount, 16);
    QCOMPARE(entry.bitCount, 4);
    const int colourStride = (size * 4 + 31) / 32 * 4;
    const int maskStride = (size + 31) / 32 * 4;
    QCOMPARE(int(entry.bytes), 40 + 64 + size * colourStride + size * maskStride);
    const bitmapfiles::IconImage &image = icon.images[index];
    QCOMPARE(image.width, size);
    QCOMPARE(image.headerHeight, 2 * size); // colours and mask
    QCOMPARE(image.bits, 4);
    // The standard 16-colour palette.
    QCOMPARE(image.palette, bitmapfiles::standardPalette());
}

void tst_splashpicture::swordfish_data()
{
    iconFormat_data();
}

void tst_splashpicture::swordfish()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QImageReader reader(assetPath(QStringLiteral("icons/swordfish.ico")));
    QVERIFY(reader.jumpToImage(index));
    const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));

    // Transparent ground; black, the two greys and one red eye on the fish.
    int red = 0;
    int opaque = 0;
    double darkRows = 0, lightRows = 0;
    int dark = 0, light = 0, black = 0;
    int leftmost = size;
    int rightmost = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = icon.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            QCOMPARE(qAlpha(c), 255);
            ++opaque;
            leftmost = qMin(leftmost, x);
            rightmost = qMax(rightmost, x);
            switch (c & 0xffffff) {
            case 0x000000: ++black; break;
            case 0x808080:
                ++dark;
                darkRows += y;
                break;
            case 0xc0c0c0:
                ++light;
                lightRows += y;
                break;
            case 0xff0000: ++red; break;
            default: QFAIL(qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(colourText(c))));
            }
        }
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(red, 1);
    QVERIFY(dark > 0 && light > 0 && black > 0);
    // Dark grey above, light grey below.
    QVERIFY(darkRows / dark < lightRows / light);
    // Long: the bill reaches the left edge, the tail the right.
    QCOMPARE(leftmost, 0);
    QVERIFY(rightmost >= size - 3);
    QVERIFY(opaque < size * size / 2);
    // The bill: the leftmost fifth holds only a thin black spike.
    int bill = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size / 5; ++x)
            if (qAlpha(icon.pixel(x, y))) {
                QCOMPARE(icon.pixel(x, y) & 0xffffff, 0u);
                ++bill;
            }
    QVERIFY(bill >= size / 5 && bill <= 2 * (size / 5));
}

QTEST_MAIN(tst_splashpicture)
#include "tst_splashpicture.moc"
