#pragma once

// Form2, the main window. How the pieces fit:
//  - form2layout.cpp holds the window's layout as data (twips, stacking
//    and tab order); the constructor builds the controls from it.
//  - form2.cpp: the window, its Load handling and the name box's focus
//    handlers.
//  - form2_transcription.cpp: blanking the cells, the key and picture
//    passes, Transform, the name box's Change handler (length warning,
//    character check, online run), the modes and Clear.
//  - form2_menus.cpp: the numerals chart, the About box and Exit.
// The handlers share the four window-level variables below, named as the
// rest of the program knows them. Like any Qt window, the controls are
// found by their object names ("Text1", "Command1", "letter(1)", …).

#include "transcriber/form2layout.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QVarLengthArray>
#include <QVector>

#include <array>

class QAction;
class QMenu;
class QPushButton;
class QScrollBar;

namespace platform {
class PictureBox;
class Shape;
class TextBox;
} // namespace platform

class Form3;
class Form4;

class Form2 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    // The letter key of one lower-cased valid character.
    QString translate_letter_to_sildrev(const QString &letter);

    // Cell `index`, 1 to 100 (null outside).
    const platform::PictureBox *letter(int index) const;
    // The sign box named by `key` ("a" to "z", "space"), or null.
    const platform::PictureBox *signBox(const QString &key) const;

    // The window state as it stands, to read.
    struct State
    {
        QString data_to_be_translated;
        qint16 transleted_field_length;
        qint16 counter;
        qint16 onlineflage;
    };
    State state() const;

    // Gives the name box the keyboard focus; its GotFocus handling runs.
    void focusNameBox();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    QPushButton *makeButton(const QString &caption);
    void createMenus();
    void connectHandlers();

    void Form_Load();
    void Text1_Change();
    void Text1_GotFocus();
    void Text1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void online_Click();
    void B_pressed_Click();
    void H_Numbers_Click();
    void About_Click();
    void Exit_Click();

    void blankAllCells();
    // The key lists' sizes are the two handlers' own, and both reach past
    // the last cell, so every shown position has its key; element 0 is
    // unused. A key list lives on the stack for the one run of its handler.
    static constexpr int kTransformKeys = 121;
    static constexpr int kOnlineKeys = 201;
    using KeyList = QVarLengthArray<QString, kOnlineKeys>;
    void keyPass(KeyList &keys);
    void picturePass(const KeyList &keys);
    char32_t characterAtCounter() const;
    qint16 lastPosition() const;
    void onlineRun();
    void showCells();
    void tell(const QString &message);

    // The window state, shared by the handlers.
    QString data_to_be_translated;      // the name being shown
    qint16 transleted_field_length = 0; // its length
    qint16 counter = 0;                 // the loop counter of every cell loop
    qint16 onlineflage = 0;             // -1 online mode, 0 on-demand mode

    // The controls, named as in the layout.
    platform::PictureBox *Picture1 = nullptr;                         // the side strip
    platform::PictureBox *Picture2 = nullptr;                         // the banner
    platform::PictureBox *Picture3 = nullptr;                         // the cover panel over the grid
    platform::TextBox *Text1 = nullptr;                               // the name box
    QPushButton *Command1 = nullptr;                                  // "Transform"
    QPushButton *Command2 = nullptr;                                  // "Clear"
    QScrollBar *VScroll1 = nullptr;                                   // never shown
    std::array<platform::Shape *, form2layout::kShapeCount> Shapes{}; // Shape1 to Shape6, the bars

    QMenu *File = nullptr;
    QMenu *View = nullptr;
    QMenu *Options = nullptr;
    QAction *Exit = nullptr;      // ends the program
    QAction *H_Numbers = nullptr; // opens the numerals chart window
    QAction *online = nullptr;    // online mode
    QAction *B_pressed = nullptr; // on-demand mode
    QAction *About = nullptr;     // opens the About box

    QWidget *m_client = nullptr;
    QVector<platform::PictureBox *> m_cells;     // the cells letter(1) to letter(100); index 0 unused
    QVector<platform::PictureBox *> m_signBoxes; // in the order of alphabet::letterKeys()
    QVector<QPixmap> m_signPictures;             // theirs, shared
    // The sign each cell shows, and the one it is to show next, by its
    // place in m_signBoxes; at load each cell shows a picture of its own.
    static constexpr qint8 kOwnPicture = -1;
    static constexpr qint8 kSpaceSign = 0;
    std::array<qint8, form2layout::kCellCount + 1> m_shownSign;
    std::array<qint8, form2layout::kCellCount + 1> m_nextSign;
    // The grid shows the online run of data_to_be_translated.
    bool m_gridShowsOnlineRun = false;
    bool m_loaded = false;
    bool m_cutting = false;

    QPointer<Form3> m_form3;
    QPointer<Form4> m_form4;
};
