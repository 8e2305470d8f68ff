#pragma once

// Form2's layout as data: every place in twips, relative to the client
// area's top-left corner; stacking and tab order as lists of control names.

#include <QColor>
#include <QVector>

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

// The controls other than the cells, the sign boxes and the shapes.
const QVector<Control> &controls();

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
const QVector<ShapePlace> &shapes();

// Control names from the top of the stack down. Cells are "letter(i)".
const QVector<QString> &stackingOrder();

// Control names by tab index, 0 to 133.
const QVector<QString> &tabOrder();

} // namespace form2layout
