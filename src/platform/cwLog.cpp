/*
 * Writes each line, trimmed, to the system log, which the first call opens.
 */
#include "platform/cwLog.h"

#include <syslog.h>

void cwLog(const QString& line)
{
    static const bool opened = [] {
        openlog("coinwick", LOG_PID, LOG_USER);
        return true;
    }();
    Q_UNUSED(opened);
    syslog(LOG_NOTICE, "%s", line.trimmed().toUtf8().constData());
}
