// The main window as it opens: its controls' places, stacking and tab
// order, what it shows, its state after loading, the name box's selection
// on focus, and its menus and shortcut keys.

#include "platform/picturebox.h"
#include "platform/program.h"
#include "platform/shape.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Position and size in twips, relative to the central widget. It is a plain aggregate, so the
// tables below can write a place as {left, top, width, height}.
struct TwipsRect
{
    int left, top, width, height;
};

// Converts at fifteen twips to the pixel, each number on its own, so {240, 240, 8460, 3450}
// becomes (16, 16, 564, 230). Integer division would drop a remainder; the places in the tables
// here are multiples of 15, so they convert exactly, the negative top of Shape5 included: -30
// gives -2.
QRect px(const TwipsRect &t)
{
    return QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15);
}

using testsupport::rgb;

// qRgb() sets the alpha byte to 0xff. The mask removes it, leaving 0xffffc0 here, because the
// sampled pixels are compared as bare red, green and blue.
const QRgb kCover = qRgb(255, 255, 192) & 0xffffff;
const QRgb kGrey = qRgb(224, 224, 224) & 0xffffff;
const QRgb kWhite = qRgb(255, 255, 255) & 0xffffff;
const QRgb kRed = qRgb(128, 0, 0) & 0xffffff;
const QRgb kGreen = qRgb(0, 192, 0) & 0xffffff;
const QRgb kBlack = qRgb(0, 0, 0) & 0xffffff;

// One key with the modifiers held during it. A list of these is a single test column, so a row can
// describe a whole keyboard sequence.
struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
using KeyPresses = QList<KeyPress>;

} // namespace

// addColumn() and QFETCH pass values through Qt's meta-type system, which has to know these two
// types. The macro must stand at global scope, outside the unnamed namespace, and before the first
// use as a column.
Q_DECLARE_METATYPE(TwipsRect)
Q_DECLARE_METATYPE(KeyPresses)

class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    void window();
    // Qt Test calls a slot whose name ends in _data first, then runs the slot of the same name
    // without the ending once for each row. The two names have to stay in step.
    void controlPlaces_data();
    void controlPlaces();
    void cellPlaces_data();
    void cellPlaces();
    void hiddenCells();
    void stackingOrder();
    void whatTheWindowShows();
    void coverPanelHidesGridButStrips();
    void decorationsShowTheirPicturesUncut();
    void stateAfterLoad();
    void centring();
    void tabChain_data();
    void tabChain();
    void selectionOnFocus_data();
    void selectionOnFocus();
    void typingReplacesPlaceholder();
    void doubleClickSelectsToTheEnd();
    void enterAndEscPressNoButton();
    void shortcutsInNameBox();
    void menuBarByKeyboardLeavesNameBox_data();
    void menuBarByKeyboardLeavesNameBox();
    void menus();
    void exitAndCloseBoxEndTheProgram_data();
    void exitAndCloseBoxEndTheProgram();
};

// Checks the size, the frame buttons and the icon of a freshly opened window. The height of the
// menu bar is read from the window, not written down, since it depends on style and font; the
// client area is a fixed 613 x 298.
void tst_mainwindow::window()
{
    auto form = testsupport::openMainWindow();
    QCOMPARE(form->windowTitle(), QStringLiteral("Vardek Sildrevantic Transformer"));
    QCOMPARE(form->centralWidget()->size(), QSize(613, 298));
    // The client area lies under the menu bar, and the window cannot be resized.
    QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
    // Equal minimum and maximum sizes are what rule out resizing, so the two are compared with
    // each other as well as the actual size with the expected one.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->size(), QSize(613, 298 + form->menuBar()->height()));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Qt::Tool contains the Qt::Window bit, which any top-level window has. Without masking that
    // bit out the check would fail for every window; what is left are the two bits that Qt::Dialog
    // and Qt::Popup add, and neither may be set.
    QVERIFY(!(flags & (Qt::Tool & ~Qt::Window)));
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().availableSizes().size(), 2);
}

