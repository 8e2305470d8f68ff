// The name box's checks while a name is typed or pasted: the length warning
// and the refusal of characters other than a to z and the blank.

#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::kNotALetter;
using testsupport::kTooLong;
using testsupport::letters;
using testsupport::paste;

// The length warning and the refusal, each over the name box's text.
QString warning(const QString &nameBox)
{
    // The box's text is part of the expected entry, so the right message over the wrong text, say
    // one cut too early, fails as well.
    return testsupport::seenMessage(kTooLong, nameBox);
}

QString refusal(const QString &nameBox)
{
    return testsupport::seenMessage(kNotALetter, nameBox);
}

// The peak resident size of this process so far, in kB (0 when unknown).
qint64 peakMemoryKb()
{
    // Where this file does not exist the result is 0 for both readings, so the growth computed
    // from them is 0 too.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   1234 kB" loses its six-character label, is trimmed to "1234 kB" and
    // split at the blank, which gives 1234. The value is a high-water mark, so memory already
    // freed again still counts.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

// Each test opens a new main window, attaches a recorder to it and compares the messages in their
// order, then the text and selection left behind. The edits table covers whole sequences of
// messages, the characters table the verdict on single keys, and the last two slots the grid and a
// very long text.
class tst_charactercheck : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void characters_data();
    void characters();
    void refusalKeepsTranscription();
    void longPasteWithRefusal();
};

