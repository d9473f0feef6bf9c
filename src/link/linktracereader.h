#pragma once

#include <QByteArray>
#include <QStringList>

// Reads a link trace (linktrace.h) back and says what each line was, for people: which device a
// frame went to or came from, the command and its family code, what a reply carried. Lines that
// are not frames (headings, opens, notes) come through as they are; hidden bytes stay hidden.
//
//      115.3 >  lock 1: identify, Ostrel                      01 04 A4 21
//      140.0 <  lock 1: identification, firmware 1.07 ...     taken crc=checked
QStringList readLinkTrace(const QByteArray &trace);
