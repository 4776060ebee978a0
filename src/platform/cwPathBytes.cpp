#include "platform/cwPathBytes.h"

#include <QStringDecoder>

#include <algorithm>

namespace {
// Where a byte that is not UTF-8 stands among a plain path's characters: U+DC80 to U+DCFF.
const char16_t kByteMark = 0xDC00;

bool isMarkedByte(char16_t c)
{
    return c >= kByteMark + 0x80 && c <= kByteMark + 0xFF;
}
}  // namespace

QString plainPathForBytes(QByteArrayView path)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(path);
    if (!decoder.hasError())
        return text;
    // Every byte beyond ASCII marked, those of well-formed characters too: simple, and as exact.
    QString marked;
    marked.reserve(path.size());
    for (const char byte : path)
        marked.append(uchar(byte) < 0x80 ? QChar(byte) : QChar(char16_t(kByteMark + uchar(byte))));
    return marked;
}

QByteArray bytesForPlainPath(QStringView plainPath)
{
    QByteArray bytes;
    qsizetype textStart = 0;
    for (qsizetype i = 0; i <= plainPath.size(); ++i) {
        const bool atEnd = i == plainPath.size();
        const char16_t c = atEnd ? 0 : plainPath[i].unicode();
        if (!atEnd && !isMarkedByte(c))
            continue;
        bytes.append(plainPath.sliced(textStart, i - textStart).toUtf8());
        if (!atEnd)
            bytes.append(char(c - kByteMark));
        textStart = i + 1;
    }
    return bytes;
}

bool holdsUndecodedBytes(QStringView plainPath)
{
    return std::any_of(plainPath.cbegin(), plainPath.cend(), [](QChar c) { return isMarkedByte(c.unicode()); });
}
