// The numerals chart window, the About box and Exit, driven through the
// main window's menus and keys as the user meets them.

#include "platform/picturebox.h"
#include "platform/program.h"
#include "platform/textbox.h"
#include "startup/form1.h"
#include "startup/startup.h"
#include "tests/bitmapfiles.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <set>

namespace {

const QString kChart = QStringLiteral("Form3");
const QString kAbout = QStringLiteral("Form4");

const QRgb kGround = qRgb(252, 200, 131);
const QRgb kLine = qRgb(225, 123, 109);

// The chart's salmon lines, as the picture is drawn: 1 or 2 pixels thick,
// between the cells and along the bottom edge.
const std::set<int> kLineColumns = {59, 60, 120, 180, 181, 241};
const std::set<int> kLineRows = {65, 131, 132, 198, 264, 265, 331, 397, 398};

QList<QWidget *> windowsNamed(const QString &name)
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << w;
    return found;
}

void openChart(Form2 &form)
{
    QVERIFY(
        testsupport::chooseWithMouse(form, testsupport::menu(form, "View"), testsupport::action(form, "H_Numbers")));
}

void openAbout(Form2 &form)
{
    QVERIFY(testsupport::chooseWithMouse(form, nullptr, testsupport::action(form, "About")));
}

// The one open window of that name, or null when there is none or more.
QWidget *theWindow(const QString &name)
{
    const QList<QWidget *> found = windowsNamed(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// The committed picture as Qt reads it, as the chart window shows it.
QImage committedPicture(const QString &file)
{
    return QImage(bitmapfiles::assetPath(file)).convertToFormat(QImage::Format_RGB32);
}

int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// How many pixels of `area` lie within `tolerance` of `colour`.
int pixelsNear(const QImage &image, const QRect &area, QRgb colour, int tolerance)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(image.pixel(x, y), colour) <= tolerance)
                ++n;
    return n;
}

// The runs of pixels from 0 to `end` that no line covers: the cells' spans.
QList<QPair<int, int>> runsBetween(const std::set<int> &lines, int end)
{
    QList<QPair<int, int>> runs;
    for (int i = 0; i < end; ++i) {
        if (lines.count(i))
            continue;
        if (runs.isEmpty() || runs.last().second != i - 1)
            runs.append({i, i});
        else
            runs.last().second = i;
    }
    return runs;
}

bool isDark(QRgb c)
{
    return qGray(c) < 128;
}

// The columns from the first to the last dark pixel in rows `top` to
// `bottom` (but `skipRow`), or a null range.
QPair<int, int> inkColumns(const QImage &image, int top, int bottom, int skipRow = -1)
{
    int left = image.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        if (y == skipRow)
            continue;
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return {left, right};
}

// `text` drawn alone in `font` from x 0, as the label would draw one line.
QPair<int, int> inkOfText(const QString &text, const QFont &font)
{
    const QFontMetrics fm(font);
    QImage image(fm.horizontalAdvance(text) + 20, fm.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(0, fm.ascent() + 2, text);
    p.end();
    return inkColumns(image, 0, image.height() - 1);
}

} // namespace

class tst_chartandabout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void eachWindowOnceAndAnewAtItsPlace_data();
    void eachWindowOnceAndAnewAtItsPlace();
    void windowKinds_data();
    void windowKinds();
    void eachOpeningShowsTheSameIcon_data();
    void eachOpeningShowsTheSameIcon();
    void mainWindowWorksWithBothOpen();
    void aboutBoxShowsFourLinesAndTheRule();
    void aboutBoxTakesNoFocusAndKeysDoNotCloseIt();
    void chartFileAndGrid();
    void chartCells_data();
    void chartCells();
    void chartWindowShowsTheChartUnscaled();
    void iconFiles_data();
    void iconFiles();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
};

void tst_chartandabout::initTestCase()
{
    setUpApplication();
}

void tst_chartandabout::cleanup()
{
    // The chart window has no owner: whatever a test left open goes here.
    testsupport::deleteTopLevelWindows();
}

