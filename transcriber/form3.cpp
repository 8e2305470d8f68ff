#include "transcriber/form3.h"

#include "platform/sharedicon.h"
#include "platform/twips.h"
#include "ui_form3.h"

#include <QPainter>

namespace {

// Where the window first stands, as its layout keeps it (twips). The .ui
// file gives the size alone: uic sets no position for a form.
constexpr int kLeft = 1065;
constexpr int kTop = 1020;

} // namespace

Form3::Form3(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_picture(QStringLiteral(":/numerals.bmp"))
{
    Ui::Form3 ui;
    ui.setupUi(this);
    // Fixed single border: the client area keeps the size of the layout.
    setFixedSize(size());
    setWindowIcon(platform::sharedIcon(QStringLiteral(":/icons/blowtorch.ico")));
    move(platform::twipsToPixels(kLeft), platform::twipsToPixels(kTop));
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form3::paintEvent(QPaintEvent *)
{
    // The chart is a little larger than the client area; its last columns
    // and row are cut off.
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}
