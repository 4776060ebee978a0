#pragma once

#include <QAtomicInt>
#include <QString>

// A text held in as few bytes as it needs: one byte a character when every character is below
// 256, two otherwise, in one block that copies share. A holder keeps a pointer, not a string of
// its own; a year's notes, mostly distinct and short, are kept this way. The text answered is
// the text given, the null text and the empty text included.
class cwCompactText
{
public:
    cwCompactText() = default;  // the null text
    explicit cwCompactText(const QString& text);
    explicit cwCompactText(QStringView text);  // never the null text
    cwCompactText(const cwCompactText& other);
    cwCompactText(cwCompactText&& other) noexcept;
    cwCompactText& operator=(cwCompactText other) noexcept;
    ~cwCompactText();

    QString text() const;
    bool isNull() const { return !_block; }
    bool isEmpty() const { return !_block || _block->size == 0; }
    bool equals(QStringView text) const;
    // The order of QString::compare on the two texts: by character code, a text before the longer
    // texts it begins.
    int compare(const cwCompactText& other) const;
    bool operator==(const cwCompactText& other) const;

private:
    struct Block
    {
        QAtomicInt ref;  // -1 for the shared empty block, which is never freed
        quint32 size;    // in characters
        bool wide;       // two bytes a character
    };
    static Block emptyBlock;
    const char* bytes() const { return reinterpret_cast<const char*>(_block + 1); }

    Block* _block = nullptr;
};
Q_DECLARE_TYPEINFO(cwCompactText, Q_RELOCATABLE_TYPE);
