// Transform on demand: what the grid shows for a name, what a refused name
// leaves behind, and the message box the user answers.

#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::blanks;
using testsupport::kPlaceholder;
using testsupport::kTooLong;
using testsupport::kTypeSomething;

// Puts a text into the name box without the character check, to reach the
// passes with characters that typing never leaves there.
void placeUnchecked(Form2 &form, const QString &text)
{
    // Replaces the whole text at once and sends no key events, unlike the keyClicks calls of the
    // other tests.
    testsupport::Text1(form)->setTextUnchecked(text);
}

// Selects everything and presses Delete, so the box is emptied through its own key handling, as a
// user would do it. A failed QCOMPARE in here returns from this helper only; the calling test is
// marked as failed but runs on.
void clearNameBox(Form2 &form)
{
    testsupport::Text1(form)->selectAll();
    QTest::keyClick(testsupport::Text1(form), Qt::Key_Delete);
    QCOMPARE(testsupport::Text1(form)->text(), QString());
}

// Returns the colour really drawn at the middle of a cell, so whatever lies over the cell, such as
// the cover, is what the caller sees. The alpha byte is masked off, which is why callers mask
// their qRgb values too.
QRgb centreOf(const Form2 &form, int cell)
{
    const QImage shot = form.centralWidget()->grab().toImage();
    return shot.pixel(form.letter(cell)->geometry().center()) & 0xffffff;
}

// Waits for the program's own modal box, lets `look` see it, then presses
// its OK button as the user does.
class RealBoxAnswer
{
public:
    // Must be constructed before the click that opens the box. That click does not return while
    // the box is up, so only a timer running in the box's own event loop can get at it.
    explicit RealBoxAnswer(std::function<void(QMessageBox *)> look)
        : m_look(std::move(look))
    {
        // The lambda captures this, and its connection ends with m_poll, a member, so it cannot
        // run after the object is gone.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // No box yet: the timer keeps running and looks again 10 ms later.
            if (!box)
                return;
            // Stopped before look and the click, so that the box is examined and answered once.
            m_poll.stop();
            m_look(box);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        m_poll.start(10);
    }

private:
    std::function<void(QMessageBox *)> m_look;
    QTimer m_poll;
};

} // namespace

// Each test opens a main window of its own, so neither the lifted cover nor a typed name carries
// over to the next test.
class tst_transform : public QObject
{
    Q_OBJECT

private slots:
    void refusedAtStart();
    void refused_data();
    void refused();
    void transcribed_data();
    void transcribed();
    void uncheckedCharactersKeepPositions();
    void gridShowsTheSignPictures();
    void shorterNameAfterLonger();
    void longNames_data();
    void longNames();
    void refusalAfterTranscription();
    void sameNameTwice();
    void realMessageBox();
    void realMessageBoxButtonCarriesTextOnly();
};

// Pressing the button on an untouched window is refused, because the text the box opens with does
// not count as a name.
void tst_transform::refusedAtStart()
{
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder messages(form.get());
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);

    QCOMPARE(messages.texts(), QStringList{kTypeSomething});
    // While the box shows, the cells are blank and the refused text stands.
    QCOMPARE(messages.messages[0].nameBox, kPlaceholder);
    QCOMPARE(messages.messages[0].grid, blanks(40));
    QVERIFY(messages.messages[0].coverShown);
    // Then the name box is empty and has the focus; the cover stays.
    QCOMPARE(testsupport::Text1(*form)->text(), QString());
    QVERIFY(testsupport::Text1(*form)->hasFocus());
    QCOMPARE(testsupport::Text1(*form)->selLength(), 0);
    QVERIFY(testsupport::Picture3(*form)->isVisible());
    // Light yellow at the middle of cell 1 is the cover's colour; a blank cell without the cover
    // gives white, as refusalAfterTranscription checks.
    QCOMPARE(centreOf(*form, 1), qRgb(255, 255, 192) & 0xffffff);
    QCOMPARE(form->state().data_to_be_translated, kPlaceholder);
    // The placeholder has 19 characters. The state keeps the refused text and its length although
    // the box itself has been emptied.
    QCOMPARE(form->state().transleted_field_length, qint16(19));
}

// The second row types the placeholder by hand, which shows that the refusal goes by the text and
// not by whether the box was touched.
void tst_transform::refused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("placeholder typed") << kPlaceholder;
}

void tst_transform::refused()
{
    QFETCH(QString, typed);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder messages(form.get());
    clearNameBox(*form);
    // For the empty row this sends no key, so the box stays as clearNameBox left it.
    QTest::keyClicks(testsupport::Text1(*form), typed);
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{kTypeSomething});
    QCOMPARE(messages.messages[0].nameBox, typed);
    QCOMPARE(testsupport::Text1(*form)->text(), QString());
    QVERIFY(testsupport::Text1(*form)->hasFocus());
    QVERIFY(testsupport::Picture3(*form)->isVisible());
    QCOMPARE(form->state().transleted_field_length, qint16(typed.size()));
}