void tst_chartandabout::eachWindowOnceAndAnewAtItsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("storedPlace");
    QTest::newRow("numerals chart") << kChart << QPoint(1065 / 15, 1020 / 15);
    QTest::newRow("about box") << kAbout << QPoint(2985 / 15, 1530 / 15);
}

void tst_chartandabout::eachWindowOnceAndAnewAtItsPlace()
{
    QFETCH(QString, name);
    QFETCH(QPoint, storedPlace);
    auto form = testsupport::openMainWindow();
    const auto open = [&] { name == kChart ? openChart(*form) : openAbout(*form); };

    QVERIFY(windowsNamed(name).isEmpty());
    open();
    QPointer<QWidget> first = theWindow(name);
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(first->frameGeometry().topLeft(), storedPlace);

    // Chosen again: no second window.
    open();
    QCOMPARE(windowsNamed(name).size(), 1);
    QCOMPARE(theWindow(name), first.data());

    // Moved by the user, chosen again: it stays where the user put it.
    const QPoint moved = storedPlace + QPoint(140, 95);
    first->move(moved);
    open();
    QCOMPARE(theWindow(name), first.data());
    QCOMPARE(first->frameGeometry().topLeft(), moved);

    // Closed as by its close box: destroyed; the next choice makes it anew
    // at its stored place.
    QVERIFY(first->windowHandle()->close());
    QTRY_VERIFY(!first);
    QVERIFY(windowsNamed(name).isEmpty());
    open();
    QWidget *again = theWindow(name);
    QVERIFY(again);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->frameGeometry().topLeft(), storedPlace);
    QCOMPARE(windowsNamed(name).size(), 1);
}

void tst_chartandabout::windowKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("ownTaskbarButton");
    QTest::addColumn<QString>("icon");
    QTest::newRow("numerals chart") << kChart << QStringLiteral("sidrevantic Numbers") << QSize(4455 / 15, 5970 / 15)
                                    << true << QStringLiteral("icons/blowtorch.ico");
    QTest::newRow("about box") << kAbout << QStringLiteral("About Vardek Tra") << QSize(3750 / 15, 1080 / 15) << false
                               << QStringLiteral("icons/speech-bubble.ico");
}

void tst_chartandabout::windowKinds()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, ownTaskbarButton);
    QFETCH(QString, icon);
    auto form = testsupport::openMainWindow();
    name == kChart ? openChart(*form) : openAbout(*form);
    QWidget *w = theWindow(name);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), client);
    // Fixed border: not resizable, a close box, no minimise or maximise.
    QCOMPARE(w->minimumSize(), client);
    QCOMPARE(w->maximumSize(), client);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // A window of its own gets a taskbar button; a dialog that belongs to
    // the main window does not.
    if (ownTaskbarButton) {
        QCOMPARE(w->windowType(), Qt::Window);
        QVERIFY(!w->windowHandle()->transientParent());
    } else {
        QCOMPARE(w->windowType(), Qt::Dialog);
        QCOMPARE(w->windowHandle()->transientParent(), form->windowHandle());
    }

    const QIcon shown = w->windowIcon();
    QVERIFY(shown.availableSizes().contains(QSize(32, 32)));
    QVERIFY(shown.availableSizes().contains(QSize(16, 16)));
    QImageReader reader(bitmapfiles::assetPath(icon));
    const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(expected.size(), QSize(32, 32));
    QCOMPARE(shown.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

void tst_chartandabout::eachOpeningShowsTheSameIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("numerals chart") << kChart;
    QTest::newRow("about box") << kAbout;
}

void tst_chartandabout::eachOpeningShowsTheSameIcon()
{
    // A window opened anew shows the very icon the first one showed: a new
    // icon each time would leave its pixmaps in Qt's pixmap cache under
    // keys of their own, and memory would grow with every opening.
    QFETCH(QString, name);
    auto form = testsupport::openMainWindow();
    const auto openAndReadIcon = [&](QList<qint64> &keys) {
        name == kChart ? openChart(*form) : openAbout(*form);
        QWidget *w = theWindow(name);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QIcon icon = w->windowIcon();
        keys << icon.cacheKey();
        // The title bar's and the taskbar's sizes.
        for (int side : {16, 32}) {
            const QPixmap pixmap = icon.pixmap(side, side);
            QVERIFY(!pixmap.isNull());
            keys << pixmap.cacheKey();
        }
    };

    QList<qint64> first;
    openAndReadIcon(first);
    QPointer<QWidget> window = theWindow(name);
    QVERIFY(window);
    QVERIFY(window->windowHandle()->close());
    QTRY_VERIFY(!window);

    QList<qint64> again;
    openAndReadIcon(again);
    QCOMPARE(again, first);
}

