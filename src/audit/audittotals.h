#pragma once

#include "audit/displayformat.h"

#include <QString>

#include <optional>

class AuditDocument;

namespace audit {

// The name a file made of this audit is offered under, without its suffix: the lock's serial
// number (or, without one, the keypad's name) and the download date, e.g. "OS0004101_2025-06-02".
// Characters a file name may not hold become "_"; "audit" stands in when the audit names no
// device.
QString suggestedFileBaseName(const AuditDocument &document);

// The line under the event table: how many events, from which first to which last day, the
// device (the lock's name and serial number, or the keypad's name) and, after a download of only
// the new events, how many were new. Parts the audit does not have are left out; empty for an
// audit without events. Translated texts of the context "MainWindow".
QString eventTotalsLine(const AuditDocument &document, const DisplayOptions &options,
                        std::optional<int> newEvents = std::nullopt);

} // namespace audit