// The grid column spells the 40 visible cells, with an underscore for a blank one: "abc def" fills
// seven cells and leaves 33 blank. A name of blanks only is accepted and gives an empty-looking
// grid; it is not treated as an empty name.
void tst_transform::transcribed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("grid");
    QTest::newRow("R then a") << QStringLiteral("Ra") << QStringLiteral("ra") + blanks(38);
    QTest::newRow("capitals as small letters") << QStringLiteral("RAMSES") << QStringLiteral("ramses") + blanks(34);
    QTest::newRow("blank inside") << QStringLiteral("abc def") << QStringLiteral("abc_def") + blanks(33);
    QTest::newRow("blanks only") << QStringLiteral("   ") << blanks(40);
    // These three rows come close to the placeholder and must still be accepted, so the refusal
    // needs the exact text, capitals included.
    QTest::newRow("placeholder in small letters")
        << QStringLiteral("type your name here") << QStringLiteral("type_your_name_here") + blanks(21);
    QTest::newRow("placeholder in capitals")
        << QStringLiteral("TYPE YOUR NAME HERE") << QStringLiteral("type_your_name_here") + blanks(21);
    QTest::newRow("placeholder less a letter")
        << QStringLiteral("Type your name her") << QStringLiteral("type_your_name_her") + blanks(22);
    QTest::newRow("forty letters") << QString(40, QLatin1Char('k')) << QString(40, QLatin1Char('k'));
}

void tst_transform::transcribed()
{
    QFETCH(QString, typed);
    QFETCH(QString, grid);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder messages(form.get());
    clearNameBox(*form);
    QTest::keyClicks(testsupport::Text1(*form), typed);
    // Typing leaves the cursor at the end. Moving it to 1 makes the later check notice if the
    // button rewrites the text or moves the cursor.
    testsupport::Text1(*form)->setCursorPosition(1);
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);

    QVERIFY(messages.messages.isEmpty());
    QVERIFY(!testsupport::Picture3(*form)->isVisible());
    QCOMPARE(testsupport::grid(*form), grid);
    QCOMPARE(testsupport::grid(*form, 41, 100), blanks(60));
    QCOMPARE(form->state().data_to_be_translated, typed);
    QCOMPARE(form->state().transleted_field_length, qint16(typed.size()));
    // The name box keeps the text as typed, its selection, and the focus
    // stays on the button.
    QCOMPARE(testsupport::Text1(*form)->text(), typed);
    QCOMPARE(testsupport::Text1(*form)->cursorPosition(), 1);
    // A refusal moves the focus to the name box, so focus on the button also tells that the name
    // was accepted.
    QVERIFY(testsupport::Command1(*form)->hasFocus());
}

