// The two modes chosen on the Options menu, the transcription after every
// edit in online mode, and the Clear button.

#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::kNotALetter;
using testsupport::kPlaceholder;
using testsupport::kTooLong;
using testsupport::kTypeSomething;
using testsupport::letters;
using testsupport::seenMessage;

// coverSeen compares a pixel with this colour exactly, so any change of the cover's shade has to
// be made here too.
const QColor kCoverYellow(255, 255, 192);

// The grid as the name should show it: a letter for a letter in either
// case, "_" for a blank, then blanks up to `cells`.
QString gridOf(const QString &name, int cells = 40)
{
    // Cutting to `cells` comes before the padding, so the number of blanks never goes below zero.
    // "Ra b" becomes "ra_b" and 36 blanks; 45 letters asked for 40 cells become their first 40 and
    // no blanks.
    QString g = name.toLower().left(cells);
    g.replace(u' ', u'_');
    return g + testsupport::blanks(cells - int(g.size()));
}

const QString kAllBlank = gridOf(QString());

// Keys and pastes go to whatever widget holds the focus, not to the name box by name, so a test
// that types also proves that the focus is where a user would need it. The result is null when
// nothing has the focus.
QWidget *focused()
{
    return QApplication::focusWidget();
}

void paste(const QString &text)
{
    testsupport::paste(focused(), text);
}

void selectAllAndDelete()
{
    testsupport::selectAllAndDelete(focused());
}

void clickClear(Form2 &form)
{
    // The tests type straight on after this click, without clicking back into the name box;
    // clear() checks that the focus returns there.
    QTest::mouseClick(testsupport::Command2(form), Qt::LeftButton);
}

void clickTransform(Form2 &form)
{
    // Click into the name box again before sending keys through focused(), as switchingModes does.
    QTest::mouseClick(testsupport::Command1(form), Qt::LeftButton);
}

// A click into the name box past its text: the caret goes to the end.
void clickIntoNameBox(Form2 &form)
{
    // The point lies 4 pixels inside the right edge at half height, so it is past the text only
    // while the name is shorter than the box.
    QTest::mouseClick(testsupport::Text1(form), Qt::LeftButton, {},
                      QPoint(testsupport::Text1(form)->width() - 4, testsupport::Text1(form)->height() / 2));
}

// Chooses a mode as the user does: its shortcut key where the focus is, or
// the Options menu with the mouse.
bool chooseMode(Form2 &form, bool online, bool byMouse)
{
    // The result is returned, not checked here, because QVERIFY only leaves the function it stands
    // in. With a shortcut, true means no more than that the key was sent; the tests read the mode
    // from the form's state.
    if (!byMouse) {
        QTest::keyClick(focused(), Qt::Key(online ? Qt::Key_P : Qt::Key_B), Qt::ControlModifier);
        return true;
    }
    return testsupport::chooseWithMouse(form, testsupport::menu(form, "Options"),
                                        online ? testsupport::action(form, "online")
                                               : testsupport::action(form, "B_pressed"));
}

// Pastes `before` (unless empty) and puts the caret at `caret` (-1: left at
// the end); then forgets the messages so far and pastes or types `input`.
void edit(testsupport::MessageRecorder &recorder, const QString &before, int caret, bool pasteIt, const QString &input)
{
    // The paste goes in at the caret or over a selection, so the caller has to empty the box first
    // for the text to be exactly `before`.
    if (!before.isEmpty())
        paste(before);
    // The caret is set after the paste, which would move it. The messages are dropped last, so
    // that what remains comes from `input` alone.
    testsupport::putCaret(focused(), caret);
    recorder.messages.clear();

    // A paste is a single edit of the whole text, while keyClicks makes one edit per character;
    // online this decides how many transcriptions run.
    if (pasteIt)
        paste(input);
    else
        QTest::keyClicks(focused(), input);
}

// The central widget is grabbed, cut to Picture3's rectangle, so the image holds whatever is
// painted on top there, be it the cover or the cells.
QImage gridArea(const Form2 &form)
{
    return form.centralWidget()->grab(testsupport::Picture3(form)->geometry()).toImage();
}

