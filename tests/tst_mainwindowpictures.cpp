// The main window's own pictures as committed in assets/: the side strip and
// the banner (24-bit bitmaps of numeral signs on the chart's light orange
// ground, the signs kept to the parts their boxes show) and the firecracker
// icon (two 16-colour images with masks).

#include "platform/picturebox.h"
#include "tests/bitmapfiles.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"
#include "transcriber/form2layout.h"

#include <QImage>
#include <QTest>

#include <QtMath>

#include <algorithm>
#include <functional>

namespace {

using bitmapfiles::assetBytes;
using bitmapfiles::assetPath;
using bitmapfiles::Bitmap;
using bitmapfiles::IconEntry;
using bitmapfiles::IconFile;
using bitmapfiles::IconImage;
using bitmapfiles::readBitmap;
using bitmapfiles::readIconFile;
using bitmapfiles::standardPalette;

const QRgb kGround = qRgb(252, 200, 131);

// Colours that tell the signs apart, as the numerals chart names them.
const QRgb kOchre = qRgb(204, 140, 44);  // kneeling figure's skin
const QRgb kBlue = qRgb(34, 62, 176);    // kneeling figure's wig
const QRgb kWhite = qRgb(255, 255, 255); // kneeling figure's kilt
const QRgb kBandRed = qRgb(208, 30, 30); // kneeling figure's belt
const QRgb kOlive = qRgb(82, 82, 20);    // tadpole
const QRgb kBrown = qRgb(128, 70, 28);   // bent finger
const QRgb kLeaf = qRgb(22, 98, 40);     // lotus leaf
const QRgb kOrange = qRgb(236, 122, 24); // lotus base
const QRgb kPurple = qRgb(112, 36, 150); // coil
const QRgb kArchRed = qRgb(204, 36, 28); // arch
const QRgb kStroke = qRgb(24, 104, 36);  // stroke

// The picture as the file's own bytes give it, not as Qt reads it; null
// when the file is no bitmap.
QImage bmpImage(const QString &name)
{
    return readBitmap(assetBytes(name)).toImage();
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return int(qSqrt(dr * dr + dg * dg + db * db));
}

bool near(QRgb a, QRgb b, int tolerance = 30)
{
    return distance(a, b) <= tolerance;
}

bool isGround(QRgb c)
{
    return (c & 0xffffff) == (kGround & 0xffffff);
}

int countPixels(const QImage &image, const QRect &region, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The pieces of `region` whose pixels are near `colour`, 4-connected, as
// bounding boxes; specks of antialiasing under `minPixels` are left out.
QList<QRect> pieces(const QImage &image, const QRect &region, QRgb colour, int minPixels = 4)
{
    QList<QRect> found;
    QVector<bool> seen(region.width() * region.height(), false);
    auto index = [&](const QPoint &p) { return (p.y() - region.top()) * region.width() + p.x() - region.left(); };
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QPoint start(x, y);
            if (seen[index(start)] || !near(image.pixel(start), colour, 60))
                continue;
            QRect box(start, start);
            int size = 0;
            QList<QPoint> todo{start};
            seen[index(start)] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                ++size;
                box = box.united(QRect(p, p));
                for (const QPoint &step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (region.contains(q) && !seen[index(q)] && near(image.pixel(q), colour, 60)) {
                        seen[index(q)] = true;
                        todo.append(q);
                    }
                }
            }
            if (size >= minPixels)
                found.append(box);
        }
    }
    return found;
}

QRect pixels(const form2layout::Place &p)
{
    return QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15);
}

QRect placeOf(const char *name)
{
    for (const form2layout::Control &c : form2layout::controls())
        if (qstrcmp(c.name, name) == 0)
            return pixels(c.place);
    return QRect();
}

// The banner's pixels that the window shows while the cover panel is up:
// its box, less what the cover panel, the buttons and the name box hide.
bool bannerPixelShows(const QPoint &inBanner)
{
    const QRect box = placeOf("Picture2");
    const QPoint inWindow = inBanner + box.topLeft();
    if (!box.contains(inWindow))
        return false;
    for (const char *over : {"Picture3", "Command2", "Command1", "Text1"})
        if (placeOf(over).contains(inWindow))
            return false;
    return true;
}

struct Sign
{
    const char *tag;
    QRect region;
    QList<QRgb> colours;
};

