#pragma once

// Form2's layout as data: every place in twips, relative to the client
// area's top-left corner; stacking and tab order as lists of control names.

#include <QColor>
#include <QString>
#include <QVector>

#include <array>

namespace form2layout {

struct Place
{
    int left;
    int top;
    int width;
    int height;
};

struct Control
{
    const char *name;
    Place place;
    bool visible;
};

constexpr int kClientWidth = 9195;
constexpr int kClientHeight = 4470;
constexpr int kCellCount = 100;
constexpr int kVisibleCells = 40;

inline const char *const kCaption = "Vardek Sildrevantic Transformer";
inline const char *const kPlaceholder = "Type your name here";

const QColor kBackColor(224, 224, 224);
const QColor kCoverColor(255, 255, 192);
const QColor kBarRed(128, 0, 0);
const QColor kBarGreen(0, 192, 0);

// Cell `index`, 1 to 100.
Place cellPlace(int index);

// The controls other than the cells, the sign boxes and the shapes; Form2
// makes each of them by its own code.
inline constexpr Control kPicture3{"Picture3", {240, 240, 8460, 3450}, true};
inline constexpr Control kCommand2{"Command2", {285, 3795, 1320, 435}, true};
inline constexpr Control kCommand1{"Command1", {2385, 3825, 1515, 435}, true};
inline constexpr Control kText1{"Text1", {3930, 3825, 4800, 435}, true};
inline constexpr Control kVScroll1{"VScroll1", {8895, 225, 285, 3450}, false};
inline constexpr Control kPicture1{"Picture1", {8715, 240, 480, 3420}, true};
inline constexpr Control kPicture2{"Picture2", {255, 3660, 8940, 795}, true};

// The same, from the top of the stack down.
const QVector<Control> &controls();

// The name of cell `index`: "letter(1)" to "letter(100)".
QString cellName(int index);

// The 27 sign boxes, "a" to "z" and then "space".
const QVector<Control> &signBoxes();

struct ShapePlace
{
    const char *name;
    Place place;
    bool rounded;
    QColor fill;
    bool ownBorder; // outlined in its fill colour; otherwise in window text
};
constexpr int kShapeCount = 6;
// Shape1 to Shape6.
const std::array<ShapePlace, kShapeCount> &shapes();

// Control names from the top of the stack down. Cells are "letter(i)".
const QVector<QString> &stackingOrder();

// Control names by tab index, 0 to 133.
const QVector<QString> &tabOrder();

} // namespace form2layout
