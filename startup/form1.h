#pragma once

// Form1, the splash window: borderless, no taskbar button, its face the
// splash picture framed by three lines. Its Load handler runs the whole
// start-up: centre, show, pause, hide, then open the main window Form2
// with the focus in the name box.

#include <QPixmap>
#include <QWidget>

#include <functional>

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Loads the window the way the run time does at start: the Load
    // handler runs, once.
    void load();

    // The busy pause: counts from 1 to `period`, doing nothing else. It
    // reads `period` once, waits on no clock and hands nothing to the
    // event loop; every iteration is carried out.
    static void delay(const qint32 &period);

    // Tests look at the start-up at the moment the pause begins, with the
    // count the pause is given. Null: nothing is watched.
    using PauseWatcher = std::function<void(const qint32 &period)>;
    static void setPauseWatcher(PauseWatcher watcher);

protected:
    // The window's background picture, drawn at its own size at the top left.
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void drawNow();

    QPixmap m_picture;
    bool m_loaded = false;
};
