// The program file's resources as the resource compiler builds them from
// startup/sildrevantic.rc: the version block (fixed part, strings in their
// order, translation) and icon group 1 with its two images.

#include "tests/bitmapfiles.h"

#include <QFile>
#include <QPair>
#include <QTest>

#include <algorithm>

namespace {

using bitmapfiles::u16;
using bitmapfiles::u32;

// The build has to define SILD_BINARY_DIR as a string literal, because it is joined to the rest of
// the path at compile time.
const QString kResourceFile = QStringLiteral(SILD_BINARY_DIR "/startup/sildrevantic.res");
const QString kIconFile = QStringLiteral("icons/swordfish.ico"); // below assets/

// The type numbers Windows gives to single icon images, version blocks and icon groups.
enum : quint16 { RtIcon = 3, RtVersion = 16, RtGroupIcon = 14 };

// Rounds an offset up to a multiple of four: 5 gives 8, and 8 stays 8. It counts from the start of
// the byte array, so entries and version blocks have to begin at such a multiple there.
qsizetype aligned(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// A resource's type or name: a number, or a text.
struct Id
{
    // Stays 0 when the resource goes by a text, so a search by number has to check that text is
    // empty as well.
    quint16 number = 0;
    QString text;
};

// Reads a type or name at `at`; false when it runs past `end`.
bool readId(const QByteArray &d, qsizetype &at, qsizetype end, Id &id)
{
    if (at + 2 > end)
        return false;
    // The value 0xffff announces a number in the next two bytes: FF FF 03 00 reads as 3. Anything
    // else is the first character of a text that ends with a zero.
    if (u16(d, at) == 0xffff) {
        if (at + 4 > end)
            return false;
        id.number = u16(d, at + 2);
        at += 4;
        return true;
    }
    while (at + 2 <= end && u16(d, at) != 0) {
        id.text += QChar(u16(d, at));
        at += 2;
    }
    // Steps over the terminator. If the loop ended because the bytes ran out, this moves past end
    // and the function returns false.
    at += 2;
    return at <= end;
}

struct Resource
{
    Id type;
    Id name;
    quint16 language = 0;
    QByteArray data;
};

// The resources of a .res file, the leading empty one left out; an
// empty list and `error` set when the file is not well formed.
QList<Resource> readResources(const QByteArray &d, QString &error)
{
    QList<Resource> list;
    qsizetype at = 0;
    bool first = true;
    // Empty input never enters the loop and gives an empty list without an error; initTestCase
    // then fails when it finds no version resource.
    while (at < d.size()) {
        if (at + 8 > d.size()) {
            error = QStringLiteral("truncated header at %1").arg(at);
            return {};
        }
        const quint32 dataSize = u32(d, at);
        const quint32 headerSize = u32(d, at + 4);
        const qsizetype headerEnd = at + qsizetype(headerSize);
        // Both sizes are widened before they are added, so on a 64-bit build two large 32-bit
        // values cannot wrap round and pass the check.
        if (headerSize < 24 || headerEnd + qsizetype(dataSize) > d.size()) {
            error = QStringLiteral("bad sizes at %1").arg(at);
            return {};
        }
        Resource r;
        qsizetype p = at + 8;
        if (!readId(d, p, headerEnd, r.type) || !readId(d, p, headerEnd, r.name)) {
            error = QStringLiteral("bad type or name at %1").arg(at);
            return {};
        }
        p = aligned(p);
        // Sixteen fixed bytes follow the padded name. The language stands at offset 6, after a
        // 4-byte data version and 2 bytes of flags.
        if (p + 16 > headerEnd) {
            error = QStringLiteral("short header at %1").arg(at);
            return {};
        }
        r.language = u16(d, p + 6);
        r.data = d.mid(headerEnd, dataSize);
        if (first) {
            // The file opens with an empty entry of type 0.
            if (dataSize != 0 || r.type.number != 0) {
                error = QStringLiteral("no leading empty entry");
                return {};
            }
            first = false;
        } else {
            list.append(r);
        }
        // The data size leaves out the padding: data ending at 69 puts the next entry at 72. After
        // the last entry this may point past the end, which simply ends the loop.
        at = aligned(headerEnd + dataSize);
    }
    return list;
}

// One node of the version block: key, value, children.
struct VersionNode
{
    QString key;
    quint16 type = 0; // 1 text, 0 binary
    QByteArray value; // binary value
    QString text;     // text value, without its terminator
    QList<VersionNode> children;
};

// Reads the node at `at` and, by recursion, its children, none of which may reach past their
// parent's end. On success next is the node's end without padding; on failure node may be partly
// filled.
bool readNode(const QByteArray &d, qsizetype at, qsizetype limit, VersionNode &node, qsizetype &next)
{
    if (at + 6 > limit)
        return false;
    const quint16 length = u16(d, at);
    const quint16 valueLength = u16(d, at + 2);
    node.type = u16(d, at + 4);
    const qsizetype end = at + length;
    // A length below the six header bytes is refused, which also makes sure that every child moves
    // the reading position forward.
    if (length < 6 || end > limit)
        return false;
    qsizetype p = at + 6;
    while (p + 2 <= end && u16(d, p) != 0) {
        node.key += QChar(u16(d, p));
        p += 2;
    }
    // Skips the key's terminator and the padding. In a node at offset 0 the key "Translation" ends
    // at 6 + 22 + 2 = 30, so its value starts at 32.
    p = aligned(p + 2);
    if (valueLength > 0) {
        // Text values count in 16-bit characters, terminator included.
        const qsizetype bytes = node.type == 1 ? 2 * qsizetype(valueLength) : qsizetype(valueLength);
        if (p + bytes > end)
            return false;
        node.value = d.mid(p, bytes);
        if (node.type == 1) {
            for (qsizetype i = 0; i + 1 < bytes; i += 2) {
                const quint16 c = u16(d, p + i);
                if (c == 0)
                    break;
                node.text += QChar(c);
            }
        }
        // In a node without children the padding can carry p past end; the loop below then does
        // not run.
        p = aligned(p + bytes);
    }
    while (p < end) {
        VersionNode child;
        qsizetype after = 0;
        if (!readNode(d, p, end, child, after))
            return false;
        node.children.append(child);
        p = aligned(after);
    }
    next = end;
    return true;
}

// Returns the first match, whatever its language, or null. The pointer leads into the list and
// holds only as long as the list is not changed.
const Resource *find(const QList<Resource> &list, quint16 type, quint16 name)
{
    for (const Resource &r : list)
        if (r.type.number == type && r.name.number == name && r.name.text.isEmpty())
            return &r;
    return nullptr;
}

} // namespace

class tst_versionresource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheExpectedResources();
    void fixedPart();
    void strings();
    void translation();
    void iconGroup();
    void iconImages_data();
    void iconImages();

private:
    // Filled once in initTestCase and only read afterwards. Qt Test skips the other tests when
    // initTestCase fails, so they can count on a parsed file.
    QList<Resource> m_resources;
    VersionNode m_version;
};

