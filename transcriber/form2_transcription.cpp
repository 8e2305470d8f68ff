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
constexpr int kTransformKeys = 121;
constexpr int kOnlineKeys = 201;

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
    if (alphabet::characterCode(letter) == 32)
        result = QStringLiteral("space");
    if (alphabet::characterCode(letter) != 32)
        result = letter;
    return result;
}

void Form2::blankAllCells()
{
    for (counter = 1; counter <= form2layout::kCellCount; counter++)
        letter(counter)->setPicture(signBox(QStringLiteral("space"))->picture());
}

qint16 Form2::lastPosition() const
{
    // Beyond the last cell nothing can be shown.
    return std::min<qint16>(transleted_field_length, form2layout::kCellCount);
}

bool Form2::positionIsValid() const
{
    const QString character = alphabet::lowerCase(data_to_be_translated.mid(counter - 1, 1));
    return alphabet::isValidCode(alphabet::characterCode(character));
}

void Form2::keyPass(QVector<QString> &keys)
{
    for (counter = 1; counter <= lastPosition(); counter++) {
        if (!positionIsValid())
            continue;
        const QString character = alphabet::lowerCase(data_to_be_translated.mid(counter - 1, 1));
        if (alphabet::characterCode(character) == 32) {
            keys[counter] = QStringLiteral("space");
        } else {
            const QString temp = character;
            keys[counter] = translate_letter_to_sildrev(temp);
        }
    }
}

void Form2::picturePass(const QVector<QString> &keys)
{
    const QStringList &names = alphabet::letterKeys();
    for (counter = 1; counter <= lastPosition(); counter++) {
        if (!positionIsValid())
            continue;
        for (int i = 0; i < names.size(); ++i) {
            if (keys[counter] == names[i]) {
                letter(counter)->setPicture(m_signBoxes[i]->picture());
                break;
            }
        }
    }
}

void Form2::Command1_Click()
{
    QVector<QString> keys(kTransformKeys);
    blankAllCells();
    data_to_be_translated = Text1->text();
    transleted_field_length = lengthOf(data_to_be_translated);
    if (data_to_be_translated.isEmpty() || Text1->text() == kPlaceholder) {
        platform::messageBox(this, kTypeSomething);
        Text1->setText(QString());
        Text1->giveFocus();
        return;
    }
    Picture3->hide();
    keyPass(keys);
    picturePass(keys);
}

void Form2::Text1_Change()
{
    // A cut of the check below: the run it starts is carried out by the
    // check's own loop, so that a long text never nests deeply.
    if (m_cutting)
        return;

    // A character is one code point, wherever the check counts, reads or
    // cuts: an emoji is one character, never half of one.
    qsizetype length = alphabet::characterCount(Text1->text());
    if (length > kLongestName)
        platform::messageBox(this, kTooLong);

    const qsizetype end = length;
    int cuts = 0;
    qsizetype at = 0; // where the character at `position` starts, in UTF-16 units
    for (qsizetype position = 1; position <= end; ++position) {
        // Only this check's own cuts change the text while it runs, and
        // they shorten it from the end: a position past the end is gone.
        if (position > length)
            break;
        const alphabet::Character c = alphabet::characterAt(Text1->text(), at);
        at += c.units;
        if (alphabet::isValidCharacter(c.code))
            continue;
        // Each cut starts a run over the shortened text: its warning, then
        // its check, which finds the same refused character again while it
        // is still there; the characters before it passed already.
        const platform::TextBox::Deferral layoutOnce(*Text1);
        do {
            platform::messageBox(this, kNotALetter);
            m_cutting = true;
            {
                const qsizetype size = Text1->text().size();
                Text1->truncateText(size - alphabet::lastCharacterUnits(Text1->text()));
            }
            m_cutting = false;
            --length;
            ++cuts;
            if (length > kLongestName)
                platform::messageBox(this, kTooLong);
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
    blankAllCells();
    data_to_be_translated = Text1->text();
    transleted_field_length = lengthOf(data_to_be_translated);
    if (Text1->text() == kPlaceholder) {
        Text1->setText(QStringLiteral(" "));
        platform::messageBox(this, kTypeSomething);
        return;
    }
    Picture3->hide();
    QVector<QString> keys(kOnlineKeys);
    keyPass(keys);
    picturePass(keys);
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
    Text1->setText(QString());
    Picture3->show();
    Text1->giveFocus();
}