// Where each sign of the banner stands, in the banner's pixels.
const QList<Sign> &signsOfTheBanner()
{
    static const QList<Sign> signs = {
        {"rearing tadpole", QRect(2, 38, 26, 15), {kOlive}},
        {"first kneeling figure", QRect(34, 38, 20, 15), {kOchre, kBlue, kWhite}},
        {"second kneeling figure", QRect(54, 38, 20, 15), {kOchre, kBlue, kWhite}},
        {"bent finger", QRect(90, 2, 7, 51), {kBrown}},
        {"first lotus plant", QRect(97, 2, 9, 51), {kLeaf, kOrange}},
        {"first coil", QRect(106, 2, 12, 39), {kPurple}},
        {"arch under the first coil", QRect(106, 42, 12, 11), {kArchRed}},
        {"second lotus plant", QRect(118, 2, 9, 51), {kLeaf, kOrange}},
        {"second coil", QRect(127, 2, 11, 39), {kPurple}},
        {"arch under the second coil", QRect(127, 42, 11, 11), {kArchRed}},
        {"stroke", QRect(137, 2, 5, 51), {kStroke}},
        {"four arches", QRect(143, 40, 100, 13), {kArchRed}},
        {"two tadpoles", QRect(245, 40, 320, 13), {kOlive}},
        {"last kneeling figure", QRect(565, 0, 31, 53), {kOchre, kBlue, kWhite, kBandRed}},
    };
    return signs;
}

// Each of `colours` shows somewhere in `region`, near enough to tell the
// sign by; `otherwise` ends the failure message.
void verifyColoursIn(const QImage &image, const QRect &region, const QList<QRgb> &colours, const char *otherwise)
{
    for (QRgb colour : colours) {
        const int n = countPixels(image, region, [colour](QRgb c) { return near(c, colour); });
        QVERIFY2(n >= 1, qPrintable(QStringLiteral("colour %1 %2").arg(colour, 6, 16).arg(QLatin1String(otherwise))));
    }
}

void addSignRows(const QList<Sign> &signs)
{
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QList<QRgb>>("colours");
    for (const Sign &s : signs)
        QTest::newRow(s.tag) << s.region << s.colours;
}

// The firecracker icon file, read from its bytes; `error` is set unless it
// is an icon of 16-colour images whose headers agree with the directory
// (twice the height: colours, then mask) and that fill their bytes exactly.
IconFile readFirecracker()
{
    IconFile icon = readIconFile(assetBytes(QStringLiteral("icons/firecracker.ico")));
    if (!icon.error.isEmpty())
        return icon;
    if (icon.reserved != 0 || icon.type != 1)
        icon.error = QStringLiteral("not an icon file");
    for (int i = 0; i < icon.images.size(); ++i) {
        const IconEntry &entry = icon.entries[i];
        const IconImage &image = icon.images[i];
        if (image.width != entry.width || image.headerHeight != 2 * entry.height || image.bits != 4
            || image.bytesNeeded != entry.data.size())
            icon.error = QStringLiteral("image %1 is not as its entry says").arg(i);
    }
    return icon;
}

} // namespace

class tst_mainwindowpictures : public QObject
{
    Q_OBJECT

private slots:
    void bitmapFiles_data();
    void bitmapFiles();
    void ground_data();
    void ground();
    void signsKeepToTheVisiblePart_data();
    void signsKeepToTheVisiblePart();
    void sideStripSigns_data();
    void sideStripSigns();
    void sideStripCounts();
    void bannerSigns_data();
    void bannerSigns();
    void bannerCountsAndPoses();
    void bannerSignsShowInTheWindow_data();
    void bannerSignsShowInTheWindow();
    void iconFile();
    void iconImages_data();
    void iconImages();
};

void tst_mainwindowpictures::bitmapFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("side strip") << "side-strip.bmp" << 35 << 238;
    QTest::newRow("banner") << "banner.bmp" << 600 << 60;
}

void tst_mainwindowpictures::bitmapFiles()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray d = assetBytes(file);
    // The reader takes only a "BM" file with a Windows 3 header and
    // bottom-up rows (a positive height).
    const Bitmap b = readBitmap(d);
    QVERIFY2(b.error.isEmpty(), qPrintable(file + QStringLiteral(": ") + b.error));
    QCOMPARE(b.width, width);
    QCOMPARE(b.height, height);
    QCOMPARE(b.planes, 1);
    QCOMPARE(b.bits, 24);
    QCOMPARE(b.compression, 0u); // uncompressed
    const quint32 rows = quint32((width * 3 + 3) / 4 * 4 * height);
    QCOMPARE(b.dataOffset, 54u); // no palette
    QCOMPARE(b.fileSize, quint32(d.size()));
    QCOMPARE(quint32(d.size()), 54 + rows);

    // The program reads it with Qt, which must see the same picture.
    const QImage qt(assetPath(file));
    QCOMPARE(qt.size(), QSize(width, height));
    const QImage ours = b.toImage();
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 5)
            QCOMPARE(qt.pixel(x, y) & 0xffffff, ours.pixel(x, y) & 0xffffff);
}