void tst_chartandabout::mainWindowWorksWithBothOpen()
{
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder messages(form.get());
    // The placeholder is selected at start: typing replaces it.
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("Ra"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    const QString shown = QStringLiteral("ra") + testsupport::blanks(38);
    QCOMPARE(testsupport::grid(*form), shown);

    openChart(*form);
    openAbout(*form);
    QVERIFY(theWindow(kChart));
    QVERIFY(theWindow(kAbout));
    QCOMPARE(testsupport::grid(*form), shown);
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("Ra"));
    QVERIFY(!testsupport::Picture3(*form)->isVisible());

    // Back in the main window with both open: typing and Transform work.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(testsupport::Text1(*form), Qt::LeftButton);
    testsupport::selectAllAndDelete(testsupport::Text1(*form));
    QCOMPARE(testsupport::Text1(*form)->text(), QString());
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("Nefer ka"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("Nefer ka"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    const QString renamed = QStringLiteral("nefer_ka") + testsupport::blanks(32);
    QCOMPARE(testsupport::grid(*form), renamed);
    QVERIFY(theWindow(kChart));
    QVERIFY(theWindow(kAbout));

    // Closing them leaves the transcription as it is.
    QPointer<QWidget> chart = theWindow(kChart);
    QPointer<QWidget> about = theWindow(kAbout);
    QVERIFY(chart->windowHandle()->close());
    QVERIFY(about->windowHandle()->close());
    QTRY_VERIFY(!chart && !about);
    QCOMPARE(testsupport::grid(*form), renamed);
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("Nefer ka"));
    QVERIFY(messages.messages.isEmpty());
}

void tst_chartandabout::aboutBoxShowsFourLinesAndTheRule()
{
    auto form = testsupport::openMainWindow();
    openAbout(*form);
    QWidget *about = theWindow(kAbout);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    auto *label = about->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QCOMPARE(label->font().weight(), QFont::Bold);

    const QImage shown = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(250, 72));

    // The rule: row 51 from x 3 to the right edge, in the window-text
    // colour, in front of the white label.
    const int ruleRow = 765 / 15;
    for (int x = 45 / 15; x < shown.width(); ++x)
        QVERIFY2(shown.pixel(x, ruleRow) == qRgb(0, 0, 0),
                 qPrintable(QStringLiteral("x %1: %2").arg(x).arg(shown.pixel(x, ruleRow), 0, 16)));
    QCOMPARE(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(255, 255, 255));

    // The text lines: runs of rows with ink. The rule's row neither ends
    // nor starts one.
    QList<QPair<int, int>> lines;
    int start = -1;
    for (int y = 0; y <= shown.height(); ++y) {
        if (y == ruleRow)
            continue;
        const bool ink = y < shown.height() && inkColumns(shown, y, y).second >= 0;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            lines.append({start, y - 1});
            start = -1;
        }
    }
    const QStringList texts = {
        QStringLiteral("Vardek Tra Version 1.0"),
        QStringLiteral("Vardek Studio Name Transcriptions"),
        QStringLiteral("www.vardek.example.org"),
        QStringLiteral("(c) Vardek Studio, info@vardek.example.org"),
    };
    QCOMPARE(lines.size(), texts.size());
    const QFont font = label->font();
    const int indent = QFontMetrics(font).horizontalAdvance(QString(9, QLatin1Char(' ')));
    for (int i = 0; i < texts.size(); ++i) {
        // Each line's ink spans exactly what its text spans alone; the
        // first stands in by its nine blanks.
        const QPair<int, int> ink = inkColumns(shown, lines[i].first, lines[i].second, ruleRow);
        const QPair<int, int> alone = inkOfText(texts[i], font);
        const int shift = i == 0 ? indent : 0;
        QVERIFY2(qAbs(ink.first - (alone.first + shift)) <= 1 && qAbs(ink.second - (alone.second + shift)) <= 1,
                 qPrintable(QStringLiteral("line %1 (%2) spans %3..%4, its text %5..%6")
                                .arg(i + 1)
                                .arg(texts[i])
                                .arg(ink.first)
                                .arg(ink.second)
                                .arg(alone.first + shift)
                                .arg(alone.second + shift)));
    }
    // The last line ends inside the box, none cut off at its bottom.
    QVERIFY(lines.last().second < shown.height() - 1);
}

