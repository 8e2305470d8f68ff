#pragma once

// What the benchmarks share: the application, made as the program makes it;
// the main window opened as a user meets it, reached as any Qt window is
// (its controls by object name); a reading of its grid; and a count of the
// picture boxes that paint.

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Form2;
class QAction;
class QPushButton;
class QWidget;

namespace platform {
class PictureBox;
class TextBox;
} // namespace platform

namespace benchsupport {

// The program's messages.
inline const QString kTooLong = QStringLiteral("SORRY, YOUR NAME MUST NOT EXCEED 40 CHAR.");
inline const QString kNotALetter = QStringLiteral("sorry, your letters must be from a-z");

// The one application of the benchmark program, made at the first call with
// the program's font substitutions. The platform is offscreen unless
// QT_QPA_PLATFORM says otherwise.
void ensureApplication();

// `n` letters, a to z over and over, starting `shift` letters on.
QString letters(int n, int shift = 0);

// The main window shown and active, the focus in the name box. While it
// lives every message box is answered at once and counted, unless real
// boxes are asked for.
class MainWindow
{
public:
    enum class Mode { OnDemand, Online };
    enum class Boxes { Answered, Real };
    explicit MainWindow(Mode mode = Mode::OnDemand, Boxes boxes = Boxes::Answered);
    ~MainWindow();
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    Form2 &form() const { return *m_form; }
    platform::TextBox *nameBox() const { return m_nameBox; }
    QPushButton *transformButton() const;
    QAction *action(const char *name) const;

    // Whether the window was made as the benchmarks expect it: the name box,
    // the buttons, the actions and cells 1 to 100 all found.
    bool complete() const;

    // Whether cells 1 to 100 show the signs of `name` (letters and blanks),
    // and the blank sign past its end.
    bool shows(const QString &name) const;

    // The messages answered since the window opened, or since the last reset
    // (answered boxes only).
    int messages = 0;
    int refusals = 0;
    void resetCounts() { messages = refusals = 0; }

private:
    std::unique_ptr<Form2> m_form;
    platform::TextBox *m_nameBox = nullptr;
};

// Counts the paint events that the picture boxes of `window` receive while
// it lives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *window);
    ~PaintCounter() override;

    int count = 0;

    // Handles every pending event, painting included, so that what was
    // updated is painted before this returns.
    static void runEvents();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QObject *> m_boxes;
};

// The resident memory of this process in kB (VmRSS), or -1.
long residentKilobytes();

} // namespace benchsupport