// One row a control, named after its object name, with its place in twips and whether it is
// visible.
void tst_mainwindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TwipsRect>("place");
    QTest::addColumn<bool>("shown");
    // "shown" stands for isVisible(), not for pixels that can be seen. The single-letter controls
    // near (4300, 1700) lie wholly under Picture3 and still count as visible, while "space" and
    // VScroll1 are really hidden.
    const struct
    {
        const char *name;
        TwipsRect place;
        bool shown;
    } rows[] = {
        // One control a line, as the layout lists them.
        // clang-format off
        {"Picture3", {240, 240, 8460, 3450}, true},
        {"Text1", {3930, 3825, 4800, 435}, true},
        {"Command1", {2385, 3825, 1515, 435}, true},
        {"Command2", {285, 3795, 1320, 435}, true},
        {"space", {4290, 1695, 855, 855}, false},
        {"a", {4275, 1695, 855, 855}, true},
        {"b", {4350, 1680, 855, 855}, true},
        {"c", {4305, 1665, 855, 855}, true},
        {"d", {4320, 1680, 855, 855}, true},
        {"g", {4320, 1680, 855, 855}, true},
        {"h", {4320, 1665, 855, 855}, true},
        {"j", {4335, 1680, 855, 855}, true},
        {"k", {4320, 1665, 855, 855}, true},
        {"m", {4305, 1665, 855, 855}, true},
        {"n", {4305, 1680, 855, 855}, true},
        {"o", {4305, 1710, 855, 855}, true},
        {"p", {4305, 1710, 855, 855}, true},
        {"q", {4290, 1680, 855, 855}, true},
        {"r", {4305, 1695, 855, 855}, true},
        {"u", {4305, 1695, 855, 855}, true},
        {"v", {4305, 1710, 855, 855}, true},
        {"w", {4290, 1695, 855, 855}, true},
        {"x", {4305, 1680, 855, 855}, true},
        {"z", {4305, 1695, 855, 855}, true},
        {"Picture1", {8715, 240, 480, 3420}, true},
        {"Picture2", {255, 3660, 8940, 795}, true},
        {"VScroll1", {8895, 225, 285, 3450}, false},
        {"Shape1", {195, 0, 8985, 45}, true},
        {"Shape2", {225, 60, 8955, 45}, true},
        {"Shape3", {210, 120, 8970, 45}, true},
        {"Shape4", {210, 180, 8970, 45}, true},
        {"Shape5", {180, -30, 45, 4485}, true},
        {"Shape6", {0, 0, 45, 4485}, true},
        // clang-format on
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.place << r.shown;
}

// Opens a new window for each row, so no row depends on what another did to its window.
void tst_mainwindow::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(TwipsRect, place);
    QFETCH(bool, shown);
    auto form = testsupport::openMainWindow();
    // The search stops at direct children because geometry() is relative to the parent: a control
    // nested deeper would have other coordinates than the table gives.
    QWidget *control = form->centralWidget()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), px(place));
    QCOMPARE(control->isVisible(), shown);
}

// Builds a row for each of the hundred cells. The forty visible ones come from a table of lefts
// and a top for each row, with three exceptions in the last column; the sixty hidden ones come
// from a second table with one common top.
void tst_mainwindow::cellPlaces_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<TwipsRect>("place");
    const int lefts[4][10] = {
        {240, 1080, 1920, 2775, 3615, 4455, 5295, 6150, 7005, 7860},
        {255, 1080, 1920, 2775, 3600, 4455, 5310, 6165, 7005, 7860},
        {240, 1065, 1905, 2745, 3600, 4440, 5295, 6150, 7005, 7860},
        {240, 1065, 1920, 2760, 3600, 4455, 5310, 6150, 7005, 7860},
    };
    const int tops[4] = {240, 1095, 1950, 2805};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Cells are numbered from 1, row by row: row 2, column 3 gives 2 * 10 + 3 + 1 = 24.
            const int index = row * 10 + column + 1;
            int top = tops[row];
            int height = 855;
            // The last column starts 15 twips, one pixel, higher than the others in its first
            // three rows. The cells still meet edge to edge: 225 + 855 = 1080 and 1080 + 855 =
            // 1935.
            if (index == 10)
                top = 225;
            if (index == 20)
                top = 1080;
            // Cell 30 is 15 twips taller to make up for the higher start: 1935 + 870 = 2805, the
            // ordinary top of the fourth row, so cell 40 needs no exception.
            if (index == 30) {
                top = 1935;
                height = 870;
            }
            QTest::addRow("cell %d", index) << index << TwipsRect{lefts[row][column], top, 855, height};
        }
    }
    // The hidden cells 41 to 100: six more rows of ten over row 1, each
    // within 45 twips of the cell of its column; 60, 70, 80, 90 and 100 are
    // 840 wide.
    const int hiddenLefts[6][10] = {
        {240, 1080, 1920, 2775, 3615, 4455, 5295, 6150, 7005, 7860},
        {255, 1095, 1935, 2790, 3630, 4470, 5310, 6165, 7020, 7875},
        {270, 1110, 1950, 2805, 3645, 4485, 5325, 6180, 7035, 7890},
        {240, 1080, 1920, 2775, 3615, 4455, 5295, 6150, 7005, 7860},
        {255, 1095, 1935, 2790, 3630, 4470, 5310, 6165, 7020, 7875},
        {270, 1110, 1950, 2805, 3645, 4485, 5325, 6180, 7035, 7890},
    };
    // Here k counts the hidden rows from 0 and j the columns from 1, so k = 2 and j = 3 give cell
    // 63.
    for (int k = 0; k < 6; ++k) {
        for (int j = 1; j <= 10; ++j) {
            const int index = 40 + 10 * k + j;
            // Cell 50 also ends a row but keeps the full 855, which is why the test starts at 60
            // and does not look at j alone.
            const int width = index >= 60 && j == 10 ? 840 : 855;
            QTest::addRow("cell %d", index) << index << TwipsRect{hiddenLefts[k][j - 1], 240, width, 855};
        }
    }
}