// What the window shows in the middle of cell 1: the cover's yellow or not.
bool coverSeen(const Form2 &form)
{
    // This looks at the painted result, so it can catch a cover that reports itself visible yet is
    // hidden behind the cells, or the reverse. Widget coordinates index the image directly, which
    // holds for a device pixel ratio of 1.
    const QImage window = form.centralWidget()->grab().toImage();
    return window.pixelColor(form.letter(1)->geometry().center()) == kCoverYellow;
}

// The pixels the window shows at the top left of cell `index` are those of
// the sign picture of `key`.
bool cellShowsSign(const Form2 &form, int index, const QString &key)
{
    // Both images are brought to RGB32 so that the comparison is about colours and not about how
    // the two are stored.
    const QImage sign = form.signBox(key)->picture().toImage().convertToFormat(QImage::Format_RGB32);
    // The rectangle takes the sign's own size, not the cell's, as the two images must have equal
    // sizes to compare equal.
    const QRect at(form.letter(index)->geometry().topLeft(), sign.size());
    return form.centralWidget()->grab(at).toImage().convertToFormat(QImage::Format_RGB32) == sign;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of the
// `_data` slot of the same name. Each run opens a window of its own, so no mode, text or grid
// carries over from one run to the next and the order of the slots does not matter.
class tst_onlineandclear : public QObject
{
    Q_OBJECT

private slots:
    void typingOnDemandChangesNoCell();
    void switchingModes_data();
    void switchingModes();
    void modeInForceChosenAgain_data();
    void modeInForceChosenAgain();
    void onlineTyping();
    void placeholderOnline_data();
    void placeholderOnline();
    void placeholderOtherCase_data();
    void placeholderOtherCase();
    void refusedOnline_data();
    void refusedOnline();
    void overFortyOnline();
    void tabOrder_data();
    void tabOrder();
    void clear_data();
    void clear();
    void modeSurvivesClear_data();
    void modeSurvivesClear();
    void sameNameAgainAfterClearAndSwitch_data();
    void sameNameAgainAfterClearAndSwitch();
    void veryLongTextOnline_data();
    void veryLongTextOnline();
};

void tst_onlineandclear::typingOnDemandChangesNoCell()
{
    auto form = testsupport::openMainWindow();
    // Declared after the window, the recorder is destroyed before it, so it never outlives the
    // form it was given. The other tests keep the same order.
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(testsupport::Command1(*form)->isEnabled());
    // No mode is chosen first, so this also fixes on demand as the mode at start. The placeholder
    // is wholly selected when the window opens, which is why typing replaces it and the box holds
    // just "ab".
    QTest::keyClicks(focused(), QStringLiteral("ab"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("ab"));
    // Every cell still shows its own first picture, under the cover.
    QCOMPARE(testsupport::grid(*form, 1, 100), QString(100, u'.'));
    QVERIFY(testsupport::Picture3(*form)->isVisible());
    QVERIFY(coverSeen(*form));
    QCOMPARE(recorder.messages.size(), 0);
}

void tst_onlineandclear::switchingModes_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("shortcut keys") << false;
    QTest::newRow("menu by mouse") << true;
}

// Follows one window through on demand, online and on demand again. After each switch it checks
// that the grid and the focus are untouched, and only then makes an edit, so that an effect of the
// switch is not taken for one of the edit.
void tst_onlineandclear::switchingModes()
{
    QFETCH(bool, byMouse);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    selectAllAndDelete();
    QTest::keyClicks(focused(), QStringLiteral("abcdef"));
    clickTransform(*form);
    QCOMPARE(testsupport::grid(*form), gridOf("abcdef"));
    // The keys and the shortcut that follow go to the focused widget, so the focus has to be in
    // the name box, not on the button just clicked.
    clickIntoNameBox(*form);

    // Online: the earlier transcription stays until the next edit.
    QVERIFY(chooseMode(*form, true, byMouse));
    // The flag is -1 for online and 0 for on demand. The qint16 casts give both sides of the
    // comparison the same type.
    QCOMPARE(form->state().onlineflage, qint16(-1));
    QVERIFY(!testsupport::Command1(*form)->isEnabled());
    QCOMPARE(testsupport::grid(*form), gridOf("abcdef"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("abcdef"));
    QCOMPARE(focused(), testsupport::Text1(*form));

    // The next edit draws the whole text again: everything moves up a cell.
    QTest::keyClick(focused(), Qt::Key_Home);
    // Home has put the caret before the "a", so Delete turns "abcdef" into "bcdef". Redrawing only
    // the last cell would leave the other five wrong.
    QTest::keyClick(focused(), Qt::Key_Delete);
    QCOMPARE(testsupport::grid(*form), gridOf("bcdef"));
    QVERIFY(!testsupport::Command1(*form)->isEnabled());
    QVERIFY(cellShowsSign(*form, 1, QStringLiteral("b")));

    // On demand: Transform is back, the grid stays, typing changes no cell.
    QVERIFY(chooseMode(*form, false, byMouse));
    QCOMPARE(form->state().onlineflage, qint16(0));
    QVERIFY(testsupport::Command1(*form)->isEnabled());
    QCOMPARE(testsupport::grid(*form), gridOf("bcdef"));
    QCOMPARE(focused(), testsupport::Text1(*form));
    // The caret still stands at the start after Home, Delete and the change of mode, so "x" lands
    // in front and gives "xbcdef". A switch that moved the caret would show up here.
    QTest::keyClicks(focused(), QStringLiteral("x"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("xbcdef"));
    QCOMPARE(testsupport::grid(*form), gridOf("bcdef"));
    clickTransform(*form);
    QCOMPARE(testsupport::grid(*form), gridOf("xbcdef"));
    QCOMPARE(recorder.messages.size(), 0);
}

void tst_onlineandclear::modeInForceChosenAgain_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("on demand, shortcut") << false << false;
    QTest::newRow("on demand, menu") << false << true;
    QTest::newRow("online, shortcut") << true << false;
    QTest::newRow("online, menu") << true << true;
}

void tst_onlineandclear::modeInForceChosenAgain()
{
    QFETCH(bool, online);
    QFETCH(bool, byMouse);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    // On demand is in force from the start, so the single choice below is already a repeat; online
    // has to be chosen once beforehand.
    if (online)
        QVERIFY(chooseMode(*form, true, byMouse));

    // Taken after the first choice and before the repeated one, so the later comparison shows only
    // what the repeat changed.
    const QImage before = gridArea(*form);
    QVERIFY(chooseMode(*form, online, byMouse));

    QCOMPARE(form->state().onlineflage, qint16(online ? -1 : 0));
    QCOMPARE(testsupport::Command1(*form)->isEnabled(), !online);
    // Nothing transcribed: the placeholder stands, wholly selected, and every
    // cell keeps its own first picture under the cover.
    QCOMPARE(testsupport::Text1(*form)->text(), kPlaceholder);
    QCOMPARE(testsupport::Text1(*form)->selStart(), 0);
    // 19 is the length of "Type your name here", so the selection spans the whole placeholder.
    QCOMPARE(testsupport::Text1(*form)->selLength(), 19);
    QCOMPARE(testsupport::grid(*form, 1, 100), QString(100, u'.'));
    QVERIFY(testsupport::Picture3(*form)->isVisible());
    QCOMPARE(gridArea(*form), before);
    QCOMPARE(focused(), testsupport::Text1(*form));
    QCOMPARE(recorder.messages.size(), 0);
}

void tst_onlineandclear::onlineTyping()
{
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(chooseMode(*form, true, false));
    // Choosing online does not transcribe by itself: the cover stays until the first edit.
    QVERIFY(coverSeen(*form));

    // Deleting the whole text: the cover goes, every cell blank, no message.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    // One Backspace is enough to empty the box because the whole placeholder was selected.
    QCOMPARE(testsupport::Text1(*form)->text(), QString());
    QCOMPARE(testsupport::grid(*form, 1, 100), gridOf(QString(), 100));
    QVERIFY(!testsupport::Picture3(*form)->isVisible());
    QVERIFY(!coverSeen(*form));

    QTest::keyClicks(focused(), QStringLiteral("a"));
    QCOMPARE(testsupport::grid(*form), gridOf("a"));
    QVERIFY(cellShowsSign(*form, 1, QStringLiteral("a")));
    QTest::keyClicks(focused(), QStringLiteral("b"));
    QCOMPARE(testsupport::grid(*form), gridOf("ab"));
    QVERIFY(cellShowsSign(*form, 2, QStringLiteral("b")));
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(testsupport::grid(*form), gridOf("a"));
    // The cell behind the shortened text must be painted with the blank picture again, or the old
    // "b" would stay on the screen.
    QVERIFY(cellShowsSign(*form, 2, QStringLiteral("space")));
    QVERIFY(!testsupport::Command1(*form)->isEnabled());

    // The box holds "a" at this point, so these keys make "aBc D", shown as "abc d": capitals
    // share the sign of the small letter and the blank takes up a cell.
    QTest::keyClicks(focused(), QStringLiteral("Bc D"));
    QCOMPARE(testsupport::grid(*form), gridOf("abc d"));
    selectAllAndDelete();
    QCOMPARE(testsupport::Text1(*form)->text(), QString());
    QCOMPARE(testsupport::grid(*form, 1, 100), gridOf(QString(), 100));
    QVERIFY(!coverSeen(*form));
    // An emptied box counts as an empty name of length 0. A refused placeholder, in contrast,
    // leaves a single blank and length 1, as placeholderOnline checks.
    QCOMPARE(form->state().data_to_be_translated, QString());
    QCOMPARE(form->state().transleted_field_length, qint16(0));
    QVERIFY(!testsupport::Command1(*form)->isEnabled());
    QCOMPARE(recorder.messages.size(), 0);
}

void tst_onlineandclear::placeholderOnline_data()
{
    QTest::addColumn<QString>("before"); // pasted into the cleared box first
    QTest::addColumn<int>("caret");      // then the caret put there; -1: at the end
    QTest::addColumn<bool>("pasteIt");   // the edit is a paste, not typing
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("selLength");

    // A seen message pairs its text with what the name box held while it showed. The box has " "
    // here, so the placeholder is replaced before the message appears.
    const QStringList justTheMessage{seenMessage(kTypeSomething, " ")};
    QTest::newRow("last letter typed") << "Type your name her" << -1 << false << "e" << justTheMessage << 0;
    // Position 9 is just after "Type your", so the blank completes the placeholder from the
    // middle.
    QTest::newRow("blank typed inside") << "Type yourname here" << 9 << false << " " << justTheMessage << 0;
    QTest::newRow("capital typed first") << "ype your name here" << 0 << false << "T" << justTheMessage << 0;
    QTest::newRow("pasted") << QString() << -1 << true << kPlaceholder << justTheMessage << 0;
    // The cut's nested run meets the placeholder; the run that cut then
    // selects the blank.
    QTest::newRow("cut leaves it") << QString() << -1 << true
                                   << kPlaceholder
            + "1" << QStringList{seenMessage(kNotALetter, kPlaceholder + "1"), seenMessage(kTypeSomething, " ")}
                                   << 1;
    // The "?" is cut first, then the "1", each with its own message showing the text before that
    // cut. What is left is the placeholder, which brings the third message.
    QTest::newRow("two cuts leave it") << QString() << -1 << true << kPlaceholder + "1?"
                                       << QStringList{seenMessage(kNotALetter, kPlaceholder + "1?"),
                                                      seenMessage(kNotALetter, kPlaceholder + "1"),
                                                      seenMessage(kTypeSomething, " ")}
                                       << 1;
}

void tst_onlineandclear::placeholderOnline()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(bool, pasteIt);
    QFETCH(QString, input);
    QFETCH(QStringList, messages);
    QFETCH(int, selLength);

    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(chooseMode(*form, true, false));
    // Clear empties the box and puts the cover back. In the rows that paste nothing beforehand the
    // cover is therefore still there when the edit starts, and the check further down shows that
    // it goes before the message appears.
    clickClear(*form);
    edit(recorder, before, caret, pasteIt, input);

    // Every row expects at least one message, and a mismatch ends the test here, so taking the
    // last message below never meets an empty list.
    QCOMPARE(recorder.seen(), messages);
    // While the message shows, the blank is already there and transcribed.
    const testsupport::Message &last = recorder.messages.constLast();
    QCOMPARE(last.grid, kAllBlank);
    QVERIFY(!last.coverShown);

    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral(" "));
    QCOMPARE(testsupport::Text1(*form)->selStart(), 0);
    // Without a cut the caret stands before the blank with nothing selected (0). After a cut the
    // run that made it selects the text it is left with, the one blank (1).
    QCOMPARE(testsupport::Text1(*form)->selLength(), selLength);
    QCOMPARE(testsupport::grid(*form, 1, 100), gridOf(QString(), 100));
    QVERIFY(!coverSeen(*form));
    QCOMPARE(form->state().data_to_be_translated, QStringLiteral(" "));
    QCOMPARE(form->state().transleted_field_length, qint16(1));
    QCOMPARE(form->state().onlineflage, qint16(-1));
    QVERIFY(!testsupport::Command1(*form)->isEnabled());
}