void tst_chartandabout::aboutBoxTakesNoFocusAndKeysDoNotCloseIt()
{
    auto form = testsupport::openMainWindow();
    openAbout(*form);
    QPointer<QWidget> about = theWindow(kAbout);
    QVERIFY(about);
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));

    QVERIFY(about->findChildren<QAbstractButton *>().isEmpty());
    QStringList children;
    for (QWidget *child : about->findChildren<QWidget *>()) {
        children << child->objectName();
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
    children.sort();
    QCOMPARE(children, QStringList({QStringLiteral("Label1"), QStringLiteral("Line1")}));

    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        QTest::keyClick(about, key);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(!focus || !about->isAncestorOf(focus));
    }
    QTest::qWait(20);
    QVERIFY(about);
    QVERIFY(about->isVisible());
}

void tst_chartandabout::chartFileAndGrid()
{
    // The file's own headers, read from its bytes: the reader takes only
    // "BM" with a BITMAPINFOHEADER and bottom-up rows.
    const QByteArray file = bitmapfiles::assetBytes(QStringLiteral("numerals.bmp"));
    const bitmapfiles::Bitmap bitmap = bitmapfiles::readBitmap(file);
    QVERIFY2(bitmap.error.isEmpty(), qPrintable(bitmap.error));
    QCOMPARE(bitmap.fileSize, quint32(file.size()));
    QCOMPARE(bitmap.dataOffset, 54u); // no palette
    QCOMPARE(bitmap.width, 300);
    QCOMPARE(bitmap.height, 399);
    QCOMPARE(bitmap.planes, 1);
    QCOMPARE(bitmap.bits, 24);
    QCOMPARE(bitmap.compression, 0u); // uncompressed
    QCOMPARE(file.size(), 54 + 399 * 900);

    const QImage chart = committedPicture(QStringLiteral("numerals.bmp"));
    QCOMPARE(chart.size(), QSize(300, 399));
    // Salmon exactly on the lines, nowhere else: none along the top, left
    // and right edges, one along the bottom.
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            const bool onLine = kLineColumns.count(x) || kLineRows.count(y);
            if ((chart.pixel(x, y) == kLine) != onLine)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }
    // So: 5 columns and 6 rows of cells, the last row closed by the line
    // along the bottom edge.
    QCOMPARE(runsBetween(kLineColumns, 300).size(), 5);
    QCOMPARE(runsBetween(kLineRows, 399).size(), 6);
    QVERIFY(runsBetween(kLineRows, 399).last().second < 398);
    QVERIFY(runsBetween(kLineColumns, 300).first().first == 0 && runsBetween(kLineColumns, 300).last().second == 299);
    QVERIFY(runsBetween(kLineRows, 399).first().first == 0);
}

