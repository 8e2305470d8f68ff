#include "transcriber/form2.h"

#include "platform/picturebox.h"
#include "platform/program.h"
#include "platform/sharedicon.h"
#include "platform/shape.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "transcriber/alphabet.h"
#include "transcriber/form2layout.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

using form2layout::Place;
using platform::PictureBox;

namespace {

QRect pixels(const Place &p)
{
    return platform::twipsRect(p.left, p.top, p.width, p.height);
}

QPixmap loadPicture(const QString &path)
{
    // fromImage makes a pixmap of its own each time; the cells start with
    // their own copies of the blank picture.
    return QPixmap::fromImage(QImage(path));
}

QFont buttonFont()
{
    QFont font(QStringLiteral("Script"), 18);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::Cursive);
    // "Transform" and "Clear" need no glyph of another font: matching the
    // fallbacks would only cost the start time.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

Form2::Form2(QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromLatin1(form2layout::kCaption));
    setWindowIcon(platform::sharedIcon(QStringLiteral(":/icons/firecracker.ico")));
    createControls();
    createMenus();
    connectHandlers();
    // Fixed single border: the window keeps the size of its layout.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form2::~Form2() = default;

void Form2::createControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(platform::twipsToPixels(form2layout::kClientWidth),
                           platform::twipsToPixels(form2layout::kClientHeight));
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, form2layout::kBackColor);
    m_client->setPalette(pal);
    setCentralWidget(m_client);

    QHash<QString, QWidget *> byName;
    auto place = [&](QWidget *w, const QString &name, const Place &p, bool visible) {
        w->setObjectName(name);
        w->setGeometry(pixels(p));
        // A child shows with its window unless it is hidden.
        if (!visible)
            w->hide();
        byName.insert(name, w);
    };
    auto placeControl = [&](QWidget *w, const form2layout::Control &c) {
        place(w, QString::fromLatin1(c.name), c.place, c.visible);
    };

    Picture3 = new PictureBox(m_client);
    Picture3->setBackColor(form2layout::kCoverColor);
    Picture3->setBorder(PictureBox::Border::Single);
    placeControl(Picture3, form2layout::kPicture3);

    Command2 = makeButton(QStringLiteral("Clear"));
    placeControl(Command2, form2layout::kCommand2);
    Command1 = makeButton(QStringLiteral("Transform"));
    placeControl(Command1, form2layout::kCommand1);

    Text1 = new platform::TextBox(m_client);
    Text1->setText(QString::fromLatin1(form2layout::kPlaceholder));
    placeControl(Text1, form2layout::kText1);

    VScroll1 = new QScrollBar(Qt::Vertical, m_client);
    placeControl(VScroll1, form2layout::kVScroll1);

    Picture1 = new PictureBox(m_client);
    Picture1->setPicture(QPixmap(QStringLiteral(":/side-strip.bmp")));
    placeControl(Picture1, form2layout::kPicture1);

    Picture2 = new PictureBox(m_client);
    Picture2->setPicture(QPixmap(QStringLiteral(":/banner.bmp")));
    placeControl(Picture2, form2layout::kPicture2);

    // The cells show the system's window colour around their pictures, and
    // each starts with a blank picture of its own: its own picture over the
    // same read-only pixels, decoded once for the run, since 100 copies of
    // the bytes would show nothing more.
    const QColor cellColor = m_client->palette().color(QPalette::Base);
    static const QImage blank =
        QImage(QStringLiteral(":/signs/space.bmp")).convertToFormat(QPixmap(1, 1).toImage().format());
    m_cells.resize(form2layout::kCellCount + 1);
    for (int i = 1; i <= form2layout::kCellCount; ++i) {
        auto *cell = new PictureBox(m_client);
        cell->setBackColor(cellColor);
        cell->setPicture(QPixmap::fromImage(
            QImage(blank.constBits(), blank.width(), blank.height(), blank.bytesPerLine(), blank.format())));
        place(cell, form2layout::cellName(i), form2layout::cellPlace(i), i <= form2layout::kVisibleCells);
        m_cells[i] = cell;
    }

    QHash<QString, PictureBox *> signs;
    for (const auto &s : form2layout::signBoxes()) {
        auto *box = new PictureBox(m_client);
        box->setPicture(loadPicture(QStringLiteral(":/signs/%1.bmp").arg(QLatin1String(s.name))));
        placeControl(box, s);
        signs.insert(box->objectName(), box);
    }
    for (const QString &key : alphabet::letterKeys()) {
        m_signBoxes.append(signs.value(key));
        m_signPictures.append(m_signBoxes.back()->picture());
    }
    m_shownSign.fill(kOwnPicture);
    m_nextSign.fill(kOwnPicture);

    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        const form2layout::ShapePlace &s = form2layout::shapes()[i];
        auto *shape = new platform::Shape(m_client);
        shape->setKind(s.rounded ? platform::Shape::Kind::RoundedRectangle : platform::Shape::Kind::Rectangle);
        shape->setFillColor(s.fill);
        if (s.ownBorder)
            shape->setBorderColor(s.fill);
        place(shape, QString::fromLatin1(s.name), s.place, true);
        Shapes[i] = shape;
    }

    // The orders below name the controls; a name that the layout does not
    // make is a mistake in the layout, and the window cannot be built.
    auto named = [&](const QString &name) {
        QWidget *w = byName.value(name);
        if (!w)
            qFatal("Form2's layout names no control %s", qPrintable(name));
        return w;
    };

    // Siblings paint in creation order, the last on top: raise from the
    // bottom of the list up.
    const QVector<QString> &stack = form2layout::stackingOrder();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        named(*it)->raise();

    // Tab follows the tab indexes among the controls that take the focus;
    // Qt leaves a chain alone where either end takes none.
    QWidget *previous = nullptr;
    for (const QString &name : form2layout::tabOrder()) {
        QWidget *w = named(name);
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QPushButton *Form2::makeButton(const QString &caption)
{
    auto *button = new QPushButton(caption, m_client);
    button->setFont(buttonFont());
    // Neither button is pressed by Enter or Esc in the name box.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void Form2::createMenus()
{
    auto action = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        return a;
    };
    File = menuBar()->addMenu(QStringLiteral("&File"));
    File->setObjectName(QStringLiteral("File"));
    Exit = action(File, "Exit", QStringLiteral("Exit"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    View = menuBar()->addMenu(QStringLiteral("&View"));
    View->setObjectName(QStringLiteral("View"));
    H_Numbers = action(View, "H_Numbers", QStringLiteral("&Sildrevantic Numbers"), QKeySequence());
    Options = menuBar()->addMenu(QStringLiteral("&Options"));
    Options->setObjectName(QStringLiteral("Options"));
    online = action(Options, "online", QStringLiteral("Online transformation"), QKeySequence(Qt::CTRL | Qt::Key_P));
    B_pressed =
        action(Options, "B_pressed", QStringLiteral("On demand transformation"), QKeySequence(Qt::CTRL | Qt::Key_B));
    About = menuBar()->addAction(QStringLiteral("&About"));
    About->setObjectName(QStringLiteral("About"));
}

void Form2::connectHandlers()
{
    // Connected after createControls has set the placeholder, so that first text does not reach
    // Text1_Change.
    connect(Text1, &platform::TextBox::Change, this, &Form2::Text1_Change);
    connect(Text1, &platform::TextBox::GotFocus, this, &Form2::Text1_GotFocus);
    connect(Text1, &platform::TextBox::DblClick, this, &Form2::Text1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(online, &QAction::triggered, this, &Form2::online_Click);
    connect(B_pressed, &QAction::triggered, this, &Form2::B_pressed_Click);
    connect(H_Numbers, &QAction::triggered, this, &Form2::H_Numbers_Click);
    connect(About, &QAction::triggered, this, &Form2::About_Click);
    connect(Exit, &QAction::triggered, this, &Form2::Exit_Click);
}

const PictureBox *Form2::letter(int index) const
{
    if (index < 1 || index > form2layout::kCellCount)
        return nullptr;
    return m_cells[index];
}

const PictureBox *Form2::signBox(const QString &key) const
{
    const int i = alphabet::keyIndex(key);
    return i < 0 ? nullptr : m_signBoxes[i];
}

Form2::State Form2::state() const
{
    return {data_to_be_translated, transleted_field_length, counter, onlineflage};
}

void Form2::focusNameBox()
{
    Text1->giveFocus();
}

void Form2::setVisible(bool visible)
{
    // Showing the window the first time loads it.
    if (visible && !m_loaded) {
        // Set before the call, so a show made during loading would not load again. Hiding and
        // showing later does not reload either.
        m_loaded = true;
        Form_Load();
    }
    QMainWindow::setVisible(visible);
}

void Form2::Form_Load()
{
    // The outer size, frame included, must be known before the window is
    // centred: lay it out and make its platform window.
    ensurePolished();
    // The order matters: the layout settles its size, the window takes it, create makes the native
    // window without showing it, and centring comes last.
    layout()->activate();
    adjustSize();
    create();
    platform::centreAtLoad(this);
    Text1->setSelLength(int(Text1->text().size()));
}

void Form2::Text1_GotFocus()
{
    Text1->setSelLength(int(Text1->text().size()));
}

void Form2::Text1_DblClick()
{
    Text1->setSelLength(int(Text1->text().size()));
}

// Runs on a close request, such as the title bar's button or a call to close; merely hiding the
// window does not come here.
void Form2::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, so it never keeps running
    // with no window shown.
    event->accept();
    platform::endProgram();
}