void tst_onlineandclear::placeholderOtherCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << "type your name here";
    QTest::newRow("capitals") << "TYPE YOUR NAME HERE";
    QTest::newRow("one letter differs") << "Type your Name here";
}

// Only the exact spelling counts as the placeholder. Any other case is an ordinary name: the box
// keeps the letters as pasted, and the grid shows 19 cells of text and 21 blanks, 40 in all.
void tst_onlineandclear::placeholderOtherCase()
{
    QFETCH(QString, name);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(chooseMode(*form, true, false));
    paste(name);
    QCOMPARE(testsupport::Text1(*form)->text(), name);
    QCOMPARE(testsupport::grid(*form), QStringLiteral("type_your_name_here") + QString(21, u'_'));
    QCOMPARE(recorder.messages.size(), 0);
}

void tst_onlineandclear::refusedOnline_data()
{
    QTest::addColumn<QString>("before"); // pasted into the emptied box first
    QTest::addColumn<int>("caret");      // then the caret put there; -1: at the end
    QTest::addColumn<bool>("pasteIt");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("gridWhileShown");
    QTest::addColumn<QString>("text");

    QTest::newRow("typed at the end") << "ab" << -1 << false << "1" << QStringList{seenMessage(kNotALetter, "ab1")}
                                      << gridOf("ab") << "ab";
    // The chain of cuts runs before any transcription of it.
    QTest::newRow("typed inside") << "abcd" << 2 << false << "7"
                                  << QStringList{seenMessage(kNotALetter, "ab7cd"), seenMessage(kNotALetter, "ab7c"),
                                                 seenMessage(kNotALetter, "ab7")}
                                  << gridOf("abcd") << "ab";
    // Characters are cut from the end until none is refused. "x1y2" loses the "2", but "x1y" still
    // holds the "1", so the good "y" goes too, then the "1", leaving "x" after three messages.
    QTest::newRow("x1y2 pasted") << QString() << -1 << true << "x1y2"
                                 << QStringList{seenMessage(kNotALetter, "x1y2"), seenMessage(kNotALetter, "x1y"),
                                                seenMessage(kNotALetter, "x1")}
                                 << kAllBlank << "x";
}

