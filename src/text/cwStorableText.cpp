/*
 * Rejects any CR or LF, and rejects a leading semicolon only when onLineOfItsOwn is true.
 */
#include "text/cwStorableText.h"

bool isStorableText(const QString& text, bool onLineOfItsOwn)
{
    if (text.contains(u'\n') || text.contains(u'\r'))
        return false;
    return !onLineOfItsOwn || !text.startsWith(u';');
}