// Finds the cell by its object name and requires form->letter() to return the same widget, so that
// the other tests may use the accessor.
void tst_mainwindow::cellPlaces()
{
    QFETCH(int, index);
    QFETCH(TwipsRect, place);
    auto form = testsupport::openMainWindow();
    auto *cell = form->centralWidget()->findChild<platform::PictureBox *>(QStringLiteral("letter(%1)").arg(index));
    QVERIFY(cell);
    QCOMPARE(cell, form->letter(index));
    QCOMPARE(cell->geometry(), px(place));
    // Only the first forty cells are visible after loading.
    QCOMPARE(cell->isVisible(), index <= 40);
    QCOMPARE(cell->frameStyle(), int(QFrame::NoFrame));
    // The cell's background must be the colour the form uses for entry fields, not the window's
    // own background. The picture tests below see it as white.
    QCOMPARE(cell->palette().color(QPalette::Window), form->palette().color(QPalette::Base));
}

// Checks the hidden cells against the first row of visible ones rather than against a table, and
// then that no two cells share a picture.
void tst_mainwindow::hiddenCells()
{
    auto form = testsupport::openMainWindow();
    for (int index = 41; index <= 100; ++index) {
        // The column of the cell, from 1 to 10: 41 gives 1, 50 gives 10 and 57 gives 16 % 10 + 1 =
        // 7. The cell with that number in the first row is the one to compare with.
        const int j = (index - 41) % 10 + 1;
        const QRect cell = form->letter(index)->geometry();
        const QRect above = form->letter(j)->geometry();
        QVERIFY2(!form->letter(index)->isVisible(), qPrintable(QString::number(index)));
        // The pixel difference is turned back into twips, so the limit of 45 allows three pixels
        // to either side.
        QVERIFY(qAbs(cell.x() - above.x()) * 15 <= 45);
        QVERIFY(cell.y() * 15 >= 225 && cell.y() * 15 <= 270);
        QCOMPARE(cell.size(), index % 10 == 0 && index >= 60 ? QSize(56, 57) : QSize(57, 57));
    }
    // Every cell starts with a blank picture of its own.
    QSet<qint64> pictures;
    // cacheKey() is the same for copies that share their data, and 0 for a null picture. Cells
    // sharing one picture, or having none, would therefore fall together in the set and leave
    // fewer than 100 keys.
    for (int index = 1; index <= 100; ++index)
        pictures.insert(form->letter(index)->picture().cacheKey());
    QCOMPARE(pictures.size(), 100);
    QVERIFY(!pictures.contains(form->signBox(QStringLiteral("space"))->picture().cacheKey()));
}

// Compares the whole stack with a list written from top to bottom. Since the lists must be equal,
// an additional child widget fails the test just as a misplaced one does.
void tst_mainwindow::stackingOrder()
{
    auto form = testsupport::openMainWindow();
    // From the top of the stack down.
    QStringList expected{QStringLiteral("Picture3"), QStringLiteral("Command2")};
    // Appends the names from one number to the other, both included, counting down when the first
    // is larger. cells(40, 31) adds ten names in falling order and cells(30, 30) adds one.
    auto cells = [&](int from, int to) {
        const int step = from <= to ? 1 : -1;
        for (int i = from; i != to + step; i += step)
            expected << QStringLiteral("letter(%1)").arg(i);
    };
    cells(91, 100);
    cells(81, 90);
    cells(71, 80);
    cells(61, 70);
    // This run and the next stop at 59 and 49. Cells 60, 50 and 10 stand much lower in the stack,
    // between Picture1 and Picture2, and are added there.
    cells(51, 59);
    cells(41, 49);
    cells(40, 31);
    expected << QStringLiteral("Command1") << QStringLiteral("Text1");
    // Cells 30 and 20 come ahead of the falling runs that hold the rest of their rows.
    cells(30, 30);
    cells(20, 20);
    cells(29, 21);
    cells(19, 11);
    cells(9, 1);
    expected << QStringLiteral("space");
    // All twenty-six letters, with z nearest the top.
    for (char c = 'z'; c >= 'a'; --c)
        expected << QString(QChar(c));
    expected << QStringLiteral("VScroll1") << QStringLiteral("Picture1");
    cells(60, 60);
    cells(50, 50);
    cells(10, 10);
    expected << QStringLiteral("Picture2");
    for (int i = 6; i >= 1; --i)
        expected << QStringLiteral("Shape%1").arg(i);

    // Putting each child at the front reverses the painting order into the top-down order of the
    // expected list. Children that are not widgets take no part in painting and are left out.
    QStringList painted; // children paint in order, the last on top
    for (QObject *child : form->centralWidget()->children())
        if (child->isWidgetType())
            painted.prepend(child->objectName());
    QCOMPARE(painted, expected);
}