void tst_onlineandclear::refusedOnline()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(bool, pasteIt);
    QFETCH(QString, input);
    QFETCH(QStringList, messages);
    QFETCH(QString, gridWhileShown);
    QFETCH(QString, text);

    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(chooseMode(*form, true, false));
    // Deleting online transcribes the empty text, so the grid is blank and the cover gone before
    // the row's own edit.
    selectAllAndDelete();
    edit(recorder, before, caret, pasteIt, input);

    QCOMPARE(recorder.seen(), messages);
    // Each message in the chain sees the grid as it was before the edit; a transcription between
    // two cuts would change it for the later ones.
    for (const testsupport::Message &m : recorder.messages)
        QCOMPARE(m.grid, gridWhileShown);
    QCOMPARE(testsupport::Text1(*form)->text(), text);
    QCOMPARE(testsupport::Text1(*form)->selStart(), 0);
    // What survives the cuts is left wholly selected, so the next key typed replaces it.
    QCOMPARE(testsupport::Text1(*form)->selLength(), int(text.size()));
    QCOMPARE(testsupport::grid(*form, 1, 100), gridOf(text, 100));
    QVERIFY(!testsupport::Command1(*form)->isEnabled());
}

void tst_onlineandclear::overFortyOnline()
{
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QStringList hiddenWhileShown;
    // The grid kept with each message covers the first forty cells only, so the hook reads cells
    // 41 to 45 itself at the moment each message shows.
    recorder.onMessage = [&](const QString &) { hiddenWhileShown << testsupport::grid(*form, 41, 45); };
    QVERIFY(chooseMode(*form, true, false));
    selectAllAndDelete();
    const QString forty = letters(40);
    QTest::keyClicks(focused(), forty);
    // Exactly forty letters bring no warning; the limit is passed with the 41st.
    QCOMPARE(recorder.messages.size(), 0);
    QCOMPARE(testsupport::grid(*form), gridOf(forty));

    // Each keystroke: the warning first, while the grid still shows the text
    // before the keystroke, then the transcription.
    QTest::keyClicks(focused(), QStringLiteral("vwxyz"));
    QStringList warnings;
    for (int n = 1; n <= 5; ++n)
        warnings << seenMessage(kTooLong, forty + QStringLiteral("vwxyz").left(n));
    QCOMPARE(recorder.seen(), warnings);
    // Each entry is one keystroke behind its warning: when "vw" is in the box, cell 41 shows "v"
    // and cell 42 is still blank.
    QCOMPARE(hiddenWhileShown, (QStringList{"_____", "v____", "vw___", "vwx__", "vwxy_"}));
    QCOMPARE(testsupport::grid(*form), gridOf(forty));
    // The cells past the fortieth take their signs although they stay hidden: five letters, then
    // 55 blanks up to cell 100. The recorded length counts them as well.
    QCOMPARE(testsupport::grid(*form, 41, 100), gridOf("vwxyz", 60));
    for (int i = 41; i <= 45; ++i)
        QVERIFY(!form->letter(i)->isVisible());
    QCOMPARE(form->state().transleted_field_length, qint16(45));

    recorder.messages.clear();
    hiddenWhileShown.clear();
    // Going from 45 to 44 letters is still over forty, so deleting warns as typing does, and again
    // before the grid changes.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(recorder.seen(), QStringList{seenMessage(kTooLong, forty + "vwxy")});
    QCOMPARE(hiddenWhileShown, QStringList{"vwxyz"});
    QCOMPARE(testsupport::grid(*form, 41, 45), QStringLiteral("vwxy_"));
}