void tst_mainwindowpictures::ground_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("strip top left") << "side-strip.bmp" << QPoint(0, 0);
    QTest::newRow("strip top right") << "side-strip.bmp" << QPoint(34, 0);
    QTest::newRow("strip bottom left") << "side-strip.bmp" << QPoint(0, 237);
    QTest::newRow("strip bottom right") << "side-strip.bmp" << QPoint(34, 237);
    QTest::newRow("strip between tadpole and finger") << "side-strip.bmp" << QPoint(16, 57);
    QTest::newRow("strip below the last figures") << "side-strip.bmp" << QPoint(16, 224);
    QTest::newRow("banner top left") << "banner.bmp" << QPoint(0, 0);
    QTest::newRow("banner top right") << "banner.bmp" << QPoint(599, 0);
    QTest::newRow("banner bottom left") << "banner.bmp" << QPoint(0, 59);
    QTest::newRow("banner bottom right") << "banner.bmp" << QPoint(599, 59);
    QTest::newRow("banner under the name box") << "banner.bmp" << QPoint(300, 20);
    QTest::newRow("banner above the controls") << "banner.bmp" << QPoint(120, 4);
}

void tst_mainwindowpictures::ground()
{
    QFETCH(QString, file);
    QFETCH(QPoint, at);
    const QImage image = bmpImage(file);
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixel(at) & 0xffffff, kGround & 0xffffff);
    // The ground is the picture's main colour, not a stray pixel.
    const int ground = countPixels(image, image.rect(), isGround);
    QVERIFY(ground > image.width() * image.height() * 2 / 3);
}

void tst_mainwindowpictures::signsKeepToTheVisiblePart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("box");
    QTest::newRow("side strip") << "side-strip.bmp"
                                << "Picture1";
    QTest::newRow("banner") << "banner.bmp"
                            << "Picture2";
}

void tst_mainwindowpictures::signsKeepToTheVisiblePart()
{
    QFETCH(QString, file);
    QFETCH(QString, box);
    const QImage image = bmpImage(file);
    QVERIFY(!image.isNull());
    const QRect shown = QRect(QPoint(0, 0), placeOf(box.toLatin1().constData()).size());
    QCOMPARE(shown.size(), box == QLatin1String("Picture1") ? QSize(32, 228) : QSize(596, 53));
    int signPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isGround(image.pixel(x, y)))
                continue;
            ++signPixels;
            const bool visible =
                box == QLatin1String("Picture1") ? shown.contains(x, y) : bannerPixelShows(QPoint(x, y));
            if (!visible)
                QFAIL(qPrintable(QStringLiteral("%1: sign pixel out of sight at %2, %3").arg(file).arg(x).arg(y)));
        }
    }
    QVERIFY(signPixels > 500);
}

void tst_mainwindowpictures::sideStripSigns_data()
{
    addSignRows({
        {"kneeling figure", QRect(0, 0, 32, 40), {kOchre, kBlue, kWhite, kBandRed}},
        {"tadpole", QRect(0, 40, 32, 18), {kOlive}},
        {"bent finger", QRect(0, 58, 15, 40), {kBrown}},
        {"small lotus plant", QRect(15, 58, 17, 40), {kLeaf, kOrange}},
        {"larger lotus plant", QRect(0, 98, 32, 50), {kLeaf, kOrange}},
        {"six arches", QRect(0, 148, 32, 42), {kArchRed}},
        {"left small kneeling figure", QRect(0, 190, 16, 35), {kOchre, kBlue, kWhite}},
        {"right small kneeling figure", QRect(16, 190, 16, 35), {kOchre, kBlue, kWhite}},
    });
}

void tst_mainwindowpictures::sideStripSigns()
{
    QFETCH(QRect, region);
    QFETCH(QList<QRgb>, colours);
    const QImage image = bmpImage(QStringLiteral("side-strip.bmp"));
    QVERIFY(!image.isNull());
    verifyColoursIn(image, region, colours, "missing");
}