// Samples single pixels of the opened window: the bars, the background between them and the cover
// panel. The expected positions follow from the places checked by controlPlaces().
void tst_mainwindow::whatTheWindowShows()
{
    auto form = testsupport::openMainWindow();
    // Grabbing the central widget leaves out the menu bar, so pixel (0, 0) of the image is the
    // origin the control places use.
    const QImage shot = form->centralWidget()->grab().toImage();
    QCOMPARE(shot.size(), QSize(613, 298));
    // Four dark red bars across the top, each 3 pixels: outline, fill, outline.
    for (int y : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14})
        QCOMPARE(rgb(shot, 300, y), kRed);
    // The bars start at rows 0, 4, 8 and 12 and are three pixels high, which leaves one row of
    // background after each of the first three.
    for (int y : {3, 7, 11})
        QCOMPARE(rgb(shot, 300, y), kGrey);
    // Two green bars down the left edge, outlined in the window-text colour.
    const QRgb text = form->palette().color(QPalette::Text).rgb() & 0xffffff;
    // The two bars cover columns 0 to 2 and 12 to 14. The three rows lie below the bars across the
    // top, which end at row 14, and above row 297, where the second bar has already ended.
    for (int y : {30, 150, 290}) {
        QCOMPARE(rgb(shot, 0, y), text);
        QCOMPARE(rgb(shot, 1, y), kGreen);
        QCOMPARE(rgb(shot, 2, y), text);
        QCOMPARE(rgb(shot, 12, y), text);
        QCOMPARE(rgb(shot, 13, y), kGreen);
        QCOMPARE(rgb(shot, 14, y), text);
    }
    // The outline was compared with whatever the palette holds; this fixes that colour as black.
    QCOMPARE(text, kBlack);
    // The window's own grey between the bars and below the banner.
    QCOMPARE(rgb(shot, 7, 150), kGrey);
    // The banner covers rows 244 to 296, so the bottom row of the client area still shows the
    // background.
    QCOMPARE(rgb(shot, 612, 297), kGrey);
    // The cover panel over the grid.
    QCOMPARE(rgb(shot, 100, 100), kCover);
    QCOMPARE(rgb(shot, 560, 220), kCover);
}

// Looks at the grid twice, with the cover panel and without it. The panel covers pixels 16 to 579
// across and 16 to 245 down.
void tst_mainwindow::coverPanelHidesGridButStrips()
{
    auto form = testsupport::openMainWindow();
    const QImage covered = form->centralWidget()->grab().toImage();
    // Cells 10, 20, 30 and 40 reach one pixel past the cover panel on the
    // right, and cell 10 one pixel above it.
    for (int y : {20, 80, 140, 200, 240})
        QCOMPARE(rgb(covered, 580, y), kWhite);
    // Cell 10 covers columns 524 to 580 from row 15 on, so its top row shows above the panel.
    // Column 500 in the same row belongs to no cell and stays grey.
    for (int x : {524, 550, 580})
        QCOMPARE(rgb(covered, x, 15), kWhite);
    QCOMPARE(rgb(covered, 500, 15), kGrey);
    // The cells are visible widgets all the same, so their centres are read from the image to show
    // that the panel lies over them.
    for (int i = 1; i <= 40; ++i) {
        const QRect cell = form->letter(i)->geometry();
        QCOMPARE(rgb(covered, cell.center().x(), cell.center().y()), kCover);
    }

    // Once the cover panel is gone the forty cells show.
    testsupport::Picture3(*form)->hide();
    const QImage grid = form->centralWidget()->grab().toImage();
    for (int i = 1; i <= 40; ++i) {
        const QRect cell = form->letter(i)->geometry();
        // right() and bottom() name the last pixel inside the rectangle, so this is one pixel in
        // from the lower right corner: (71, 71) for cell 1.
        QCOMPARE(rgb(grid, cell.right() - 1, cell.bottom() - 1), kWhite);
    }
}

// Checks that both pictures are drawn at their own scale from the top left corner of their boxes,
// by comparing pixel (x, y) of the file with the same offset in the box.
void tst_mainwindow::decorationsShowTheirPicturesUncut()
{
    auto form = testsupport::openMainWindow();
    testsupport::Picture3(*form)->hide();
    const QImage shot = form->centralWidget()->grab().toImage();
    // The boxes are the places of Picture1 and Picture2 in pixels: 8715 / 15 = 581 and 240 / 15 =
    // 16 for the strip.
    struct
    {
        const char *file;
        QRect box;
    } decorations[] = {
        {":/side-strip.bmp", QRect(581, 16, 32, 228)},
        {":/banner.bmp", QRect(17, 244, 596, 53)},
    };
    for (const auto &d : decorations) {
        const QImage picture = QImage(QString::fromLatin1(d.file)).convertToFormat(QImage::Format_RGB32);
        // Each picture has to be larger than its box both ways. One scaled to fit would then not
        // match at equal offsets, and pixel(x, y) cannot fall outside the file.
        QVERIFY(picture.width() > d.box.width() && picture.height() > d.box.height());
        int compared = 0;
        for (int y = 0; y < d.box.height(); y += 3) {
            for (int x = 0; x < d.box.width(); x += 3) {
                // childAt() gives the topmost visible child at the point. The third character of
                // the file name, the first after ":/", tells the strip from the banner and so
                // which control must be found there.
                const QPoint p = d.box.topLeft() + QPoint(x, y);
                // Where a button or the name box lies over the banner, skip.
                if (form->centralWidget()->childAt(p)
                    != form->centralWidget()->findChild<QWidget *>(d.file[2] == 's' ? QStringLiteral("Picture1")
                                                                                    : QStringLiteral("Picture2")))
                    continue;
                QCOMPARE(rgb(shot, p.x(), p.y()), picture.pixel(x, y) & 0xffffff);
                ++compared;
            }
        }
        // Guards against a pass in which nearly every point was skipped. With a step of 3 the
        // strip offers 76 x 11 = 836 points, so more than 500 must really have been compared.
        QVERIFY(compared > 500);
    }
}

