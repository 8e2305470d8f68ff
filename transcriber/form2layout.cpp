/*
 * Computes where each grid cell stands and supplies the fixed tables for the window's other
 * controls, sign boxes and bars. Two further lists give the stacking and tab order by control
 * name, so a name has to be spelled alike in the place tables and in both orders. Each list is
 * built on the first call of its function and returned by reference from then on.
 */
#include "transcriber/form2layout.h"

#include <QString>

namespace form2layout {

namespace {

// The grid: four rows of ten, left to right, top row first. The places are
// not a regular pitch.
constexpr int kRowTop[4] = {240, 1095, 1950, 2805};
// Some neighbours overlap by 15 twips: in row 1, cell 2 spans 1080 to 1935 while cell 3 starts at
// 1920. The stacking order decides which of the two shows its edge.
constexpr int kRowLefts[4][10] = {
    {240, 1080, 1920, 2775, 3615, 4455, 5295, 6150, 7005, 7860},
    {255, 1080, 1920, 2775, 3600, 4455, 5310, 6165, 7005, 7860},
    {240, 1065, 1905, 2745, 3600, 4440, 5295, 6150, 7005, 7860},
    {240, 1065, 1920, 2760, 3600, 4455, 5310, 6150, 7005, 7860},
};

} // namespace

QString cellName(int index)
{
    return QStringLiteral("letter(%1)").arg(index);
}

// Needs an index of at least 1, since 0 would give column -1. Cell 23 gives row 2, column 2, so
// left 1920 and top 1950.
Place cellPlace(int index)
{
    if (index <= kVisibleCells) {
        const int row = (index - 1) / 10;
        const int column = (index - 1) % 10;
        Place p{kRowLefts[row][column], kRowTop[row], 855, 855};
        // The last column's first three cells start 15 twips higher than their rows. Cell 30 is
        // also 15 taller, so it still ends at 2805, where cell 40 begins.
        if (index == 10)
            p.top = 225;
        if (index == 20)
            p.top = 1080;
        if (index == 30) {
            p.top = 1935;
            p.height = 870;
        }
        return p;
    }
    // The hidden cells: six more rows of ten over row 1, each close to the
    // cell of its column. Cell 50 is as wide as the visible cells; the last
    // of each later row is narrower.
    const int k = (index - 41) / 10;
    const int j = (index - 41) % 10 + 1;
    // The column number j is 1 to 10, so this call takes the visible branch and the recursion ends
    // there.
    const Place above = cellPlace(j);
    const int width = j == 10 && index >= 60 ? 840 : 855;
    // The top is given outright because cell 10 starts at 225, not 240. Cell 73 has k 3 and j 3,
    // so it lands exactly on cell 3's left, 1920; cell 60 has k 1 and stands at 7875.
    return Place{above.left + 15 * (k % 3), 240, width, 855};
}

const QVector<Control> &controls()
{
    // Keeps the same relative order as stackingOrder(), so a change to one belongs in the other.
    static const QVector<Control> list = {kPicture3, kCommand2, kCommand1, kText1, kVScroll1, kPicture1, kPicture2};
    return list;
}

// One control a line, as the layout lists them.
// clang-format off
const QVector<Control> &signBoxes()
{
    // The blank comes last here, but the key and picture passes count it as sign 0 and "a" as 1,
    // so match the boxes by name, not by position. All of them lie within the area of cells 15,
    // 16, 25 and 26, which cover them in the stack.
    static const QVector<Control> list = {
        {"a", {4275, 1695, 855, 855}, true},
        {"b", {4350, 1680, 855, 855}, true},
        {"c", {4305, 1665, 855, 855}, true},
        {"d", {4320, 1680, 855, 855}, true},
        {"e", {4320, 1680, 855, 855}, true},
        {"f", {4320, 1680, 855, 855}, true},
        {"g", {4320, 1680, 855, 855}, true},
        {"h", {4320, 1665, 855, 855}, true},
        {"i", {4320, 1680, 855, 855}, true},
        {"j", {4335, 1680, 855, 855}, true},
        {"k", {4320, 1665, 855, 855}, true},
        {"l", {4320, 1680, 855, 855}, true},
        {"m", {4305, 1665, 855, 855}, true},
        {"n", {4305, 1680, 855, 855}, true},
        {"o", {4305, 1710, 855, 855}, true},
        {"p", {4305, 1710, 855, 855}, true},
        {"q", {4290, 1680, 855, 855}, true},
        {"r", {4305, 1695, 855, 855}, true},
        {"s", {4305, 1695, 855, 855}, true},
        {"t", {4305, 1695, 855, 855}, true},
        {"u", {4305, 1695, 855, 855}, true},
        {"v", {4305, 1710, 855, 855}, true},
        {"w", {4290, 1695, 855, 855}, true},
        {"x", {4305, 1680, 855, 855}, true},
        {"y", {4305, 1695, 855, 855}, true},
        {"z", {4305, 1695, 855, 855}, true},
        {"space", {4290, 1695, 855, 855}, false},
    };
    return list;
}

const std::array<ShapePlace, kShapeCount> &shapes()
{
    // Shape5 starts above the client area. It crosses Shape1, Shape3 and Shape4 and lies over
    // them, as the stack puts higher numbers on top.
    static const std::array<ShapePlace, kShapeCount> list = {{
        {"Shape1", {195, 0, 8985, 45}, false, kBarRed, true},
        {"Shape2", {225, 60, 8955, 45}, false, kBarRed, true},
        {"Shape3", {210, 120, 8970, 45}, false, kBarRed, true},
        {"Shape4", {210, 180, 8970, 45}, false, kBarRed, true},
        {"Shape5", {180, -30, 45, 4485}, true, kBarGreen, false},
        {"Shape6", {0, 0, 45, 4485}, true, kBarGreen, false},
    }};
    return list;
}

// clang-format on

const QVector<QString> &stackingOrder()
{
    static const QVector<QString> list = [] {
        QVector<QString> s;
        s << QStringLiteral("Picture3") << QStringLiteral("Command2");
        for (int group : {90, 80, 70, 60})
            for (int i = group + 1; i <= group + 10; ++i)
                s << cellName(i);
        // Cells 60 and 50 are left out here and follow further down with cell 10, below the sign
        // boxes.
        for (int group : {50, 40})
            for (int i = group + 1; i <= group + 9; ++i)
                s << cellName(i);
        for (int i = 40; i >= 31; --i)
            s << cellName(i);
        s << QStringLiteral("Command1") << QStringLiteral("Text1");
        s << cellName(30) << cellName(20);
        for (int i = 29; i >= 21; --i)
            s << cellName(i);
        for (int i = 19; i >= 11; --i)
            s << cellName(i);
        for (int i = 9; i >= 1; --i)
            s << cellName(i);
        s << QStringLiteral("space");
        for (char c = 'z'; c >= 'a'; --c)
            s << QString(QChar(c));
        s << QStringLiteral("VScroll1") << QStringLiteral("Picture1");
        s << cellName(60) << cellName(50) << cellName(10);
        s << QStringLiteral("Picture2");
        for (int i = 6; i >= 1; --i)
            s << QStringLiteral("Shape%1").arg(i);
        return s;
    }();
    return list;
}

const QVector<QString> &tabOrder()
{
    // The position in the list is the tab index: "a" is 0, Text1 is 1, Command1 is 58 and Picture3
    // is 133. A name inserted midway shifts all later ones. The shapes have no entry.
    static const QVector<QString> list = [] {
        QVector<QString> t;
        t << QStringLiteral("a") << QStringLiteral("Text1");
        for (char c = 'b'; c <= 'z'; ++c)
            t << QString(QChar(c));
        t << QStringLiteral("space");
        for (int first : {1, 11, 21})
            for (int i = first; i <= first + 8; ++i)
                t << cellName(i);
        t << cellName(10) << cellName(20) << cellName(30);
        t << QStringLiteral("Command1");
        for (int i = 31; i <= 40; ++i)
            t << cellName(i);
        t << QStringLiteral("VScroll1") << QStringLiteral("Picture1");
        t << cellName(50);
        for (int i = 49; i >= 41; --i)
            t << cellName(i);
        t << cellName(60);
        for (int i = 59; i >= 51; --i)
            t << cellName(i);
        for (int group : {70, 80, 90, 100})
            for (int i = group; i >= group - 9; --i)
                t << cellName(i);
        t << QStringLiteral("Command2") << QStringLiteral("Picture2") << QStringLiteral("Picture3");
        return t;
    }();
    return list;
}

} // namespace form2layout