void tst_onlineandclear::tabOrder_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QStringList>("stops");
    // Online has one stop fewer because Command1 is disabled there and Tab passes over it. Both
    // lists end at Text1, where the focus began, so the full circle is covered.
    QTest::newRow("on demand") << false << QStringList{"Command1", "Command2", "Text1"};
    QTest::newRow("online") << true << QStringList{"Command2", "Text1"};
}

void tst_onlineandclear::tabOrder()
{
    QFETCH(bool, online);
    QFETCH(QStringList, stops);
    auto form = testsupport::openMainWindow();
    QVERIFY(chooseMode(*form, online, false));
    QStringList visited;
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        // If Tab left no widget focused, an empty name goes into the list and the comparison
        // reports it, instead of a null pointer being read.
        visited << (focused() ? focused()->objectName() : QString());
    }
    QCOMPARE(visited, stops);
}

void tst_onlineandclear::clear_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("content");
    // Both modes with four contents give eight rows, named like "online, over forty".
    for (const bool online : {false, true}) {
        for (const char *content : {"placeholder", "transcribed", "over forty", "empty"}) {
            QTest::addRow("%s, %s", online ? "online" : "on demand", content) << online << QString::fromLatin1(content);
        }
    }
}

void tst_onlineandclear::clear()
{
    QFETCH(bool, online);
    QFETCH(QString, content);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(chooseMode(*form, online, false));
    // The placeholder rows leave the box as it was at the start, so Clear is also tried on a
    // window where nothing has been transcribed.
    if (content != QLatin1String("placeholder")) {
        selectAllAndDelete();
        if (content == QLatin1String("transcribed"))
            QTest::keyClicks(focused(), QStringLiteral("Ra b"));
        else if (content == QLatin1String("over forty"))
            paste(letters(45));
        // On demand the grid fills only through Transform; online the edit has already done it.
        if (!online && content != QLatin1String("empty"))
            clickTransform(*form);
    }
    // Read after the transcription and just before Clear, so that the on demand branch at the end
    // can show these values unchanged.
    const QString dataBefore = form->state().data_to_be_translated;
    const qint16 lengthBefore = form->state().transleted_field_length;
    // The 45 letters bring a warning of their own during the setup, which must not count against
    // Clear.
    recorder.messages.clear();

    clickClear(*form);

    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(testsupport::Text1(*form)->text(), QString());
    QCOMPARE(testsupport::grid(*form, 1, 100), gridOf(QString(), 100));
    // The cover is back in both modes. Deleting the text online leaves the box just as empty but
    // takes the cover away, so Clear cannot be tested as a mere deletion.
    QVERIFY(testsupport::Picture3(*form)->isVisible());
    QVERIFY(coverSeen(*form));
    QCOMPARE(focused(), testsupport::Text1(*form));
    QCOMPARE(testsupport::Text1(*form)->selStart(), 0);
    QCOMPARE(testsupport::Text1(*form)->selLength(), 0);
    QCOMPARE(form->state().onlineflage, qint16(online ? -1 : 0));
    QCOMPARE(testsupport::Command1(*form)->isEnabled(), !online);
    // Online the stored name and length end up as for an empty text. On demand they keep the last
    // transcription, although the box and the grid are already empty.
    if (online) {
        QCOMPARE(form->state().data_to_be_translated, QString());
        QCOMPARE(form->state().transleted_field_length, qint16(0));
    } else {
        QCOMPARE(form->state().data_to_be_translated, dataBefore);
        QCOMPARE(form->state().transleted_field_length, lengthBefore);
    }
}