// The state a new window starts in, which the other tests build on: on-demand mode, Transform
// enabled, the cover panel up, an empty grid and the focus in the name box.
void tst_mainwindow::stateAfterLoad()
{
    auto form = testsupport::openMainWindow();
    QVERIFY(form->state().data_to_be_translated.isEmpty());
    QCOMPARE(form->state().transleted_field_length, qint16(0));
    QCOMPARE(form->state().counter, qint16(0));
    // 0 stands for on-demand mode; shortcutsInNameBox() sees -1 once online mode is chosen.
    QCOMPARE(form->state().onlineflage, qint16(0));
    QVERIFY(testsupport::Command1(*form)->isEnabled());
    QVERIFY(testsupport::Picture3(*form)->isVisible());
    // grid() gives one character a cell, and a dot for each cell that is still blank.
    QCOMPARE(testsupport::grid(*form, 1, 100), QString(100, QLatin1Char('.')));
    QVERIFY(testsupport::Text1(*form)->hasFocus());
    QCOMPARE(testsupport::Text1(*form)->text(), testsupport::kPlaceholder);
    QCOMPARE(testsupport::Text1(*form)->selStart(), 0);
    // The placeholder is 19 characters long, so all of it is selected and the first typed key
    // replaces it.
    QCOMPARE(testsupport::Text1(*form)->selLength(), 19);
    QCOMPARE(testsupport::Text1(*form)->selectedText(), testsupport::Text1(*form)->text());
    QCOMPARE(testsupport::VScroll1(*form)->isVisible(), false);
    QCOMPARE(testsupport::Command1(*form)->font().pointSize(), 18);
    QCOMPARE(testsupport::Command1(*form)->font().family(), QStringLiteral("Script"));
    QCOMPARE(testsupport::Command2(*form)->font(), testsupport::Command1(*form)->font());
}

// Tests the centring calculation by itself, then on the real window, and then that a position
// outside the screen is kept.
void tst_mainwindow::centring()
{
    // A screen of 1024 x 768 pixels and the splash window's 5805 x 2370 twips.
    QCOMPARE(platform::centredEdge(15360.f, 5805.f), 4777.5f);
    // Half of what the window leaves free: (11520 - 2370) / 2 = 4575. The same rule gives a
    // negative edge for a window wider than the screen, (6000 - 9195) / 2 = -1597.5, with no limit
    // at 0.
    QCOMPARE(platform::centredEdge(11520.f, 2370.f), 4575.f);
    // A screen smaller than the window.
    QCOMPARE(platform::centredEdge(6000.f, 9195.f), -1597.5f);

    auto form = testsupport::openMainWindow();
    const QRect screen = form->screen()->geometry();
    // The frame is part of the size being centred, so the outer rectangle is used and not the
    // client area.
    const QRect outer = form->frameGeometry();
    const float left = (float(screen.width() * 15) - float(outer.width() * 15)) / 2.f;
    const float top = (float(screen.height() * 15) - float(outer.height() * 15)) / 2.f;
    // Twips are rounded down to pixels, not towards zero. The two differ for negative values:
    // -1597.5 / 15 = -106.5 becomes -107, the value expected at the end of this test.
    QCOMPARE(outer.x(), int(std::floor(left / 15.f)));
    QCOMPARE(outer.y(), int(std::floor(top / 15.f)));
    // Nothing moves a window back onto the screen.
    platform::setLeftTwips(form.get(), -1597.5f);
    platform::setTopTwips(form.get(), -30.f);
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(-107, -2));
}

// Each list names the controls reached by repeated key presses and goes on until the focus has
// been back in the name box, so the wrap-around is covered too.
void tst_mainwindow::tabChain_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QStringList>("forward");  // from the name box, by Tab
    QTest::addColumn<QStringList>("backward"); // from the name box, by Shift+Tab
    QTest::newRow("on demand") << false << QStringList{"Command1", "Command2", "Text1"}
                               << QStringList{"Command2", "Command1", "Text1"};
    // A disabled Transform is passed over.
    QTest::newRow("online") << true << QStringList{"Command2", "Text1", "Command2"}
                            << QStringList{"Command2", "Text1", "Command2"};
}

