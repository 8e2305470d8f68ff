// The drawing tool against the committed pictures: run into a folder of its
// own, it writes every picture the program embeds, and every file it writes
// is the one in assets/, byte for byte. A picture and the code that draws
// it cannot drift apart unnoticed.

#include "tests/bitmapfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using bitmapfiles::assetBytes;
using bitmapfiles::assetPath;

// The files below `root`, as paths relative to it, sorted.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Where `drawn` first differs from `committed`; empty when they are the
// same bytes.
QString firstDifference(const QByteArray &drawn, const QByteArray &committed)
{
    const qsizetype common = qMin(drawn.size(), committed.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (drawn[i] != committed[i])
            return QStringLiteral("first differs at byte %1: drawn 0x%2, committed 0x%3")
                .arg(i)
                .arg(quint8(drawn[i]), 2, 16, QLatin1Char('0'))
                .arg(quint8(committed[i]), 2, 16, QLatin1Char('0'));
    }
    if (drawn.size() != committed.size())
        return QStringLiteral("first differs at byte %1: drawn %2 bytes, committed %3")
            .arg(common)
            .arg(drawn.size())
            .arg(committed.size());
    return {};
}

// One row a file, named by its path.
void addFileRows(const QStringList &names)
{
    QTest::addColumn<QString>("name");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class tst_drawingtool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnFileIsCommitted_data();
    void drawnFileIsCommitted();
    void embeddedPictureIsDrawn_data();
    void embeddedPictureIsDrawn();

private:
    QTemporaryDir m_dir;
    QStringList m_drawn;
    QStringList m_embedded;
};

void tst_drawingtool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(SILD_DRAW_ASSETS), {m_dir.path()});
    QVERIFY2(tool.waitForStarted(), qPrintable(tool.errorString()));
    QVERIFY(tool.waitForFinished(300000));
    const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == 0, qPrintable(errors));
    m_drawn = filesBelow(m_dir.path());
    QVERIFY(!m_drawn.isEmpty());

    // The program's resources hold Qt's own files too; ours are the ones
    // that stand in assets/.
    for (const QString &name : filesBelow(QStringLiteral(":/")))
        if (QFileInfo::exists(assetPath(name)))
            m_embedded << name;
    QVERIFY(!m_embedded.isEmpty());
}

void tst_drawingtool::drawnFileIsCommitted_data()
{
    addFileRows(m_drawn);
}

void tst_drawingtool::drawnFileIsCommitted()
{
    QFETCH(QString, name);
    QVERIFY2(QFileInfo::exists(assetPath(name)), qPrintable(name + QStringLiteral(" is drawn but not in assets/")));
    QFile drawn(m_dir.filePath(name));
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    const QString difference = firstDifference(drawn.readAll(), assetBytes(name));
    QVERIFY2(difference.isEmpty(), qPrintable(name + QStringLiteral(": ") + difference));
}

void tst_drawingtool::embeddedPictureIsDrawn_data()
{
    addFileRows(m_embedded);
}

void tst_drawingtool::embeddedPictureIsDrawn()
{
    QFETCH(QString, name);
    QVERIFY2(m_drawn.contains(name), qPrintable(name + QStringLiteral(" is embedded but the tool does not draw it")));
}

QTEST_MAIN(tst_drawingtool)
#include "tst_drawingtool.moc"
