#include "transcriber/form2.h"

#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "transcriber/alphabet.h"
#include "transcriber/form2layout.h"

#include <QPushButton>

#include <algorithm>

namespace {

const QString kPlaceholder = QString::fromLatin1(form2layout::kPlaceholder);
const QString kTypeSomething = QStringLiteral("You must type at least one character..");
const QString kTooLong = QStringLiteral("SORRY, YOUR NAME MUST NOT EXCEED 40 CHAR.");
const QString kNotALetter = QStringLiteral("sorry, your letters must be from a-z");

constexpr int kLongestName = 40;

// The name's length as the window keeps it: a 16-bit count, which a name of
// more than 32767 characters fills to the top.
qint16 lengthOf(const QString &name)
{
    return qint16(std::min<qsizetype>(name.size(), 32767));
}

} // namespace

QString Form2::translate_letter_to_sildrev(const QString &letter)
{
    QString result;
    const int code = alphabet::characterCode(letter);
    if (code == 32)
        result = QStringLiteral("space");
    if (code != 32)
        result = letter;
    return result;
}

// The cells' pictures are settled on the way and shown once, at the end of
// a run or before a message box: nothing can see the cells in between, and
// a cell that ends with the picture it had is not touched at all.
void Form2::blankAllCells()
{
    m_gridShowsOnlineRun = false;
    for (counter = 1; counter <= form2layout::kCellCount; counter++)
        m_nextSign[counter] = kSpaceSign;
}

void Form2::showCells()
{
    for (int i = 1; i <= form2layout::kCellCount; ++i) {
        if (m_nextSign[i] == m_shownSign[i])
            continue;
        m_shownSign[i] = m_nextSign[i];
        m_cells[i]->setPicture(m_signPictures[m_shownSign[i]]);
    }
}

void Form2::tell(const QString &message)
{
    showCells();
    platform::messageBox(this, message);
}

inline qint16 Form2::lastPosition() const
{
    // Beyond the last cell nothing can be shown.
    return std::min<qint16>(transleted_field_length, form2layout::kCellCount);
}

inline char32_t Form2::characterAtCounter() const
{
    return alphabet::lowerCase(char32_t(data_to_be_translated[counter - 1].unicode()));
}

void Form2::keyPass(KeyList &keys)
{
    const QStringList &names = alphabet::letterKeys();
    QString *key = keys.data();
    for (counter = 1; counter <= lastPosition(); counter++) {
        const char32_t c = characterAtCounter();
        if (!alphabet::isValidCharacter(c))
            continue;
        // The pass gives the blank its key itself and hands a letter over
        // as a text of its own, the name of its sign box.
        if (alphabet::characterCode(c) == 32)
            key[counter] = names[0];
        else
            key[counter] = translate_letter_to_sildrev(names[int(c - U'a') + 1]);
    }
}

void Form2::picturePass(const KeyList &keys)
{
    for (counter = 1; counter <= lastPosition(); counter++) {
        if (!alphabet::isValidCharacter(characterAtCounter()))
            continue;
        const int sign = alphabet::keyIndex(keys[counter]);
        if (sign >= 0)
            m_nextSign[counter] = qint8(sign);
    }
}

void Form2::Command1_Click()
{
    KeyList keys(kTransformKeys);
    blankAllCells();
    data_to_be_translated = Text1->text();
    transleted_field_length = lengthOf(data_to_be_translated);
    if (data_to_be_translated.isEmpty() || Text1->text() == kPlaceholder) {
        tell(kTypeSomething);
        Text1->setText(QString());
        Text1->giveFocus();
        return;
    }
    Picture3->hide();
    keyPass(keys);
    picturePass(keys);
    showCells();
}

void Form2::Text1_Change()
{
    // A cut of the check below: the run it starts is carried out by the
    // check's own loop, so that a long text never nests deeply.
    if (m_cutting)
        return;

    // A character is one code point, wherever the check counts, reads or
    // cuts: an emoji is one character, never half of one. Only this check's
    // own cuts change the text while it runs, and they shorten it from the
    // end, so the text is read once.
    const QString text = Text1->text();
    qsizetype length = alphabet::characterCount(text);
    if (length > kLongestName)
        tell(kTooLong);

    const qsizetype end = length;
    int cuts = 0;
    qsizetype at = 0; // where the character at `position` starts, in UTF-16 units
    for (qsizetype position = 1; position <= end; ++position) {
        if (position > length)
            break;
        const alphabet::Character c = alphabet::characterAt(text, at);
        at += c.units;
        if (alphabet::isValidCharacter(c.code))
            continue;
        // Each cut starts a run over the shortened text: its warning, then
        // its check, which finds the same refused character again while it
        // is still there; the characters before it passed already.
        const platform::TextBox::Deferral layoutOnce(*Text1);
        do {
            tell(kNotALetter);
            m_cutting = true;
            // Nothing may hold the text while it is cut, or the cut copies it.
            const qsizetype left = [this] {
                const QString now = Text1->text();
                return now.size() - alphabet::lastCharacterUnits(now);
            }();
            Text1->truncateText(left);
            m_cutting = false;
            --length;
            ++cuts;
            if (length > kLongestName)
                tell(kTooLong);
        } while (position <= length);
        break;
    }

    // The innermost run ends with its online run; then each run that made a
    // cut selects the text that is left, and ends with its own online run.
    onlineRun();
    for (int i = 0; i < cuts; ++i) {
        Text1->setSelLength(int(Text1->text().size()));
        onlineRun();
    }
}

void Form2::onlineRun()
{
    if (onlineflage != -1)
        return;
    Command1->setEnabled(false);
    // Over the text whose online run the grid shows already (as after each
    // cut of a long paste), a run would only give the same grid again.
    const QString text = Text1->text();
    if (m_gridShowsOnlineRun && text == data_to_be_translated) {
        Picture3->hide();
        return;
    }
    blankAllCells();
    data_to_be_translated = text;
    transleted_field_length = lengthOf(data_to_be_translated);
    if (text == kPlaceholder) {
        showCells();
        Text1->setText(QStringLiteral(" "));
        tell(kTypeSomething);
        return;
    }
    Picture3->hide();
    KeyList keys(kOnlineKeys);
    keyPass(keys);
    picturePass(keys);
    showCells();
    m_gridShowsOnlineRun = true;
}

void Form2::online_Click()
{
    onlineflage = -1;
    Command1->setEnabled(false);
}

void Form2::B_pressed_Click()
{
    onlineflage = 0;
    Command1->setEnabled(true);
}

void Form2::Command2_Click()
{
    blankAllCells();
    showCells();
    Text1->setText(QString());
    Picture3->show();
    Text1->giveFocus();
}
