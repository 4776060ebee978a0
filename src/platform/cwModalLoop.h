#pragma once

class QEventLoop;

// The wait of a sheet or a modal window: run() blocks its caller in a nested event loop, in
// which the program goes on handling events, until end() is called. A loop may be run again
// from within itself (a sheet shown over its own opener's action); end() ends the innermost run.
class cwModalLoop
{
public:
    enum class Input {
        handled,  // the user's clicks and keys are handled as usual: a sheet waits for them
        held,     // they wait until the loop ends: the program is busy, only windows draw
    };

    cwModalLoop() = default;
    cwModalLoop(const cwModalLoop&) = delete;
    cwModalLoop& operator=(const cwModalLoop&) = delete;

    void run(Input input = Input::handled);
    void end();
    bool isRunning() const { return _running != nullptr; }

private:
    QEventLoop* _running = nullptr;  // the innermost run's loop
};
