#include "datafile/cwLineArray.h"
#include "datafile/cwURLFormat.h"

#include <QFile>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace {
const QByteArray lineEnd("\r\n");

// Where the next CR LF at or after from begins, -1 when there is none.
qsizetype findLineEnd(const QByteArray& bytes, qsizetype from)
{
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    while (from < size) {
        const void* cr = std::memchr(data + from, '\r', size - from);
        if (!cr)
            return -1;
        const qsizetype at = static_cast<const char*>(cr) - data;
        if (at + 1 < size && data[at + 1] == '\n')
            return at;
        from = at + 1;
    }
    return -1;
}

// One line's bytes as UTF-8 when they are valid UTF-8, otherwise as Latin-1, so that no file
// is refused and no byte lost for its encoding: the writer writes UTF-8, and a line of another
// encoding leaves the names on every other line as they were written. A byte order mark is
// dropped only where the file begins. The text goes into the given buffer, whose block is reused
// from line to line and only grows; answers the text's length.
qsizetype decodeLine(QByteArrayView bytes, bool fileStart, QString& buffer)
{
    const qsizetype size = bytes.size();
    if (buffer.size() < size)
        buffer.resize(std::max(size, 2 * buffer.size()));
    QChar* out = buffer.data();
    const char* in = bytes.data();
    qsizetype i = 0;
    // Plain ASCII, the same in both encodings, eight bytes at a time while no byte has its high bit.
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, in + i, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
        for (int k = 0; k < 8; ++k)
            out[i + k] = QChar(char16_t(static_cast<uchar>(in[i + k])));
    }
    while (i < size && static_cast<uchar>(in[i]) < 0x80) {
        out[i] = QChar(char16_t(static_cast<uchar>(in[i])));
        ++i;
    }
    if (i == size)
        return size;
    QStringDecoder::Flags flags = QStringDecoder::Flag::Stateless;
    if (!fileStart)
        flags |= QStringDecoder::Flag::ConvertInitialBom;
    QStringDecoder utf8(QStringDecoder::Utf8, flags);
    const qsizetype space = utf8.requiredSpace(size);
    if (buffer.size() < space)
        buffer.resize(space);
    out = buffer.data();
    const QChar* end = utf8.appendToBuffer(out, bytes);
    if (!utf8.hasError())
        return end - out;
    for (i = 0; i < size; ++i)
        out[i] = QLatin1Char(in[i]);
    return size;
}
}  // namespace

cwLineArray::cwLineArray(const QString& urlString)
{
    const QUrl url(urlString, QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile()) {
        _url = urlString;
        _fileValid = openRegularFile(_file, _url);  // through the name's bytes
    }
    resetLineIndex();
}

cwLineArray::cwLineArray(const QByteArray& bytes)
    : _fileValid(true)
    , _inMemory(true)
    , _memory(bytes)
{
    resetLineIndex();
}

bool cwLineArray::readMore()
{
    if (_fileAtEnd)
        return false;
    _bytes.remove(0, _nextLineStart);
    _nextLineStart = 0;
    const qsizetype held = _bytes.size();
    _bytes.resize(held + chunkSize);
    const qint64 read = _file.read(_bytes.data() + held, chunkSize);
    _bytes.resize(held + std::max<qint64>(read, 0));
    _fileAtEnd = read <= 0;
    return !_fileAtEnd;
}

std::optional<QStringView> cwLineArray::getNextLine()
{
    if (!_fileValid)
        return std::nullopt;
    while (!_lastLineGiven) {
        qsizetype end = findLineEnd(_bytes, _nextLineStart);  // a CR at the very end ends no line
        while (end < 0 && readMore())
            end = findLineEnd(_bytes, _nextLineStart);
        const qsizetype start = _nextLineStart;
        const bool fileStart = !_lineGiven;
        const qsizetype lineEndAt = end < 0 ? _bytes.size() : end;
        _lineGiven = true;
        ++_lineNumber;
        _lastLineGiven = end < 0;
        _nextLineStart = end < 0 ? _bytes.size() : end + lineEnd.size();
        // Decoded first: decoding may move the buffer's block.
        const qsizetype length = decodeLine(QByteArrayView(_bytes).sliced(start, lineEndAt - start), fileStart, _line);
        const QStringView line(_line.constData(), length);
        if (end < 0 || !line.startsWith(u';'))
            return line;
    }
    return std::nullopt;
}

void cwLineArray::resetLineIndex()
{
    _bytes = _inMemory ? _memory : QByteArray();
    _nextLineStart = 0;
    _lineGiven = false;
    _lastLineGiven = false;
    _lineNumber = 0;
    _fileAtEnd = _inMemory || !_fileValid || !_file.seek(0);
}

QStringList cwLineArray::lines() const
{
    QFile file;
    if (!_fileValid || (!_inMemory && !openRegularFile(file, _url)))
        return {};
    const QByteArray bytes = _inMemory ? _memory : file.readAll();
    QStringList all;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = findLineEnd(bytes, start);
        QString line;
        line.resize(decodeLine(QByteArrayView(bytes).sliced(start, (end < 0 ? bytes.size() : end) - start), start == 0, line));
        all.append(line);
        if (end < 0)
            return all;
        start = end + lineEnd.size();
    }
}
