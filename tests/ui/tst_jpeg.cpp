// SPDX-License-Identifier: MIT
// The JPEG decoder: a built-in picture decodes as Qt's own reader decodes it, and a damaged one,
// or one too large to hold, gives an empty picture and the reason.
#include "controls/jpeg.h"
#include "memory_limit.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

using namespace Qt::StringLiterals;

// Under AddressSanitizer an allocation that fails returns null, as it does without it, instead
// of ending the test.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace {
QByteArray builtIn(const QString& name)
{
    QFile file(u":/pictures/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the segment with the given marker starts, among those before the scan data; -1 if
// there is none.
qsizetype segment(const QByteArray& data, uchar marker)
{
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= data.size() && uchar(data[at]) == 0xFF) {
        if (uchar(data[at + 1]) == marker)
            return at;
        if (uchar(data[at + 1]) == 0xDA) // the scan's header: its data follows
            return -1;
        at += 2 + (uchar(data[at + 2]) << 8 | uchar(data[at + 3]));
    }
    return -1;
}

// The picture, with its baseline frame header claiming another size.
QByteArray withSize(QByteArray data, int width, int height)
{
    const qsizetype frame = segment(data, 0xC0);
    if (frame < 0)
        return {};
    // FF C0, length (2 bytes), precision (1), height (2), width (2)
    data[frame + 5] = char(height >> 8);
    data[frame + 6] = char(height & 0xFF);
    data[frame + 7] = char(width >> 8);
    data[frame + 8] = char(width & 0xFF);
    return data;
}

// The picture, with a run of bytes in the middle of its scan data replaced.
QByteArray withScanOverwritten(QByteArray data, char byte)
{
    const qsizetype scan = segment(data, 0xDA);
    if (scan < 0)
        return {};
    const qsizetype start = scan + 2 + (uchar(data[scan + 2]) << 8 | uchar(data[scan + 3]));
    const qsizetype middle = start + (data.size() - start) / 2;
    for (qsizetype i = middle; i < middle + 256; ++i)
        data[i] = byte;
    return data;
}

} // namespace

class JpegTest : public QObject {
    Q_OBJECT
private slots:
    void decodesAsQtDoes();
    void damagedGivesEmptyPictureAndReason_data();
    void damagedGivesEmptyPictureAndReason();
};

void JpegTest::decodesAsQtDoes()
{
    const QByteArray data = builtIn(u"joule.jpg"_s);
    QVERIFY(!data.isEmpty());
    QString error;
    const QImage image = controls::decodeJpeg(data, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), QSize(460, 581));
    QImageReader reader(u":/pictures/joule.jpg"_s, "jpeg");
    const QImage qt = reader.read();
    QVERIFY2(!qt.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image, qt.convertToFormat(image.format()));
}

void JpegTest::damagedGivesEmptyPictureAndReason_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");

    const QByteArray joule = builtIn(u"joule.jpg"_s);
    QVERIFY(!joule.isEmpty());
    QTest::newRow("empty") << QByteArray() << u"empty picture"_s;
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, or anything else") << u"Not a JPEG file"_s;
    QTest::newRow("cut short in the scan")
        << joule.left(joule.size() / 2) << u"Premature end of JPEG file"_s;
    QTest::newRow("cut short in the header") << joule.left(100) << u"Premature end"_s;
    QTest::newRow("scan data overwritten") << withScanOverwritten(joule, '\x55') << u"Corrupt"_s;
    // Pixels that cannot be allocated (see the limit below): all the rows a frame can have, at
    // the picture's own width, so that the first rows decode; and the largest frame there is.
    QTest::newRow("pixels cannot be allocated")
        << withSize(joule, 460, 65500) << u"not enough memory"_s;
    QTest::newRow("pixels cannot be allocated, largest frame")
        << withSize(joule, 65500, 65500) << u"not enough memory"_s;
}

void JpegTest::damagedGivesEmptyPictureAndReason()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    // Only the first row is empty: a picture the table failed to make would pass for empty.
    QCOMPARE(data.isEmpty(), QByteArray(QTest::currentDataTag()) == "empty");

    // A built-in picture takes a few megabytes to decode; held to 64 MiB more than now, 65500
    // rows of 460 pixels (86 MiB) cannot be allocated, however much memory the machine has.
    const MemoryLimit limit(std::size_t(64) << 20);
    if (reason == u"not enough memory"_s) {
        if (limit.unheld())
            QSKIP(limit.why());
        QVERIFY2(limit.set(), limit.why());
    }
    QString error;
    const QImage image = controls::decodeJpeg(data, &error);
    QVERIFY(image.isNull());
    QVERIFY2(error.contains(reason), qPrintable(error));
}

QTEST_GUILESS_MAIN(JpegTest)
#include "tst_jpeg.moc"
