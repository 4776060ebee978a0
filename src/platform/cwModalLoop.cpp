/*
 * Runs a nested QEventLoop per run() and remembers the outer one, so end() exits only the
 * innermost.
 */
#include "platform/cwModalLoop.h"

#include <QEventLoop>

void cwModalLoop::run(Input input)
{
    QEventLoop loop;
    QEventLoop* outer = _running;
    _running = &loop;
    loop.exec(input == Input::handled ? QEventLoop::DialogExec : QEventLoop::ExcludeUserInputEvents);
    _running = outer;
}

void cwModalLoop::end()
{
    if (_running)
        _running->exit();
}
