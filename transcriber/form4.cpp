#include "transcriber/form4.h"

#include "platform/sharedicon.h"
#include "platform/twips.h"
#include "ui_form4.h"

namespace {

// Where the box first stands, as its layout keeps it (twips). The .ui file
// gives the size alone: uic sets no position for a form.
constexpr int kLeft = 2985;
constexpr int kTop = 1530;

QFont labelFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void setWhite(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    widget->setPalette(pal);
}

// The caption of Label1 is one text: the runs of blanks between its four
// texts are what make the word wrap put each on a line of its own.
QString caption()
{
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    return blanks(9) + QStringLiteral("Vardek Tra Version 1.0") + blanks(33)
        + QStringLiteral("Vardek Studio Name Transcriptions") + blanks(30) + QStringLiteral("www.vardek.example.org")
        + blanks(75) + QStringLiteral("(c) Vardek Studio, info@vardek.example.org");
}

} // namespace

Form4::Form4(QWidget *owner)
    : QWidget(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    Ui::Form4 ui;
    ui.setupUi(this);
    // Fixed dialog border: the client area keeps the size of the layout.
    setFixedSize(size());
    setWindowIcon(platform::sharedIcon(QStringLiteral(":/icons/speech-bubble.ico")));
    move(platform::twipsToPixels(kLeft), platform::twipsToPixels(kTop));
    setAttribute(Qt::WA_DeleteOnClose);
    setWhite(this);

    setWhite(ui.Label1);
    ui.Label1->setFont(labelFont());
    ui.Label1->setText(caption());
    // The rule stands after the label in the layout, so it lies in front of
    // it; its right end lies beyond the client area and is cut off.
}