// A character without a sign takes up a blank cell and does not close the gap. The seven
// characters here give a, blank, b, blank, c, blank, d, and the eighth cell is blank because the
// name has ended.
void tst_transform::uncheckedCharactersKeepPositions()
{
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder messages(form.get());
    placeUnchecked(*form, QStringLiteral("a-b7c\u00e9d"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(testsupport::grid(*form, 1, 8), QStringLiteral("a_b_c_d_"));
}

// Compares drawn pixels with the sign boxes' pictures, so a right sign drawn at the wrong place
// fails too.
void tst_transform::gridShowsTheSignPictures()
{
    auto form = testsupport::openMainWindow();
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("Ra b"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    const QImage shot = form->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Covers a capital shown by the small letter's sign, a blank inside the name, the first cell
    // after the name and the last visible cell. The last three share the sign "space".
    const struct
    {
        int cell;
        QString sign;
    } expected[] = {{1, "r"}, {2, "a"}, {3, "space"}, {4, "b"}, {5, "space"}, {40, "space"}};
    for (const auto &e : expected) {
        const QImage picture = form->signBox(e.sign)->picture().toImage().convertToFormat(QImage::Format_RGB32);
        // Cells stand ten to a row. Cell 1 is compared only up to the left edge of cell 2, while
        // cell 40 ends its row and is compared over its full width.
        const QPoint origin = form->letter(e.cell)->geometry().topLeft();
        // Where the right neighbour lies over the cell, the neighbour shows.
        const int visibleWidth =
            qMin(picture.width(), e.cell % 10 ? form->letter(e.cell + 1)->x() - origin.x() : picture.width());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < visibleWidth; ++x)
                QCOMPARE(shot.pixel(origin + QPoint(x, y)), picture.pixel(x, y));
    }
}

// Cells past the end of the new name have to be blanked. If only the new letters were written,
// "ptah" over "nefertem" would leave "ptahrtem".
void tst_transform::shorterNameAfterLonger()
{
    auto form = testsupport::openMainWindow();
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("nefertem"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QCOMPARE(testsupport::grid(*form, 1, 9), QStringLiteral("nefertem_"));
    // With everything selected the first key replaces the old name; otherwise "ptah" would be
    // added to it.
    testsupport::Text1(*form)->selectAll();
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("ptah"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QCOMPARE(testsupport::grid(*form, 1, 9), QStringLiteral("ptah_____"));
}

// 45 letters reach five hidden cells, 100 fill the last cell exactly, 150 run past the cells, and
// 40000 exceed what a qint16 can hold.
void tst_transform::longNames_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("45") << 45;
    QTest::newRow("100") << 100;
    QTest::newRow("150, past the key list") << 150;
    QTest::newRow("40000, past the 16-bit length") << 40000;
}

void tst_transform::longNames()
{
    QFETCH(int, length);
    const QString name = testsupport::letters(length);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder messages(form.get());
    testsupport::Text1(*form)->insert(name); // a paste: the length warning comes once
    QCOMPARE(messages.texts(), QStringList{kTooLong});
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    // Transform itself says nothing about the length.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(testsupport::Text1(*form)->text(), name);
    // The length stops at the largest qint16: 40000 is stored as 32767, where a plain cast would
    // wrap to -25536.
    QCOMPARE(form->state().transleted_field_length, qint16(qMin(length, 32767)));
    QCOMPARE(testsupport::grid(*form), name.left(40));
    // The hidden cells take the rest, up to the last cell.
    QCOMPARE(testsupport::grid(*form, 41, 100), name.mid(40, 60) + blanks(qMax(0, 100 - length)));
    for (int i = 41; i <= 100; ++i)
        QVERIFY(!form->letter(i)->isVisible());
}

// A refusal blanks the old signs but does not bring the cover back once a name has lifted it.
// Compare refusedAtStart, where the cover is still there.
void tst_transform::refusalAfterTranscription()
{
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder messages(form.get());
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("amun"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QCOMPARE(testsupport::grid(*form, 1, 5), QStringLiteral("amun_"));
    clearNameBox(*form);
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    // One message in all, so the accepted "amun" raised none.
    QCOMPARE(messages.texts(), QStringList{kTypeSomething});
    QCOMPARE(messages.messages[0].grid, blanks(40));
    QVERIFY(!messages.messages[0].coverShown);
    // Forty blank cells, uncovered.
    QCOMPARE(testsupport::grid(*form), blanks(40));
    QVERIFY(!testsupport::Picture3(*form)->isVisible());
    // White is the blank cell itself, seen without the yellow cover.
    QCOMPARE(centreOf(*form, 1), qRgb(255, 255, 255) & 0xffffff);
    QVERIFY(testsupport::Text1(*form)->hasFocus());
}

void tst_transform::sameNameTwice()
{
    auto form = testsupport::openMainWindow();
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("hathor"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    const QString first = testsupport::grid(*form, 1, 100);
    // Taken after the first click, when the button already has the focus, so a focus mark looks
    // the same in both shots.
    const QImage firstShot = form->centralWidget()->grab().toImage();
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QCOMPARE(testsupport::grid(*form, 1, 100), first);
    QCOMPARE(form->centralWidget()->grab().toImage(), firstShot);
}

void tst_transform::realMessageBox()
{
    // No answerer: the program's own modal box, answered with its OK button.
    auto form = testsupport::openMainWindow();
    QString text, title, nameBox;
    // The starting values all differ from the expected ones, so the checks below fail if the box
    // never appears.
    int buttons = -1;
    QMessageBox::Icon icon = QMessageBox::Critical;
    Qt::WindowModality modality = Qt::NonModal;
    const RealBoxAnswer answer([&](QMessageBox *box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        modality = box->windowModality();
        buttons = int(box->buttons().size());
        nameBox = testsupport::Text1(*form)->text();
    });
    // Returns only after RealBoxAnswer has closed the box, so the captured variables are filled by
    // the next line.
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QCOMPARE(text, kTypeSomething);
    QCOMPARE(title, QStringLiteral("sildrevantic"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QCOMPARE(modality, Qt::ApplicationModal);
    // Read while the box was up: the name box is emptied only after the user has answered.
    QCOMPARE(nameBox, kPlaceholder);
    QCOMPARE(testsupport::Text1(*form)->text(), QString());
}

namespace {

// A style that puts icons on dialog buttons, as some desktops' styles do.
class ButtonIconStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Only this hint is forced; the others go on to the base style, so the rest of the window
        // is drawn as usual.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The OK button must stay without an icon even under a style that asks for one.
void tst_transform::realMessageBoxButtonCarriesTextOnly()
{
    QStyle *const previous = QApplication::style();
    // The name is copied first because setStyle deletes the style it replaces, after which the
    // pointer must not be used.
    const QString previousName = previous->name();
    QApplication::setStyle(new ButtonIconStyle);
    auto form = testsupport::openMainWindow();
    QStringList seen;
    const RealBoxAnswer answer([&](QMessageBox *box) {
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        seen << ok->text() << (ok->icon().isNull() ? QStringLiteral("no icon") : QStringLiteral("icon"));
    });
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    // Restored before the check, since a failing QCOMPARE leaves the function at once and would
    // keep the icon style on for later tests.
    QApplication::setStyle(previousName);
    QCOMPARE(seen, (QStringList{"OK", "no icon"}));
}

QTEST_MAIN(tst_transform)
#include "tst_transform.moc"