void tst_mainwindowpictures::sideStripCounts()
{
    const QImage image = bmpImage(QStringLiteral("side-strip.bmp"));
    QVERIFY(!image.isNull());
    // Six arches, one over two over three.
    const QList<QRect> arches = pieces(image, QRect(0, 148, 32, 42), kArchRed);
    QCOMPARE(arches.size(), 6);
    QList<int> rows;
    for (const QRect &a : arches) {
        QVERIFY(a.height() > a.width() / 2); // upright: an arch, not a bar
        rows.append(a.top());
    }
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows.count(rows[0]), 1);
    QCOMPARE(rows.count(rows[1]), 2);
    QCOMPARE(rows.count(rows[3]), 3);
    QVERIFY(rows[0] < rows[1] && rows[1] < rows[3]);

    // The tadpole lies flat.
    const QList<QRect> tadpole = pieces(image, QRect(0, 40, 32, 18), kOlive);
    QCOMPARE(tadpole.size(), 1);
    QVERIFY(tadpole[0].width() > 2 * tadpole[0].height());

    // The bent finger stands upright, taller than the small lotus beside it,
    // and the larger lotus is taller than the small one.
    const QList<QRect> finger = pieces(image, QRect(0, 58, 15, 40), kBrown);
    QCOMPARE(finger.size(), 1);
    QVERIFY(finger[0].height() > 4 * finger[0].width());
    auto lotusHeight = [&](const QRect &region) {
        int top = region.bottom();
        int bottom = region.top();
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (!isGround(image.pixel(x, y))) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        return bottom - top + 1;
    };
    const int small = lotusHeight(QRect(15, 58, 17, 40));
    QVERIFY(small < finger[0].height());
    QVERIFY(lotusHeight(QRect(0, 98, 32, 50)) > small + 10);
}

void tst_mainwindowpictures::bannerSigns_data()
{
    addSignRows(signsOfTheBanner());
}

void tst_mainwindowpictures::bannerSigns()
{
    QFETCH(QRect, region);
    QFETCH(QList<QRgb>, colours);
    const QImage image = bmpImage(QStringLiteral("banner.bmp"));
    QVERIFY(!image.isNull());
    verifyColoursIn(image, region, colours, "missing");
}

void tst_mainwindowpictures::bannerCountsAndPoses()
{
    const QImage image = bmpImage(QStringLiteral("banner.bmp"));
    QVERIFY(!image.isNull());
    // The first tadpole rears up: taller than wide. The two later ones lie
    // flat, one over the other.
    const QList<QRect> rearing = pieces(image, QRect(2, 38, 26, 15), kOlive);
    QCOMPARE(rearing.size(), 1);
    QVERIFY(rearing[0].height() > rearing[0].width());
    const QList<QRect> flat = pieces(image, QRect(245, 40, 320, 13), kOlive, 6);
    QCOMPARE(flat.size(), 2);
    for (const QRect &t : flat)
        QVERIFY(t.width() > t.height());
    QVERIFY(qAbs(flat[0].left() - flat[1].left()) <= 1);
    QVERIFY(flat[0].bottom() < flat[1].top());

    // Four arches, two over two.
    const QList<QRect> arches = pieces(image, QRect(143, 40, 100, 13), kArchRed);
    QCOMPARE(arches.size(), 4);
    QCOMPARE(arches[0].top(), arches[1].top());
    QCOMPARE(arches[2].top(), arches[3].top());
    QVERIFY(arches[1].bottom() < arches[2].top());

    // Each coil stands over an arch, not beside it.
    for (int left : {106, 127}) {
        const QList<QRect> coil = pieces(image, QRect(left, 2, 11, 51), kPurple);
        const QList<QRect> arch = pieces(image, QRect(left, 2, 11, 51), kArchRed);
        QCOMPARE(coil.size(), 1);
        QCOMPARE(arch.size(), 1);
        QVERIFY(coil[0].bottom() < arch[0].top());
        QVERIFY(coil[0].intersects(QRect(arch[0].left(), coil[0].top(), arch[0].width(), coil[0].height())));
    }

    // The stroke is a short upright bar, shorter than the lotus plant.
    const QList<QRect> stroke = pieces(image, QRect(137, 2, 5, 51), kStroke);
    QCOMPARE(stroke.size(), 1);
    QVERIFY(stroke[0].height() >= 2 * stroke[0].width());
    QVERIFY(stroke[0].height() < 15);
}

