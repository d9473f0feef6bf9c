#pragma once

#include "audit/auditevent.h"

class AuditDocument;

namespace audit {

// The 8-byte records of a device audit, newest first, up to the first end record (byte 6 '!' or
// '&', or eight zero bytes) or the end of the buffer. Every event gets the given source. A record
// whose bytes form no valid date gets time 0; codes 75 and 76 carry the device's seconds counter.
AuditEventList decodeDeviceEvents(const quint8 *audit, int size, quint8 source);

// Empties both event lists of the document and fills lockEvents from its deviceAudit.
void decodeDeviceEvents(AuditDocument &document, quint8 source);

// Lock and keypad events (each newest first) merged into one list newest first: a keypad event
// goes after the lock events of the same time, events without time keep their place.
AuditEventList mergeEvents(const AuditEventList &lockEvents, const AuditEventList &keypadEvents);

// Replaces the document's events with the merge of its lock and keypad events, each event's origin
// set to its position in the merge.
void mergeEvents(AuditDocument &document);

// Gives each dynamic-user marker the number carried by its neighbour, drops the Master's valid
// code that follows "dynamic codes enabled", and numbers the events from "1".
void refineEvents(AuditEventList &events);
void refineEvents(AuditDocument &document);

// Sets each event's text to its position in the list counted from 1.
void numberEvents(AuditEventList &events);

} // namespace audit
