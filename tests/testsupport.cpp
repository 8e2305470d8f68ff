#include "tests/testsupport.h"

#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "transcriber/alphabet.h"
#include "transcriber/form2.h"

#include <QApplication>
#include <QTest>

namespace testsupport {

std::unique_ptr<Form2> openMainWindow()
{
    static const bool fonts = [] {
        platform::installFontSubstitutions();
        return true;
    }();
    Q_UNUSED(fonts);
    auto form = std::make_unique<Form2>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("main window did not become active");
    form->Text1->giveFocus();
    return form;
}

QString shownKey(const Form2 &form, int index)
{
    const qint64 shown = form.letter(index)->picture().cacheKey();
    for (const QString &key : alphabet::letterKeys())
        if (form.signBox(key)->picture().cacheKey() == shown)
            return key;
    return QString();
}

QString grid(const Form2 &form, int from, int to)
{
    QString g;
    for (int i = from; i <= to; ++i) {
        const QString key = shownKey(form, i);
        g += key.isEmpty() ? QStringLiteral(".") : key == QLatin1String("space") ? QStringLiteral("_") : key;
    }
    return g;
}

MessageRecorder::MessageRecorder(const Form2 *form)
    : m_form(form)
{
    platform::setMessageAnswerer([this](const QString &text) {
        ++count;
        Message m{text, QString(), QString(), false};
        if (m_form) {
            m.nameBox = light ? QString::number(m_form->Text1->text().size()) : m_form->Text1->text();
            if (!light) {
                m.grid = grid(*m_form);
                m.coverShown = m_form->Picture3->isVisible();
            }
        }
        if (!light || messages.size() < 100)
            messages.append(m);
        if (onMessage)
            onMessage(text);
    });
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageAnswerer({});
}

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const Message &m : messages)
        t << m.text;
    return t;
}

} // namespace testsupport