// Walks the tab order in both directions, in on-demand and in online mode.
void tst_mainwindow::tabChain()
{
    QFETCH(bool, online);
    QFETCH(QStringList, forward);
    QFETCH(QStringList, backward);
    auto form = testsupport::openMainWindow();
    // Ctrl+P switches to online mode, which disables Transform; the next line makes sure of that
    // before the order is judged.
    if (online)
        QTest::keyClick(testsupport::Text1(*form), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(testsupport::Command1(*form)->isEnabled(), !online);
    for (const auto &[key, expected] : {std::pair{Qt::Key_Tab, forward}, std::pair{Qt::Key_Backtab, backward}}) {
        // Each direction starts again from the name box, wherever the one before it ended.
        testsupport::Text1(*form)->giveFocus();
        QStringList reached;
        for (int i = 0; i < expected.size(); ++i) {
            // The key goes to the widget that has the focus at that moment, as a real key press
            // would.
            QTest::keyClick(QApplication::focusWidget(), key);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, expected);
    }
}

// The rule behind the rows: on gaining the focus the name box keeps its selection start and
// selects from there to the end. With "abcde" and the start at 2, the length is 5 - 2 = 3. A caret
// of -1 leaves the selection as it is.
void tst_mainwindow::selectionOnFocus_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret"); // where the selection start stands before the focus leaves
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedLength");
    QTest::newRow("placeholder selected") << QString() << -1 << 0 << 19;
    QTest::newRow("start at the end") << QStringLiteral("abc") << 3 << 3 << 0;
    QTest::newRow("start at the beginning") << QStringLiteral("abc") << 0 << 0 << 3;
    QTest::newRow("start inside") << QStringLiteral("abcde") << 2 << 2 << 3;
}

// Takes the focus away and brings it back in three ways: by Tab, by Shift+Tab and by code. The
// start survives every round, so all three expect the same numbers.
void tst_mainwindow::selectionOnFocus()
{
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedLength);
    testsupport::MessageRecorder messages;
    auto form = testsupport::openMainWindow();
    if (!typed.isEmpty())
        QTest::keyClicks(testsupport::Text1(*form), typed);
    if (caret >= 0)
        testsupport::Text1(*form)->setCursorPosition(caret);

    // By Tab: away to Transform and Clear, and back.
    QTest::keyClick(testsupport::Text1(*form), Qt::Key_Tab);
    // Transform is enabled in on-demand mode, so it takes three Tabs to come round to the name
    // box.
    QTest::keyClick(testsupport::Command1(*form), Qt::Key_Tab);
    QTest::keyClick(testsupport::Command2(*form), Qt::Key_Tab);
    QVERIFY(testsupport::Text1(*form)->hasFocus());
    QCOMPARE(testsupport::Text1(*form)->selStart(), expectedStart);
    QCOMPARE(testsupport::Text1(*form)->selLength(), expectedLength);

    // By Shift+Tab from Transform.
    testsupport::Command1(*form)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(testsupport::Command1(*form), Qt::Key_Backtab);
    QVERIFY(testsupport::Text1(*form)->hasFocus());
    QCOMPARE(testsupport::Text1(*form)->selStart(), expectedStart);
    QCOMPARE(testsupport::Text1(*form)->selLength(), expectedLength);

    // By code.
    testsupport::Command2(*form)->setFocus(Qt::OtherFocusReason);
    testsupport::Text1(*form)->giveFocus();
    QCOMPARE(testsupport::Text1(*form)->selStart(), expectedStart);
    QCOMPARE(testsupport::Text1(*form)->selLength(), expectedLength);
    // None of the focus changes may bring up a message.
    QVERIFY(messages.messages.isEmpty());
}

// Covers the two ways out of the initial selection: typing over it, and clicking with the mouse,
// which sets the caret instead of selecting.
void tst_mainwindow::typingReplacesPlaceholder()
{
    auto form = testsupport::openMainWindow();
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("r"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("r"));

    // By mouse: the click puts the caret where it lands, nothing selected.
    testsupport::Command2(*form)->setFocus(Qt::OtherFocusReason);
    // The click lands near the right edge, far beyond the single "r", so the caret goes to the end
    // of the text, position 1.
    QTest::mouseClick(testsupport::Text1(*form), Qt::LeftButton, {},
                      QPoint(testsupport::Text1(*form)->width() - 5, testsupport::Text1(*form)->height() / 2));
    QVERIFY(testsupport::Text1(*form)->hasFocus());
    QCOMPARE(testsupport::Text1(*form)->selLength(), 0);
    QCOMPARE(testsupport::Text1(*form)->cursorPosition(), 1);
}