void tst_mainwindowpictures::bannerSignsShowInTheWindow_data()
{
    addSignRows(signsOfTheBanner());
}

void tst_mainwindowpictures::bannerSignsShowInTheWindow()
{
    QFETCH(QRect, region);
    QFETCH(QList<QRgb>, colours);
    // As the window opens, the cover panel up and the controls over the
    // banner: each sign still shows in full colour.
    auto form = testsupport::openMainWindow();
    QVERIFY(testsupport::Picture3(*form)->isVisible());
    const QImage shot = form->centralWidget()->grab().toImage();
    const QRect inWindow = region.translated(placeOf("Picture2").topLeft());
    verifyColoursIn(shot, inWindow, colours, "not shown");
}

void tst_mainwindowpictures::iconFile()
{
    const IconFile icon = readFirecracker();
    QVERIFY2(icon.error.isEmpty(), qPrintable(icon.error));
    const QList<IconEntry> &images = icon.entries;
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].width, 32);
    QCOMPARE(images[0].height, 32);
    QCOMPARE(images[1].width, 16);
    QCOMPARE(images[1].height, 16);
    // Qt, which gives the window its icon, reads both sizes.
    const QImage qt(assetPath(QStringLiteral("icons/firecracker.ico")));
    QVERIFY(!qt.isNull());
}

void tst_mainwindowpictures::iconImages_data()
{
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("size");
    QTest::newRow("32 x 32") << 0 << 32;
    QTest::newRow("16 x 16") << 1 << 16;
}

void tst_mainwindowpictures::iconImages()
{
    QFETCH(int, image);
    QFETCH(int, size);
    const IconFile file = readFirecracker();
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(file.images.size(), 2);
    const IconImage &icon = file.images[image];
    QCOMPARE(file.entries[image].width, size);
    QCOMPARE(icon.bits, 4);
    QCOMPARE(file.entries[image].colourCount, 16);
    QCOMPARE(icon.palette, standardPalette());

    auto at = [&](int x, int y) { return y * size + x; };
    // A transparent ground: the corners are masked, and so is most of the
    // picture; masked pixels carry black so the mask alone shows through.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QVERIFY2(icon.masked[at(corner.x(), corner.y())],
                 qPrintable(QStringLiteral("corner %1, %2").arg(corner.x()).arg(corner.y())));
    int transparent = 0;
    for (int i = 0; i < size * size; ++i) {
        if (icon.masked[i]) {
            ++transparent;
            QCOMPARE(icon.index[i], 0);
        }
    }
    QVERIFY(transparent > size * size / 3);
    QVERIFY(transparent < size * size * 5 / 6);

    // The firecracker: red lying along the diagonal from the upper left to
    // the lower right.
    QPointF sum;
    int redPixels = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (!icon.masked[at(x, y)] && icon.index[at(x, y)] == 9) {
                sum += QPointF(x, y);
                ++redPixels;
            }
    QVERIFY(redPixels > size * size / 12);
    const QPointF red = sum / redPixels;
    QVERIFY(qAbs(red.x() - red.y()) < size / 8.0);
    QVERIFY(red.x() > size * 0.4 && red.x() < size * 0.75);
    // Its upper left end burns: the grey fuse, and yellow, white and red
    // sparks in the corner beyond it.
    QList<int> corner;
    for (int y = 0; y < size / 4; ++y)
        for (int x = 0; x < size / 4; ++x)
            if (!icon.masked[at(x, y)])
                corner.append(icon.index[at(x, y)]);
    for (int colour : {11, 15, 9})
        QVERIFY2(corner.contains(colour), qPrintable(QString::number(colour)));
    QVERIFY(corner.size() >= size / 4);
    bool fuse = false;
    for (int y = 0; y < size / 3; ++y)
        for (int x = 0; x < size / 3; ++x)
            fuse = fuse || (!icon.masked[at(x, y)] && icon.index[at(x, y)] == 8);
    QVERIFY(fuse);
    // Opposite corners across the tube stay clear.
    for (int y = 0; y < size / 4; ++y)
        for (int x = size * 3 / 4; x < size; ++x) {
            QVERIFY(icon.masked[at(x, y)]);
            QVERIFY(icon.masked[at(y, x)]);
        }
}

QTEST_MAIN(tst_mainwindowpictures)
#include "tst_mainwindowpictures.moc"