// The expected lists follow one cycle: a text above 40 characters brings the warning, then a text
// holding a refused character brings the refusal and loses its last character, and the shorter
// text is checked again. It ends when no refused character is left, and what remains is selected
// whole. "x1y2" is thus refused as "x1y2", "x1y" and "x1", leaving "x" with selection 0, 1.
void tst_charactercheck::edits_data()
{
    QTest::addColumn<QString>("before"); // pasted into the empty box first
    QTest::addColumn<int>("caret");      // then the caret put there; -1: left at the end
    QTest::addColumn<QString>("how");    // "type", "paste" or "backspace"
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");

    const QString l38 = letters(38), l40 = letters(40), l44 = letters(44), l45 = letters(45);

    QTest::newRow("a b then 1 typed") << QString() << -1 << "type"
                                      << "ab1" << QStringList{refusal("ab1")} << "ab" << 0 << 2;
    QTest::newRow("x1y2 pasted") << QString() << -1 << "paste"
                                 << "x1y2" << QStringList{refusal("x1y2"), refusal("x1y"), refusal("x1")} << "x" << 0
                                 << 1;
    // The cut takes the end of the text, not the character at the caret: typing 1 into "abcd"
    // after the a gives "a1bcd", and b, c and d are lost before the 1 goes.
    QTest::newRow("refused 2nd of 5 typed inside")
        << "abcd" << 1 << "type"
        << "1" << QStringList{refusal("a1bcd"), refusal("a1bc"), refusal("a1b"), refusal("a1")} << "a" << 0 << 1;
    QTest::newRow("refused 2nd of 5 pasted")
        << QString() << -1 << "paste"
        << "a-bcd" << QStringList{refusal("a-bcd"), refusal("a-bc"), refusal("a-b"), refusal("a-")} << "a" << 0 << 1;
    QTest::newRow("several refused, the first decides")
        << QString() << -1 << "paste"
        << "ab.c1" << QStringList{refusal("ab.c1"), refusal("ab.c"), refusal("ab.")} << "ab" << 0 << 2;
    QTest::newRow("refused whole text") << QString() << -1 << "type"
                                        << "1" << QStringList{refusal("1")} << "" << 0 << 0;
    QTest::newRow("refused first of three pasted")
        << QString() << -1 << "paste"
        << "9ab" << QStringList{refusal("9ab"), refusal("9a"), refusal("9")} << "" << 0 << 0;
    // 40 is the longest text without a warning. With nothing refused, the caret stays behind the
    // last character and nothing is selected.
    QTest::newRow("40 typed") << QString() << -1 << "type" << l40 << QStringList() << l40 << 40 << 0;
    // The warning alone removes nothing: the 41st letter stays in the box.
    QTest::newRow("41st typed") << l40 << -1 << "type"
                                << "z" << QStringList{warning(l40 + "z")} << l40 + "z" << 41 << 0;
    // Deleting is checked like typing, so going from 45 to 44 warns again.
    QTest::newRow("one of 45 deleted") << l45 << -1 << "backspace" << QString() << QStringList{warning(l44)} << l44
                                       << 44 << 0;
    QTest::newRow("refused 41st typed") << l40 << -1 << "type"
                                        << "1" << QStringList{warning(l40 + "1"), refusal(l40 + "1")} << l40 << 0 << 40;
    // The cut from 45 to 44 removes the refused character, but 44 is still above 40, so a last
    // warning comes with no refusal after it.
    QTest::newRow("refused 45th typed") << l44 << -1 << "type"
                                        << "1" << QStringList{warning(l44 + "1"), refusal(l44 + "1"), warning(l44)}
                                        << l44 << 0 << 44;
    QTest::newRow("refused 43rd of 45 pasted")
        << l40 << -1 << "paste"
        << "ab1cd"
        << QStringList{warning(l40 + "ab1cd"), refusal(l40 + "ab1cd"), warning(l40 + "ab1c"), refusal(l40 + "ab1c"),
                       warning(l40 + "ab1"),   refusal(l40 + "ab1"),   warning(l40 + "ab")}
        << l40 + "ab" << 0 << 42;
    {
        // The warnings stop once the text is down to 40; the refusals go on.
        const QString t = l38 + "1abcdef";
        QStringList m;
        // Lengths 45 to 41 give a warning and a refusal each, 40 and 39 a refusal only: 12
        // messages, after which 38 letters remain.
        for (int n = 45; n >= 39; --n) {
            if (n > 40)
                m << warning(t.left(n));
            m << refusal(t.left(n));
        }
        QTest::newRow("refused 39th of 45 pasted") << l38 << -1 << "paste"
                                                   << "1abcdef" << m << l38 << 0 << 38;
    }
    QTest::newRow("capitals typed") << QString() << -1 << "type"
                                    << "ABCXYZ" << QStringList() << "ABCXYZ" << 6 << 0;
    QTest::newRow("placeholder pasted") << QString() << -1 << "paste"
                                        << "Type your name here" << QStringList() << "Type your name here" << 19 << 0;
    QTest::newRow("last character deleted") << "a" << -1 << "backspace" << QString() << QStringList() << "" << 0 << 0;

    // A character outside the basic plane is one character: counted once,
    // refused once, cut whole.
    const QString emoji = QStringLiteral("\U0001F600");
    // The emoji takes two UTF-16 units. Cutting a single unit would leave half a pair, which would
    // be refused a second time.
    QTest::newRow("a and an emoji pasted") << QString() << -1 << "paste"
                                           << "a" + emoji << QStringList{refusal("a" + emoji)} << "a" << 0 << 1;
    const QString l39 = letters(39);
    // This is 40 characters but 41 UTF-16 units, so a length check that counted units would
    // wrongly warn here.
    QTest::newRow("39 letters and an emoji pasted")
        << QString() << -1 << "paste" << l39 + emoji << QStringList{refusal(l39 + emoji)} << l39 << 0 << 39;
    QTest::newRow("40 letters and an emoji pasted")
        << QString() << -1 << "paste" << l40 + emoji << QStringList{warning(l40 + emoji), refusal(l40 + emoji)} << l40
        << 0 << 40;
    QTest::newRow("x, an emoji and y pasted")
        << QString() << -1 << "paste"
        << "x" + emoji + "y" << QStringList{refusal("x" + emoji + "y"), refusal("x" + emoji)} << "x" << 0 << 1;
    // Half a pair on its own has no partner to be joined with; it counts as one character and is
    // refused.
    QTest::newRow("a lone surrogate pasted") << QString() << -1 << "paste" << QString(QChar(0xD83D))
                                             << QStringList{refusal(QString(QChar(0xD83D)))} << "" << 0 << 0;
    // The accent is a character of its own here, not composed with the e, so only the accent is
    // cut.
    QTest::newRow("a combining mark after a letter")
        << QString() << -1 << "paste" << QStringLiteral("e\u0301") << QStringList{refusal(QStringLiteral("e\u0301"))}
        << "e" << 0 << 1;
}

