#pragma once

#include <QWidget>

// The About box: the program's name and version, the maker's service, web
// address and rights notice, with a rule across. No control takes the
// focus; only the close box closes it, and closing destroys it.
class Form4 : public QWidget
{
    Q_OBJECT

public:
    // `owner` is the main window: the box stays with it and has no taskbar
    // button of its own.
    explicit Form4(QWidget *owner);
};