void tst_chartandabout::chartCells_data()
{
    QTest::addColumn<int>("cell"); // 1 to 30, row by row
    QTest::addColumn<QList<QRgb>>("colours");
    const QRgb strokeGreen = qRgb(24, 104, 36);
    const QRgb archRed = qRgb(204, 36, 28);
    const QRgb coilPurple = qRgb(112, 36, 150);
    const QRgb leafGreen = qRgb(22, 98, 40);
    const QRgb baseOrange = qRgb(236, 122, 24);
    const QRgb fingerBrown = qRgb(128, 70, 28);
    const QRgb tadpoleOlive = qRgb(82, 82, 20);
    const QList<QRgb> figure = {qRgb(204, 140, 44), qRgb(255, 255, 255), qRgb(34, 62, 176), qRgb(208, 30, 30)};
    QTest::newRow("1: one stroke") << 1 << QList<QRgb>{strokeGreen};
    QTest::newRow("9: nine strokes") << 9 << QList<QRgb>{strokeGreen};
    QTest::newRow("10: one arch") << 10 << QList<QRgb>{archRed};
    QTest::newRow("60: six arches") << 15 << QList<QRgb>{archRed};
    QTest::newRow("100: one coil") << 16 << QList<QRgb>{coilPurple};
    QTest::newRow("1,000: one lotus plant") << 18 << QList<QRgb>{leafGreen, baseOrange};
    QTest::newRow("10,000: one finger") << 20 << QList<QRgb>{fingerBrown};
    QTest::newRow("100,000: one tadpole") << 22 << QList<QRgb>{tadpoleOlive};
    QTest::newRow("MILLION: a kneeling figure") << 24 << figure;
    QTest::newRow("2MILION: two kneeling figures") << 25 << figure.mid(0, 3);
    QTest::newRow("11: an arch and a stroke") << 26 << QList<QRgb>{archRed, strokeGreen};
    QTest::newRow("1,111: four signs") << 27 << QList<QRgb>{leafGreen, baseOrange, coilPurple, archRed, strokeGreen};
    QTest::newRow("11,110: four signs") << 28 << QList<QRgb>{fingerBrown, leafGreen, coilPurple, archRed};
    QTest::newRow("111,000: three signs") << 29 << QList<QRgb>{tadpoleOlive, fingerBrown, leafGreen};
    QTest::newRow("the photograph") << 30 << QList<QRgb>{qRgb(246, 246, 240)};
}

void tst_chartandabout::chartCells()
{
    QFETCH(int, cell);
    QFETCH(QList<QRgb>, colours);
    const QImage chart = committedPicture(QStringLiteral("numerals.bmp"));
    const QPair<int, int> across = runsBetween(kLineColumns, 300).at((cell - 1) % 5);
    const QPair<int, int> down = runsBetween(kLineRows, 399).at((cell - 1) / 5);
    const int left = across.first, right = across.second, top = down.first, bottom = down.second;
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    QVERIFY2(box.width() >= 56 && box.width() <= 62 && box.height() >= 62 && box.height() <= 68,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));

    if (cell == 30) {
        // The photograph fills its cell: no ground, many colours.
        QCOMPARE(pixelsNear(chart, box, kGround, 0), 0);
        std::set<QRgb> distinct;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                distinct.insert(chart.pixel(x, y));
        QVERIFY(distinct.size() > 500);
        QVERIFY(pixelsNear(chart, box, colours.first(), 30) >= 4); // the sail
        return;
    }

    // The ground at the corners; the signs in the upper part, each of its
    // colours there; dark figures near the bottom, under the signs.
    for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        QCOMPARE(chart.pixel(corner), kGround);
    const QRect signs(box.left(), box.top(), box.width(), 47);
    const QRect value(box.left(), box.top() + 48, box.width(), box.height() - 48);
    for (QRgb colour : colours)
        QVERIFY2(pixelsNear(chart, signs, colour, 40) >= 2, qPrintable(QString::number(colour, 16)));
    int dark = 0;
    for (int y = value.top(); y <= value.bottom(); ++y)
        for (int x = value.left(); x <= value.right(); ++x)
            if (qRed(chart.pixel(x, y)) < 110 && qGreen(chart.pixel(x, y)) < 90 && qBlue(chart.pixel(x, y)) < 80)
                ++dark;
    QVERIFY(dark >= 8);
}

void tst_chartandabout::chartWindowShowsTheChartUnscaled()
{
    auto form = testsupport::openMainWindow();
    openChart(*form);
    QWidget *chartWindow = theWindow(kChart);
    QVERIFY(chartWindow);
    QVERIFY(QTest::qWaitForWindowExposed(chartWindow));
    const QImage shown = chartWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(297, 398));
    // All but the chart's last 3 columns and its last row.
    QCOMPARE(shown, committedPicture(QStringLiteral("numerals.bmp")).copy(0, 0, 297, 398));
}

