#include "transcriber/form2.h"

#include "platform/picturebox.h"
#include "platform/program.h"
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
    return font;
}

} // namespace

Form2::Form2(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromLatin1(form2layout::kCaption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/firecracker.ico")));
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
    auto place = [&](QWidget *w, const char *name, const Place &p, bool visible) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(pixels(p));
        w->setVisible(visible);
        byName.insert(w->objectName(), w);
    };

    for (const auto &c : form2layout::controls()) {
        const QString name = QString::fromLatin1(c.name);
        QWidget *w = nullptr;
        if (name == QLatin1String("Text1")) {
            Text1 = new platform::TextBox(m_client);
            Text1->setText(QString::fromLatin1(form2layout::kPlaceholder));
            w = Text1;
        } else if (name.startsWith(QLatin1String("Command"))) {
            auto *button = new QPushButton(m_client);
            button->setText(name == QLatin1String("Command1") ? QStringLiteral("Transform")
                                                              : QStringLiteral("Clear"));
            button->setFont(buttonFont());
            button->setAutoDefault(false);
            button->setDefault(false);
            (name == QLatin1String("Command1") ? Command1 : Command2) = button;
            w = button;
        } else if (name == QLatin1String("VScroll1")) {
            VScroll1 = new QScrollBar(Qt::Vertical, m_client);
            w = VScroll1;
        } else {
            auto *box = new PictureBox(m_client);
            if (name == QLatin1String("Picture3")) {
                box->setBackColor(form2layout::kCoverColor);
                box->setBorder(PictureBox::Border::Single);
                Picture3 = box;
            } else if (name == QLatin1String("Picture1")) {
                box->setPicture(QPixmap(QStringLiteral(":/side-strip.bmp")));
                Picture1 = box;
            } else {
                box->setPicture(QPixmap(QStringLiteral(":/banner.bmp")));
                Picture2 = box;
            }
            w = box;
        }
        place(w, c.name, c.place, c.visible);
    }

    // The cells show the system's window colour around their pictures.
    const QColor cellColor = m_client->palette().color(QPalette::Base);
    const QImage blank(QStringLiteral(":/signs/space.bmp"));
    m_cells.resize(form2layout::kCellCount + 1);
    for (int i = 1; i <= form2layout::kCellCount; ++i) {
        auto *cell = new PictureBox(m_client);
        cell->setBackColor(cellColor);
        cell->setPicture(QPixmap::fromImage(blank));
        const QByteArray name = QStringLiteral("letter(%1)").arg(i).toLatin1();
        place(cell, name.constData(), form2layout::cellPlace(i), i <= form2layout::kVisibleCells);
        m_cells[i] = cell;
    }

    QHash<QString, PictureBox *> signs;
    for (const auto &s : form2layout::signBoxes()) {
        auto *box = new PictureBox(m_client);
        box->setPicture(loadPicture(QStringLiteral(":/signs/%1.bmp").arg(QLatin1String(s.name))));
        place(box, s.name, s.place, s.visible);
        signs.insert(box->objectName(), box);
    }
    for (const QString &key : alphabet::letterKeys()) {
        m_signBoxes.append(signs.value(key));
        m_signPictures.append(m_signBoxes.back()->picture());
    }
    m_nextSign.fill(kNoChange);

    int n = 0;
    for (const auto &s : form2layout::shapes()) {
        auto *shape = new platform::Shape(m_client);
        shape->setKind(s.rounded ? platform::Shape::Kind::RoundedRectangle
                                 : platform::Shape::Kind::Rectangle);
        shape->setFillColor(s.fill);
        if (s.ownBorder)
            shape->setBorderColor(s.fill);
        place(shape, s.name, s.place, true);
        Shapes[n++] = shape;
    }

    // Siblings paint in creation order, the last on top: raise from the
    // bottom of the list up.
    const QVector<QString> &stack = form2layout::stackingOrder();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        byName.value(*it)->raise();

    // Tab follows the tab indexes among the controls that take the focus;
    // Qt leaves a chain alone where either end takes none.
    QWidget *previous = nullptr;
    for (const QString &name : form2layout::tabOrder()) {
        QWidget *w = byName.value(name);
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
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
    B_pressed = action(Options, "B_pressed", QStringLiteral("On demand transformation"),
                       QKeySequence(Qt::CTRL | Qt::Key_B));
    About = menuBar()->addAction(QStringLiteral("&About"));
    About->setObjectName(QStringLiteral("About"));
}

void Form2::connectHandlers()
{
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

PictureBox *Form2::letter(int index) const
{
    if (index < 1 || index > form2layout::kCellCount)
        return nullptr;
    return m_cells[index];
}

PictureBox *Form2::signBox(const QString &key) const
{
    const int i = int(alphabet::letterKeys().indexOf(key));
    return i < 0 ? nullptr : m_signBoxes[i];
}

void Form2::setVisible(bool visible)
{
    // Showing the window the first time loads it.
    if (visible && !m_loaded) {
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

void Form2::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, so it never keeps running
    // with no window shown.
    event->accept();
    platform::endProgram();
}