void tst_onlineandclear::modeSurvivesClear_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("on demand") << false;
    QTest::newRow("online") << true;
}

void tst_onlineandclear::modeSurvivesClear()
{
    QFETCH(bool, online);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(chooseMode(*form, online, false));
    selectAllAndDelete();
    QTest::keyClicks(focused(), QStringLiteral("ab"));
    if (!online)
        clickTransform(*form);
    QCOMPARE(testsupport::grid(*form), gridOf("ab"));
    clickClear(*form);

    // Typed without a click into the box, so it also needs the focus that Clear gives back.
    QTest::keyClicks(focused(), QStringLiteral("q"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("q"));
    // Online the single letter is drawn at once. On demand the grid stays blank and covered until
    // Transform is pressed.
    QCOMPARE(testsupport::grid(*form), gridOf(online ? "q" : ""));
    QCOMPARE(coverSeen(*form), !online);
    if (!online) {
        clickTransform(*form);
        QCOMPARE(testsupport::grid(*form), gridOf("q"));
        QVERIFY(!coverSeen(*form));
    }
    QCOMPARE(recorder.messages.size(), 0);
}

void tst_onlineandclear::sameNameAgainAfterClearAndSwitch_data()
{
    QTest::addColumn<bool>("clearOnDemand"); // Clear after going back to on demand, or while online
    QTest::newRow("switch, Clear, switch") << true;
    QTest::newRow("Clear online") << false;
}

// A name shown online, the grid emptied, then the very same name again:
// every cell must show its sign again, though it showed it before.
void tst_onlineandclear::sameNameAgainAfterClearAndSwitch()
{
    QFETCH(bool, clearOnDemand);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    QVERIFY(chooseMode(*form, true, false));
    selectAllAndDelete();
    QTest::keyClicks(focused(), QStringLiteral("nefer"));
    QCOMPARE(testsupport::grid(*form), gridOf("nefer"));

    // The two rows reach the same blank, covered grid by different ways: leaving online, clearing
    // and coming back, or clearing without leaving online.
    if (clearOnDemand)
        QVERIFY(chooseMode(*form, false, false));
    clickClear(*form);
    QCOMPARE(testsupport::grid(*form), kAllBlank);
    QVERIFY(coverSeen(*form));
    if (clearOnDemand)
        QVERIFY(chooseMode(*form, true, false));

    paste(QStringLiteral("nefer"));
    QCOMPARE(testsupport::grid(*form), gridOf("nefer"));
    QVERIFY(!coverSeen(*form));
    // Cells count from 1 and the text from 0, hence i + 1. Comparing the painted pixels catches a
    // cell that holds the right letter but was not drawn again; the "e" is checked in cells 2 and
    // 4.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(cellShowsSign(*form, i + 1, QStringLiteral("nefer").mid(i, 1)), qPrintable(QString::number(i + 1)));
    QVERIFY(cellShowsSign(*form, 6, QStringLiteral("space")));
    QCOMPARE(recorder.messages.size(), 0);
}

void tst_onlineandclear::veryLongTextOnline_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownText"); // what the box keeps
    QTest::addColumn<qsizetype>("messages");

    // 40000 is beyond the 32767 that a qint16 can hold, the type in which the tests compare
    // transleted_field_length.
    const QString long40k = letters(40000);
    QTest::newRow("40000 letters") << long40k << long40k << qsizetype(1);
    // Three messages: one for the refused "!", and two for being too long, since both the 40000
    // characters and the 39999 left after the cut are over forty.
    QTest::newRow("40000, the last refused") << long40k.left(39999) + "!" << long40k.left(39999) << qsizetype(3);
    // 39,990 cuts, each run then transcribing the 10 letters that are left.
    QTest::newRow("40000, the 11th refused")
        << long40k.left(10) + "!" + long40k.left(39989) << long40k.left(10) << qsizetype(39990 + 39960);
}

