// Which characters have a sign, the letter key each one gets, and how a
// cell shows the sign picture it is given.

#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "tests/testsupport.h"
#include "transcriber/alphabet.h"
#include "transcriber/form2.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// Checks the character rules from two sides: by calling the alphabet functions directly, and
// through the main window, where text goes into the name box and a click on Transform fills the
// cells. A slot ending in _data builds the table for the slot of the same name, which then runs
// once per row. The other slots look at how a letter leads to its key and a key to its sign box.
// Each slot that needs a form builds its own, so nothing carries over except the application
// palette, which one test changes and puts back.
class tst_alphabet : public QObject
{
    Q_OBJECT

private slots:
    void characters_data();
    void characters();
    void translateLetter();
    void keysNameDistinctBoxes();
    void cellSharesAndDrawsUnscaled_data();
    void cellSharesAndDrawsUnscaled();
};

// The rows sit on both sides of each edge: 31 and 33 around the blank, 64 and 91 around the
// capitals, 96 and 123 around the small letters. Full Unicode lower-casing would turn the Kelvin
// sign into a plain k, so that row fails if lowerCase reaches beyond A to Z.
void tst_alphabet::characters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("key"); // empty: not a valid character
    const struct
    {
        const char *tag;
        char16_t code;
        const char *key;
    } rows[] = {
        {"code 31", 31, ""},
        {"blank", 32, "space"},
        {"code 33", 33, ""},
        {"code 64 @", 64, ""},
        {"A", 'A', "a"},
        {"Z", 'Z', "z"},
        {"code 91 [", 91, ""},
        {"code 96 `", 96, ""},
        {"a", 'a', "a"},
        {"q", 'q', "q"},
        {"z", 'z', "z"},
        {"code 123 {", 123, ""},
        {"digit 0", '0', ""},
        {"digit 7", '7', ""},
        {"hyphen", '-', ""},
        {"full stop", '.', ""},
        {"apostrophe", '\'', ""},
        {"tab", '\t', ""},
        {"no-break space", 0x00A0, ""},
        {"e acute", 0x00E9, ""},
        {"E acute", 0x00C9, ""},
        {"Greek alpha", 0x03B1, ""},
        {"Cyrillic a", 0x0430, ""},
        {"Kelvin sign", 0x212A, ""},
        {"dotted capital I", 0x0130, ""},
    };
    for (const auto &r : rows)
        QTest::newRow(r.tag) << QString(QChar(r.code)) << QString::fromLatin1(r.key);
}

void tst_alphabet::characters()
{
    QFETCH(QString, character);
    QFETCH(QString, key);
    const bool valid = !key.isEmpty();
    // The text is lowered before its code is taken, so "A" is judged by 97, the code of "a", not
    // by 65.
    QCOMPARE(alphabet::isValidCode(alphabet::characterCode(alphabet::lowerCase(character))), valid);

    // As the user meets it: typed into the name box, then Transform.
    testsupport::MessageRecorder messages;
    auto form = testsupport::openMainWindow();
    // The leading b gives a refusal something to keep, and puts an accepted character in cell 2,
    // away from the first cell.
    testsupport::Text1(*form)->insert(QStringLiteral("b") + character);
    if (!valid) {
        QCOMPARE(messages.texts(), QStringList{testsupport::kNotALetter});
        QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("b"));
        return;
    }
    QVERIFY(messages.messages.isEmpty());
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    QCOMPARE(testsupport::shownKey(*form, 1), QStringLiteral("b"));
    QCOMPARE(testsupport::shownKey(*form, 2), key);
    // Transform lowers only what it looks up: a typed "A" shows the sign "a" but stays a capital
    // in the box.
    QCOMPARE(testsupport::Text1(*form)->text(), QStringLiteral("b") + character);
}

void tst_alphabet::translateLetter()
{
    Form2 form;
    struct
    {
        QString letter;
        QString key;
    } cases[] = {
        {QStringLiteral("q"), QStringLiteral("q")},
        {QStringLiteral(" "), QStringLiteral("space")},
        {QStringLiteral("a"), QStringLiteral("a")},
        {QString(), QString()}, // outside its use; no crash
    };
    for (const auto &c : cases) {
        const QString before = c.letter;
        // A modifiable copy is passed, so a change made through a reference parameter would show
        // in the second comparison.
        QString letter = c.letter;
        QCOMPARE(form.translate_letter_to_sildrev(letter), c.key);
        QCOMPARE(letter, before);
    }
}

void tst_alphabet::keysNameDistinctBoxes()
{
    Form2 form;
    const QStringList &keys = alphabet::letterKeys();
    QCOMPARE(keys.size(), 27);
    QSet<const platform::PictureBox *> boxes;
    for (const QString &key : keys) {
        const platform::PictureBox *box = form.signBox(key);
        QVERIFY2(box, qPrintable(key));
        QCOMPARE(box->objectName(), key);
        QVERIFY(!box->picture().isNull());
        boxes.insert(box);
    }
    // The set drops repeats, so 27 entries, for 26 letters and the blank, prove that no two keys
    // share a box.
    QCOMPARE(boxes.size(), 27);
    QCOMPARE(form.signBox(QStringLiteral("A")), nullptr);
    QCOMPARE(form.signBox(QStringLiteral("Space")), nullptr);
    // Next to the letters, and no key at all.
    for (const char *none : {"`", "{", "", "ab", "spaces"})
        QVERIFY2(!form.signBox(QString::fromLatin1(none)), none);
}

void tst_alphabet::cellSharesAndDrawsUnscaled_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("c, 48 wide") << QStringLiteral("c");
    QTest::newRow("o, 49 wide") << QStringLiteral("o");
    QTest::newRow("a, 50 wide") << QStringLiteral("a");
    QTest::newRow("e, 24 bits") << QStringLiteral("e");
}

void tst_alphabet::cellSharesAndDrawsUnscaled()
{
    QFETCH(QString, name);
    // A window colour other than white shows where the cell's own background is.
    const QPalette saved = QApplication::palette();
    QPalette tinted = saved;
    const QColor tint(200, 230, 255);
    tinted.setColor(QPalette::Base, tint);
    QApplication::setPalette(tinted);
    auto form = testsupport::openMainWindow();
    // Restored before the first check, because a failing check leaves the function at once and the
    // tint would reach later tests. The form has to keep the colours it opened with.
    QApplication::setPalette(saved);

    QTest::keyClicks(testsupport::Text1(*form), name + name);
    QTest::mouseClick(testsupport::Command1(*form), Qt::LeftButton);
    // Both cells share the very picture of the sign box.
    const QPixmap sign = form->signBox(name)->picture();
    // Equal cache keys mean shared pixmap data; a scaled or reloaded copy would differ even with
    // identical pixels.
    QCOMPARE(form->letter(1)->picture().cacheKey(), sign.cacheKey());
    QCOMPARE(form->letter(2)->picture().cacheKey(), sign.cacheKey());

    const QImage picture = sign.toImage().convertToFormat(QImage::Format_RGB32);
    auto *cell2 = form->findChild<platform::PictureBox *>(QStringLiteral("letter(2)"));
    const QImage shown = cell2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(57, 57));
    QCOMPARE(picture.height(), 50);
    for (int y = 0; y < 57; ++y) {
        for (int x = 0; x < 57; ++x) {
            // For "c", 48 wide, column 47 still comes from the picture, while column 48 and row 50
            // must already show the tint.
            const QRgb expected = (x < picture.width() && y < 50) ? picture.pixel(x, y) : tint.rgb();
            if (shown.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(tst_alphabet)
#include "tst_alphabet.moc"