void tst_mainwindow::doubleClickSelectsToTheEnd()
{
    auto form = testsupport::openMainWindow();
    // Double-click on "your": the selection then runs from that word to the end.
    int x = 0;
    // Moves right until the point belongs to caret position 7, which is inside "your" at 5 to 9.
    // Searching for it keeps the test independent of the font's widths.
    while (x < testsupport::Text1(*form)->width() && testsupport::Text1(*form)->cursorPositionAt(QPoint(x, 5)) < 7)
        ++x;
    QTest::mouseDClick(testsupport::Text1(*form), Qt::LeftButton, {},
                       QPoint(x, testsupport::Text1(*form)->height() / 2));
    // Selecting just the word would give four characters; the selection must run on to the end of
    // the placeholder, 5 + 14 = 19.
    QCOMPARE(testsupport::Text1(*form)->selStart(), 5);
    QCOMPARE(testsupport::Text1(*form)->selectedText(), QStringLiteral("your name here"));
}

// The window has no default or cancel button. Return and the Enter key of the number pad are
// different keys in Qt, so both are tried besides Esc.
void tst_mainwindow::enterAndEscPressNoButton()
{
    testsupport::MessageRecorder messages;
    auto form = testsupport::openMainWindow();
    // The spies count clicked() however it comes about, so a key that pressed a button indirectly
    // would be noticed as well.
    QSignalSpy transform(testsupport::Command1(*form), &QPushButton::clicked);
    QSignalSpy clear(testsupport::Command2(*form), &QPushButton::clicked);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(testsupport::Text1(*form), key);
    QCOMPARE(transform.count(), 0);
    QCOMPARE(clear.count(), 0);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(testsupport::Text1(*form)->text(), testsupport::kPlaceholder);
    QVERIFY(testsupport::Picture3(*form)->isVisible());
}

// The menu shortcuts must work while the name box has the focus, and the box must not take them as
// input.
void tst_mainwindow::shortcutsInNameBox()
{
    auto form = testsupport::openMainWindow();
    QVERIFY(testsupport::Text1(*form)->hasFocus());
    QTest::keyClick(testsupport::Text1(*form), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(form->state().onlineflage, qint16(-1));
    QVERIFY(!testsupport::Command1(*form)->isEnabled());
    QTest::keyClick(testsupport::Text1(*form), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(form->state().onlineflage, qint16(0));
    QVERIFY(testsupport::Command1(*form)->isEnabled());
    // Neither shortcut touched the name box.
    QCOMPARE(testsupport::Text1(*form)->text(), testsupport::kPlaceholder);

    // Exit ends the window, and destroyEndedWindows() then deletes it. Ownership is given up
    // first, or the smart pointer would delete the window a second time; the QPointer turns null
    // by itself when the window is gone.
    QPointer<Form2> window = form.release();
    QSignalSpy exit(testsupport::action(*window, "Exit"), &QAction::triggered);
    QTest::keyClick(testsupport::Text1(*window), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(exit.count(), 1);
    platform::destroyEndedWindows();
    QVERIFY(window.isNull());
}

// Six key sequences for each of the two modes. Leaving an open menu takes two Esc, one for the
// menu and one for the menu bar; the bar alone takes one.
void tst_mainwindow::menuBarByKeyboardLeavesNameBox_data()
{
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<bool>("online");     // the mode before the keys
    QTest::addColumn<bool>("endsOnline"); // the mode after them
    const KeyPress alt{Qt::Key_Alt, Qt::NoModifier};
    const KeyPress esc{Qt::Key_Escape, Qt::NoModifier};
    const KeyPress down{Qt::Key_Down, Qt::NoModifier};
    const KeyPress enter{Qt::Key_Return, Qt::NoModifier};
    auto altLetter = [](Qt::Key k) { return KeyPress{k, Qt::AltModifier}; };
    for (bool online : {false, true}) {
        const char *mode = online ? "online" : "on demand";
        QTest::addRow("%s, Alt alone, Esc", mode) << KeyPresses{alt, esc} << online << online;
        QTest::addRow("%s, Alt+F Esc Esc", mode) << KeyPresses{altLetter(Qt::Key_F), esc, esc} << online << online;
        QTest::addRow("%s, Alt+V Esc Esc", mode) << KeyPresses{altLetter(Qt::Key_V), esc, esc} << online << online;
        QTest::addRow("%s, Alt+O Esc Esc", mode) << KeyPresses{altLetter(Qt::Key_O), esc, esc} << online << online;
        // The menu opens on its first item, "Online transformation".
        QTest::addRow("%s, Alt+O Enter", mode) << KeyPresses{altLetter(Qt::Key_O), enter} << online << true;
        QTest::addRow("%s, Alt+O Down Enter", mode) << KeyPresses{altLetter(Qt::Key_O), down, enter} << online << false;
    }
}

// Edits a name, goes through the menu bar by keyboard, and checks that caret, text and grid are as
// before and that the mode is the one chosen.
void tst_mainwindow::menuBarByKeyboardLeavesNameBox()
{
    QFETCH(KeyPresses, keys);
    QFETCH(bool, online);
    QFETCH(bool, endsOnline);
    testsupport::MessageRecorder messages;
    auto form = testsupport::openMainWindow();
    // Online mode is switched on before typing, so the letters are transcribed as they are entered
    // and the grid is already filled when it is recorded.
    if (online)
        QTest::keyClick(testsupport::Text1(*form), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("abcdef"));
    // Four steps left from the end of the six letters put the caret at 2, after "ab".
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(testsupport::Text1(*form), Qt::Key_Left);
    const QString gridBefore = testsupport::grid(*form, 1, 8);

    // The keys go wherever the focus is: the name box, the menu bar, a menu.
    for (const KeyPress &k : keys) {
        // QTest sends a key to the widget it is given, whatever has the focus. An open menu
        // receives keys ahead of the focus widget, so it is asked for first, and again for each
        // key because the keys open and close menus.
        QWidget *target =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, k.key, k.modifiers);
    }
    // Closing a menu and returning the focus may need the event loop, so these two checks keep
    // trying for a while instead of looking once.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(testsupport::Text1(*form)->hasFocus());
    // The caret stayed after "ab", nothing selected; the mode is as chosen,
    // and choosing it transcribed nothing.
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("abcdef"));
    QCOMPARE(testsupport::Text1(*form)->selLength(), 0);
    QCOMPARE(testsupport::Command1(*form)->isEnabled(), !endsOnline);
    QCOMPARE(testsupport::grid(*form, 1, 8), gridBefore);

    // A typed letter shows where the caret really is: it has to land between "ab" and "cdef".
    QTest::keyClick(testsupport::Text1(*form), Qt::Key_X);
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("abxcdef"));
    QVERIFY(messages.messages.isEmpty());
    // In online mode the next edit transcribes the whole name, not just the new letter, even when
    // the mode was chosen only after typing. Seven letters fill seven cells and the eighth reads
    // as an underscore. On demand, the grid stays untouched.
    if (endsOnline)
        QCOMPARE(testsupport::grid(*form, 1, 8), QStringLiteral("abxcdef_"));
    else
        QCOMPARE(testsupport::grid(*form, 1, 8), gridBefore);
}