void tst_charactercheck::edits()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QStringList, messages);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);

    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    platform::TextBox *box = testsupport::Text1(*form);
    testsupport::selectAllAndDelete(testsupport::Text1(*form));
    if (!before.isEmpty())
        paste(box, before);
    QCOMPARE(box->text(), before);
    // Comes after the paste, which moves the caret itself.
    testsupport::putCaret(box, caret);
    // Preparing the box can bring messages of its own, such as the length warning for 45 pasted
    // letters; only those of the edit under test may count.
    recorder.messages.clear();

    if (how == QLatin1String("type"))
        QTest::keyClicks(box, input);
    else if (how == QLatin1String("paste"))
        paste(box, input);
    else
        QTest::keyClick(box, Qt::Key_Backspace);

    QCOMPARE(recorder.seen(), messages);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->selStart(), selStart);
    QCOMPARE(box->selLength(), selLength);
    // The checks touch neither the grid nor the cover panel.
    QCOMPARE(testsupport::grid(*form, 1, 100), QString(100, u'.'));
    QVERIFY(testsupport::Picture3(*form)->isVisible());
}

void tst_charactercheck::characters_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<bool>("refused");

    QTest::newRow("a") << QChar(u'a') << false;
    QTest::newRow("z") << QChar(u'z') << false;
    QTest::newRow("A") << QChar(u'A') << false;
    QTest::newRow("Z") << QChar(u'Z') << false;
    QTest::newRow("blank") << QChar(u' ') << false;
    QTest::newRow("0") << QChar(u'0') << true;
    QTest::newRow("9") << QChar(u'9') << true;
    QTest::newRow("hyphen") << QChar(u'-') << true;
    QTest::newRow("full stop") << QChar(u'.') << true;
    QTest::newRow("apostrophe") << QChar(u'\'') << true;
    QTest::newRow("code 96") << QChar(u'`') << true;
    QTest::newRow("code 123") << QChar(u'{') << true;
    QTest::newRow("code 64, before A") << QChar(u'@') << true;
    QTest::newRow("code 91, after Z") << QChar(u'[') << true;
    QTest::newRow("e acute") << QChar(u'\u00e9') << true;
    QTest::newRow("E acute") << QChar(u'\u00c9') << true;
}

void tst_charactercheck::characters()
{
    QFETCH(QChar, character);
    QFETCH(bool, refused);

    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    testsupport::selectAllAndDelete(testsupport::Text1(*form));
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("ab"));
    // Both accented rows send the capital's code, 0xC9, as the key and differ only in the text
    // they carry, which is what the box takes in.
    if (character.unicode() < 0x80) {
        QTest::keyClicks(testsupport::Text1(*form), QString(character));
    } else {
        // keyClicks takes ASCII only; an accented key sends its text itself.
        QTest::sendKeyEvent(QTest::Click, testsupport::Text1(*form), Qt::Key(character.toUpper().unicode()),
                            QString(character), Qt::NoModifier);
    }

    const QString typed = QStringLiteral("ab") + character;
    QCOMPARE(recorder.seen(), refused ? QStringList{refusal(typed)} : QStringList());
    QCOMPARE(testsupport::Text1(*form)->text(), refused ? QStringLiteral("ab") : typed);
    // A refusal selects the two letters that are left; an accepted character leaves no selection.
    QCOMPARE(testsupport::Text1(*form)->selLength(), refused ? 2 : 0);
}