void tst_onlineandclear::veryLongTextOnline()
{
    QFETCH(QString, name);
    QFETCH(QString, shownText);
    QFETCH(qsizetype, messages);
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    // The last row brings 79950 messages, so this test relies on the recorder's count alone and
    // does not look at the text or grid of each.
    recorder.light = true;
    QVERIFY(chooseMode(*form, true, false));
    selectAllAndDelete();
    paste(name);

    // In the last row the text shrinks from 40000 characters to 10. The lengths 40000 down to 11
    // still hold the "!" and give 39990 refusals; the lengths 40000 down to 41 are over forty and
    // give 39960 warnings.
    QCOMPARE(recorder.count, messages);
    QCOMPARE(testsupport::Text1(*form)->text(), shownText);
    QCOMPARE(testsupport::grid(*form, 1, 100), gridOf(shownText, 100));
    QVERIFY(!coverSeen(*form));
    // Which cells are visible does not depend on the name: with ten letters left, cells 11 to 40
    // are still shown, as blanks, and with 40000 the cells from 41 on stay hidden.
    for (int i = 1; i <= 100; ++i)
        QCOMPARE(form->letter(i)->isVisible(), i <= 40);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here after it for the program to link.
QTEST_MAIN(tst_onlineandclear)
#include "tst_onlineandclear.moc"
