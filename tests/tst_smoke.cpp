/*
 * Opens the main window and checks the text its name box starts with.
 */
#include "platform/textbox.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"

#include <QTest>

class tst_smoke : public QObject
{
    Q_OBJECT
private slots:
    void opens();
};

void tst_smoke::opens()
{
    auto form = testsupport::openMainWindow();
    QCOMPARE(form->Text1->text(), QStringLiteral("Type your name here"));
}

// A Q_OBJECT class declared in a .cpp needs the .moc include below.
QTEST_MAIN(tst_smoke)
#include "tst_smoke.moc"
