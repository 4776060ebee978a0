#pragma once

class QWidget;

// Escape, Ctrl+W and whatever keys the desktop has for closing a window close this one.
void closeWithWindowKeys(QWidget* window);