void tst_charactercheck::refusalKeepsTranscription()
{
    // On demand, a refusal leaves the last transcription on the grid; the next
    // character typed replaces the whole selected text.
    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    testsupport::selectAllAndDelete(testsupport::Text1(*form));
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("ra"));
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    // Cells beyond the end of the name read as blanks, hence the two underscores.
    QCOMPARE(testsupport::grid(*form, 1, 4), QStringLiteral("ra__"));
    QCOMPARE(recorder.messages.size(), 0);

    QTest::mouseClick(testsupport::Text1(*form), Qt::LeftButton, {},
                      QPoint(testsupport::Text1(*form)->width() - 5, testsupport::Text1(*form)->height() / 2));
    // End drops any selection and puts the caret behind "ra" wherever the click landed, so that
    // "b1" is appended and does not replace the name.
    QTest::keyClick(testsupport::Text1(*form), Qt::Key_End);
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("b1"));
    QCOMPARE(recorder.seen(), QStringList{refusal("rab1")});
    // The grid as recorded while the message was up, which shows that it was not cleared even for
    // that moment.
    QCOMPARE(recorder.messages.at(0).grid.left(4), QStringLiteral("ra__"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("rab"));
    QCOMPARE(testsupport::Text1(*form)->selLength(), 3);
    QCOMPARE(testsupport::grid(*form, 1, 4), QStringLiteral("ra__"));
    QVERIFY(!testsupport::Picture3(*form)->isVisible());

    // "rab" is still selected after the refusal, so c replaces it instead of making "rabc".
    QTest::keyClicks(testsupport::Text1(*form), QStringLiteral("c"));
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("c"));
    QCOMPARE(recorder.messages.size(), 1);
}

void tst_charactercheck::longPasteWithRefusal()
{
    // 100,000 characters, the second refused: each cut brings the text one
    // character nearer to the refused one, and every text above 40 first
    // brings the warning. Checked as the messages come, so that nothing is
    // kept per message.
    constexpr int length = 100000;
    QString text = QStringLiteral("x1") + letters(length - 2);

    auto form = testsupport::openMainWindow();
    testsupport::MessageRecorder recorder(form.get());
    recorder.light = true;
    testsupport::selectAllAndDelete(testsupport::Text1(*form));

    // These two variables predict the next message: the length it should appear over, and whether
    // a warning or a refusal is due. The callback compares each message with them and then moves
    // them on.
    int expectedLength = length;
    bool warningDue = true; // the first run's text is longer than 40
    qsizetype wrong = 0;
    QString firstWrong;
    // The callback holds the local variables by reference and reads the box while the message is
    // being reported, so it sees the text before the next cut.
    recorder.onMessage = [&](const QString &message) {
        const int shown = int(testsupport::Text1(*form)->text().size());
        const QString expected = warningDue ? kTooLong : kNotALetter;
        if (message != expected || shown != expectedLength) {
            // Only the first mismatch is put into words; later ones are just counted, as one slip
            // can throw off many that follow.
            if (wrong++ == 0)
                firstWrong = QStringLiteral("message %1: \"%2\" over %3 characters, expected \"%4\" over %5")
                                 .arg(recorder.count)
                                 .arg(message)
                                 .arg(shown)
                                 .arg(expected)
                                 .arg(expectedLength);
        }
        if (message == kTooLong) {
            warningDue = false;
        } else {
            --expectedLength;
            // After the refusal at 41 the length is 40 and no warning is due, so from there
            // refusal follows refusal until one character is left.
            warningDue = expectedLength > 40;
        }
    };

    const qint64 peakBefore = peakMemoryKb();
    paste(testsupport::Text1(*form), text);
    text.clear();
    const qint64 growth = peakMemoryKb() - peakBefore;

    QVERIFY2(wrong == 0, qPrintable(firstWrong));
    // Refusals come at every length from 100,000 down to 2, which is 99,999; warnings at every
    // length from 100,000 down to 41, which is 99,960.
    QCOMPARE(recorder.count, qsizetype(99999 + 99960));
    QCOMPARE(expectedLength, 1);
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("x"));
    QCOMPARE(testsupport::Text1(*form)->selStart(), 0);
    QCOMPARE(testsupport::Text1(*form)->selLength(), 1);
#if !defined(__SANITIZE_ADDRESS__)
    // The text itself takes 200 kB; a copy kept for each cut would take 10 GB.
    QVERIFY2(growth < 100 * 1024, qPrintable(QStringLiteral("peak grew by %1 kB").arg(growth)));
#else
    // AddressSanitizer holds freed blocks back for a while, so the peak would include cuts that
    // are already released; the limit is not checked in such a build.
    Q_UNUSED(growth);
#endif
}

QTEST_MAIN(tst_charactercheck)
#include "tst_charactercheck.moc"