// Checks the menu bar's captions, then each command's menu, caption and shortcut.
void tst_mainwindow::menus()
{
    auto form = testsupport::openMainWindow();
    const QList<QAction *> bar = form->menuBar()->actions();
    QStringList captions;
    for (QAction *a : bar)
        captions << a->text();
    QCOMPARE(captions, (QStringList{"&File", "&View", "&Options", "&About"}));
    // About is a command on the bar itself and opens no menu. The comparison of captions above has
    // already ended the test if there are not four entries, so index 3 exists.
    QVERIFY(bar[3]->menu() == nullptr);
    QCOMPARE(bar[3], testsupport::action(*form, "About"));

    // An empty QKeySequence means that the command must have no shortcut.
    struct
    {
        QAction *action;
        QMenu *menu;
        const char *caption;
        QKeySequence key;
    } items[] = {
        {testsupport::action(*form, "Exit"), testsupport::menu(*form, "File"), "Exit",
         QKeySequence(QStringLiteral("Shift+F4"))},
        {testsupport::action(*form, "H_Numbers"), testsupport::menu(*form, "View"), "&Sildrevantic Numbers",
         QKeySequence()},
        {testsupport::action(*form, "online"), testsupport::menu(*form, "Options"), "Online transformation",
         QKeySequence(QStringLiteral("Ctrl+P"))},
        {testsupport::action(*form, "B_pressed"), testsupport::menu(*form, "Options"), "On demand transformation",
         QKeySequence(QStringLiteral("Ctrl+B"))},
    };
    for (const auto &item : items) {
        QVERIFY(item.menu->actions().contains(item.action));
        QCOMPARE(item.action->text(), QString::fromLatin1(item.caption));
        QCOMPARE(item.action->shortcut(), item.key);
        QVERIFY(item.action->isEnabled());
        // The two mode commands carry no tick either; the mode shows in whether Transform is
        // enabled.
        QVERIFY(!item.action->isCheckable());
    }
    // The order matters to menuBarByKeyboardLeavesNameBox(), where Enter takes the first item and
    // Down then Enter the second.
    QCOMPARE(testsupport::menu(*form, "Options")->actions(),
             (QList<QAction *>{testsupport::action(*form, "online"), testsupport::action(*form, "B_pressed")}));
}

void tst_mainwindow::exitAndCloseBoxEndTheProgram_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Exit") << false;
    QTest::newRow("close box") << true;
}

// Ends the window from inside a running event loop and expects that loop to return 0 by itself.
void tst_mainwindow::exitAndCloseBoxEndTheProgram()
{
    QFETCH(bool, byCloseBox);
    // The window is deleted by destroyEndedWindows() at the end, so the smart pointer must let go
    // of it here.
    QPointer<Form2> window = testsupport::openMainWindow().release();
    // The program's own event loop ends too.
    QTimer::singleShot(0, window, [&] {
        if (byCloseBox)
            window->close();
        else
            testsupport::action(*window, "Exit")->trigger();
    });
    // If the loop is not ended by the window, this ends it after five seconds with 99, so the test
    // fails on the comparison instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    platform::destroyEndedWindows();
    QVERIFY(window.isNull());
}

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