void tst_chartandabout::iconFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QRgb>>("colours");
    QTest::newRow("blowtorch") << QStringLiteral("icons/blowtorch.ico")
                               << QList<QRgb>{qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 255, 0),
                                              qRgb(255, 0, 0)};
    QTest::newRow("speech bubble") << QStringLiteral("icons/speech-bubble.ico")
                                   << QList<QRgb>{qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(0, 0, 255)};
}

void tst_chartandabout::iconFiles()
{
    QFETCH(QString, file);
    QFETCH(QList<QRgb>, colours);
    // The directory and each image's header, read from the file's bytes;
    // the reader takes only images with a BITMAPINFOHEADER.
    const bitmapfiles::IconFile ico = bitmapfiles::readIconFile(bitmapfiles::assetBytes(file));
    QVERIFY2(ico.error.isEmpty(), qPrintable(ico.error));
    QCOMPARE(ico.reserved, 0);
    QCOMPARE(ico.type, 1);
    QCOMPARE(ico.entries.size(), 2);
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        const bitmapfiles::IconEntry &entry = ico.entries[i];
        QCOMPARE(entry.width, sizes[i]);
        QCOMPARE(entry.height, sizes[i]);
        QCOMPARE(entry.colourCount, 16);
        QCOMPARE(entry.bitCount, 4);
        const bitmapfiles::IconImage &image = ico.images[i];
        QCOMPARE(image.width, sizes[i]);
        QCOMPARE(image.headerHeight, 2 * sizes[i]); // colours and mask
        QCOMPARE(image.bits, 4);
    }

    QImageReader reader(bitmapfiles::assetPath(file));
    QCOMPARE(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
        int clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                clear += qAlpha(image.pixel(x, y)) == 0;
        QVERIFY2(clear > 0 && clear < image.width() * image.height() * 3 / 4, qPrintable(QString::number(clear)));
        const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
        for (QRgb colour : colours) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += qAlpha(image.pixel(x, y)) == 255 && opaque.pixel(x, y) == colour;
            QVERIFY2(n >= 2, qPrintable(QStringLiteral("%1 px: %2").arg(sizes[i]).arg(colour, 0, 16)));
        }
    }
}

void tst_chartandabout::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("File menu, Exit") << false;
    QTest::newRow("Shift+F4") << true;
}

void tst_chartandabout::exitEndsTheProgram()
{
    QFETCH(bool, byShortcut);
    // The program as it starts: the splash window stays loaded, hidden.
    QPointer<Form1> splash = startProgram();
    QPointer<Form2> form;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<Form2 *>(w))
            form = f;
    QVERIFY(splash && !splash->isVisible());
    QVERIFY(form && form->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(form));
    openChart(*form);
    openAbout(*form);
    QPointer<QWidget> chart = theWindow(kChart);
    QPointer<QWidget> about = theWindow(kAbout);
    QVERIFY(chart && about);

    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    QTimer::singleShot(0, form, [&] {
        if (byShortcut) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            QTest::keyClick(testsupport::Text1(*form), Qt::Key_F4, Qt::ShiftModifier);
        } else {
            QVERIFY(testsupport::chooseWithMouse(*form, testsupport::menu(*form, "File"),
                                                 testsupport::action(*form, "Exit")));
        }
    });
    // The event loop the program runs in returns at once.
    const int result = QCoreApplication::exec();
    guard.stop();
    QCOMPARE(result, 0);
    // As main() does once the loop has returned.
    platform::destroyEndedWindows();
    QVERIFY(!splash);
    QVERIFY(!form);
    QVERIFY(!chart);
    QVERIFY(!about);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w->objectName().isEmpty() || !w->objectName().startsWith(QLatin1String("Form")),
                 qPrintable(w->objectName()));
}

QTEST_MAIN(tst_chartandabout)
#include "tst_chartandabout.moc"