void tst_versionresource::initTestCase()
{
    QFile file(kResourceFile);
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(kResourceFile
                        + QStringLiteral(" is missing: the build compiles it with "
                                         "i686-w64-mingw32-windres (binutils-mingw-w64-i686)")));
    QString error;
    m_resources = readResources(file.readAll(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const Resource *version = find(m_resources, RtVersion, 1);
    QVERIFY(version);
    qsizetype next = 0;
    QVERIFY(readNode(version->data, 0, version->data.size(), m_version, next));
    // The root node has to cover the whole resource, with no bytes left behind it.
    QCOMPARE(next, version->data.size());
}

void tst_versionresource::onlyTheExpectedResources()
{
    QList<QPair<quint16, quint16>> found;
    for (const Resource &r : m_resources) {
        QVERIFY(r.type.text.isEmpty() && r.name.text.isEmpty());
        found.append({r.type.number, r.name.number});
        QCOMPARE(r.language, quint16(0x0409));
    }
    // Sorted by type and then by name, so the order in which the resource compiler wrote the
    // entries does not matter.
    std::sort(found.begin(), found.end());
    const QList<QPair<quint16, quint16>> expected = {
        {RtIcon, 30001}, {RtIcon, 30002}, {RtGroupIcon, 1}, {RtVersion, 1}};
    QCOMPARE(found, expected);
}

void tst_versionresource::fixedPart()
{
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
    QCOMPARE(m_version.type, quint16(0));
    const QByteArray &f = m_version.value;
    // Thirteen 32-bit fields. The size is checked first because the reads below go up to offset
    // 48.
    QCOMPARE(f.size(), 52);
    QCOMPARE(u32(f, 0), 0xFEEF04BDu);  // signature
    QCOMPARE(u32(f, 4), 0x00010000u);  // structure version
    QCOMPARE(u32(f, 8), 0x00010000u);  // file version 1.0 …
    QCOMPARE(u32(f, 12), 0x00000000u); // … .0.0
    QCOMPARE(u32(f, 16), 0x00010000u); // product version 1.0 …
    QCOMPARE(u32(f, 20), 0x00000000u); // … .0.0
    QCOMPARE(u32(f, 28), 0u);          // no file flags
    QCOMPARE(u32(f, 32), 0x00000004u); // 32-bit Windows
    QCOMPARE(u32(f, 36), 0x00000001u); // an application
    QCOMPARE(u32(f, 40), 0u);          // subtype
    QCOMPARE(u32(f, 44), 0u);          // no file date
    QCOMPARE(u32(f, 48), 0u);
}

void tst_versionresource::strings()
{
    QStringList blocks;
    for (const VersionNode &n : m_version.children)
        blocks << n.key;
    // Checked before at(0), which needs the child to exist. The order counts too, since
    // translation() takes the second block by its position.
    QCOMPARE(blocks, QStringList({QStringLiteral("StringFileInfo"), QStringLiteral("VarFileInfo")}));

    const VersionNode &info = m_version.children.at(0);
    QCOMPARE(info.children.size(), 1);
    const VersionNode &table = info.children.at(0);
    // The key is the language 0409 followed by the code page 04B0 (1200, Unicode), in hexadecimal;
    // toUpper accepts either case of the digits.
    QCOMPARE(table.key.toUpper(), QStringLiteral("040904B0"));

    QList<QPair<QString, QString>> entries;
    for (const VersionNode &s : table.children) {
        QCOMPARE(s.type, quint16(1));
        QVERIFY(s.children.isEmpty());
        entries.append({s.key, s.text});
    }
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("CompanyName"), QStringLiteral("Vardek Studio")},
        {QStringLiteral("ProductName"), QStringLiteral("sildrevantic")},
        {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
        {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
        {QStringLiteral("InternalName"), QStringLiteral("sildrevantic")},
        {QStringLiteral("OriginalFilename"), QStringLiteral("sildrevantic.exe")},
    };
    // Comparing whole lists checks the order and number of the strings along with their texts.
    QCOMPARE(entries, expected);
}

void tst_versionresource::translation()
{
    const VersionNode &vars = m_version.children.at(1);
    QCOMPARE(vars.children.size(), 1);
    const VersionNode &translation = vars.children.at(0);
    QCOMPARE(translation.key, QStringLiteral("Translation"));
    QCOMPARE(translation.type, quint16(0));
    // Two 16-bit numbers, language and code page, which have to agree with the key of the string
    // table.
    QCOMPARE(translation.value.size(), 4);
    QCOMPARE(u16(translation.value, 0), quint16(0x0409)); // US English
    QCOMPARE(u16(translation.value, 2), quint16(0x04B0)); // Unicode
}

void tst_versionresource::iconGroup()
{
    const Resource *group = find(m_resources, RtGroupIcon, 1);
    QVERIFY(group);
    const QByteArray &g = group->data;
    // A 6-byte header and 14 bytes for each image, 34 in all.
    QCOMPARE(g.size(), 6 + 2 * 14);
    QCOMPARE(u16(g, 0), quint16(0));
    QCOMPARE(u16(g, 2), quint16(1));
    QCOMPARE(u16(g, 4), quint16(2));
    const int sizes[] = {32, 16};
    const quint16 ids[] = {30001, 30002};
    for (int i = 0; i < 2; ++i) {
        // The entries start at 6 and 20. Within one, width, height and number of colours take a
        // byte each; the casts to quint8 keep values above 127 from turning negative where char is
        // signed.
        const int e = 6 + 14 * i;
        QCOMPARE(int(quint8(g[e])), sizes[i]);
        QCOMPARE(int(quint8(g[e + 1])), sizes[i]);
        QCOMPARE(int(quint8(g[e + 2])), 16);
        QCOMPARE(int(quint8(g[e + 3])), 0);
        QCOMPARE(u16(g, e + 4), quint16(1));
        QCOMPARE(u16(g, e + 6), quint16(4));
        // Where an icon file has the offset of the image, a group entry has the number of the
        // RtIcon resource that holds it.
        QCOMPARE(u16(g, e + 12), ids[i]);
        const Resource *image = find(m_resources, RtIcon, ids[i]);
        QVERIFY(image);
        QCOMPARE(u32(g, e + 8), quint32(image->data.size()));
    }
}

// index is the image's place in the icon file, id its resource number, so each row ties one to the
// other.
void tst_versionresource::iconImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::newRow("30001, 32 x 32") << 0 << 30001 << 32;
    QTest::newRow("30002, 16 x 16") << 1 << 30002 << 16;
}

void tst_versionresource::iconImages()
{
    QFETCH(int, index);
    QFETCH(int, id);
    QFETCH(int, size);
    const Resource *image = find(m_resources, RtIcon, quint16(id));
    QVERIFY(image);
    const QByteArray &d = image->data;
    // An icon image with a BITMAPINFOHEADER, as the reader takes it.
    const bitmapfiles::IconImage header = bitmapfiles::readIconImage(d);
    QVERIFY2(header.error.isEmpty(), qPrintable(header.error));
    QCOMPARE(header.width, size);
    // The header counts the colour rows and the mask rows together, so a 32 pixel image states 64.
    QCOMPARE(header.headerHeight, 2 * size);
    QCOMPARE(header.bits, 4);

    // The same image as the window's icon file holds.
    const bitmapfiles::IconFile ico = bitmapfiles::readIconFile(bitmapfiles::assetBytes(kIconFile));
    QVERIFY2(ico.error.isEmpty(), qPrintable(ico.error));
    QVERIFY(index < ico.entries.size());
    QCOMPARE(ico.entries[index].width, size);
    // Byte for byte, header, palette and mask included.
    QCOMPARE(d, ico.entries[index].data);
}

QTEST_MAIN(tst_versionresource)
#include "tst_versionresource.moc"
