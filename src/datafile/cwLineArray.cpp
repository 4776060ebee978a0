#include "datafile/cwLineArray.h"

#include <QFile>
#include <QStringDecoder>
#include <QUrl>

namespace {
const QByteArray lineEnd("\r\n");

// One line's bytes as UTF-8 when they are valid UTF-8, otherwise as Latin-1, so that no file
// is refused and no byte lost for its encoding. A byte order mark is dropped only where the
// file begins.
QString decodeLine(QByteArrayView bytes, bool fileStart)
{
    QStringDecoder::Flags flags = QStringDecoder::Flag::Stateless;
    if (!fileStart)
        flags |= QStringDecoder::Flag::ConvertInitialBom;
    QStringDecoder utf8(QStringDecoder::Utf8, flags);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// The writer writes UTF-8. Each line is decoded on its own, so that one line of another
// encoding leaves the names on every other line as they were written.
QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    qsizetype start = 0;
    while (true) {
        const qsizetype end = bytes.indexOf(lineEnd, start);
        text += decodeLine(QByteArrayView(bytes).sliced(start, (end < 0 ? bytes.size() : end) - start), start == 0);
        if (end < 0)
            return text;
        text += u"\r\n";
        start = end + lineEnd.size();
    }
}
}  // namespace

cwLineArray::cwLineArray(const QString& urlString)
{
    const QUrl url(urlString, QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile()) {
        QFile file(url.toLocalFile());
        if (file.open(QIODevice::ReadOnly)) {
            _fileValid = true;
            _text = decodeText(file.readAll());
        }
    }
    resetLineIndex();
}

std::optional<QStringView> cwLineArray::getNextLine()
{
    if (!_fileValid)
        return std::nullopt;
    while (_nextLineStart <= _text.size()) {
        qsizetype end = _text.indexOf(u'\r', _nextLineStart);
        while (end >= 0 && end + 1 < _text.size() && _text[end + 1] != u'\n')
            end = _text.indexOf(u'\r', end + 1);
        if (end + 1 >= _text.size())
            end = -1;  // a CR at the very end ends no line
        const qsizetype lineEnd = end < 0 ? _text.size() : end;
        const QStringView line = QStringView(_text).sliced(_nextLineStart, lineEnd - _nextLineStart);
        _nextLineStart = end < 0 ? _text.size() + 1 : end + 2;
        if (end < 0 || !line.startsWith(u';'))
            return line;
    }
    return std::nullopt;
}

void cwLineArray::resetLineIndex()
{
    _nextLineStart = 0;
}

QList<QStringView> cwLineArray::lines() const
{
    if (!_fileValid)
        return {};
    return QStringView(_text).split(u"\r\n");
}
