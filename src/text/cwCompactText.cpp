/*
 * Stores each text in one heap block: a header followed by its characters at one or two bytes
 * each, shared among copies through an atomic count. Empty texts share a static block that is
 * never counted or freed, and a null text holds no block.
 */
#include "text/cwCompactText.h"

#include <algorithm>
#include <cstring>
#include <new>

// A count of -1 marks this block; copying and destruction skip counting for it.
cwCompactText::Block cwCompactText::emptyBlock = {QAtomicInt(-1), 0, false};

cwCompactText::cwCompactText(const QString& text)
{
    // A null QString leaves _block null, keeping null distinct from empty.
    if (!text.isNull())
        *this = cwCompactText(QStringView(text));
}

cwCompactText::cwCompactText(QStringView text)
{
    if (text.isEmpty()) {
        _block = &emptyBlock;
        return;
    }
    // A single character above 0xff makes the whole text two bytes a character; "café" stays
    // narrow, é being 0xe9.
    const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xff; });
    const size_t size = size_t(text.size());
    // The characters follow the header in the same allocation, where bytes() finds them at _block
    // + 1.
    void* memory = ::operator new(sizeof(Block) + size * (wide ? 2 : 1));
    _block = new (memory) Block{QAtomicInt(1), quint32(size), wide};
    char* out = reinterpret_cast<char*>(_block + 1);
    if (wide) {
        std::memcpy(out, text.utf16(), size * 2);
        return;
    }
    for (size_t i = 0; i < size; ++i)
        out[i] = char(text[qsizetype(i)].unicode());
}

cwCompactText::cwCompactText(const cwCompactText& other)
    : _block(other._block)
{
    if (_block && _block != &emptyBlock)
        _block->ref.ref();
}

// The source is left null, so its destructor does nothing.
cwCompactText::cwCompactText(cwCompactText&& other) noexcept
    : _block(std::exchange(other._block, nullptr))
{
}

// Taking other by value covers copy and move; after the swap, other's destructor releases the old
// block.
cwCompactText& cwCompactText::operator=(cwCompactText other) noexcept
{
    std::swap(_block, other._block);
    return *this;
}

cwCompactText::~cwCompactText()
{
    // deref returns false when the count reaches zero, so only the last holder frees the block.
    if (_block && _block != &emptyBlock && !_block->ref.deref()) {
        _block->~Block();
        ::operator delete(_block);
    }
}

QString cwCompactText::text() const
{
    if (!_block)
        return QString();
    if (_block->size == 0)
        return QStringLiteral("");
    if (_block->wide)
        return QString(reinterpret_cast<const QChar*>(bytes()), _block->size);
    return QString::fromLatin1(bytes(), _block->size);
}

bool cwCompactText::equals(QStringView text) const
{
    const qsizetype size = _block ? _block->size : 0;
    if (text.size() != size)
        return false;
    if (size == 0)
        return true;
    if (_block->wide)
        return std::memcmp(bytes(), text.utf16(), size_t(size) * 2) == 0;
    const char* held = bytes();
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i].unicode() != uchar(held[i]))
            return false;
    }
    return true;
}

int cwCompactText::compare(const cwCompactText& other) const
{
    const bool narrow = (!_block || !_block->wide) && (!other._block || !other._block->wide);
    if (!narrow)
        return text().compare(other.text());
    const size_t size = _block ? _block->size : 0;
    const size_t otherSize = other._block ? other._block->size : 0;
    // "" keeps a zero-size side from reading a block's bytes. For "ab" against "abc", two bytes
    // compare equal, then size 2 < 3 gives -1.
    const int order = std::memcmp(size ? bytes() : "", otherSize ? other.bytes() : "", std::min(size, otherSize));
    if (order != 0)
        return order;  // memcmp compares the bytes as unsigned, as the character codes compare
    return size < otherSize ? -1 : (size > otherSize ? 1 : 0);
}

bool cwCompactText::operator==(const cwCompactText& other) const
{
    // The same block, two null or two empty texts included, is equal without comparing.
    if (_block == other._block)
        return true;
    return compare(other) == 0;
}
