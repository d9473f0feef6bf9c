#pragma once

#include "audit/auditdocument.h"

#include <array>
#include <memory>

// A document as it is after construction, for one input. The documents are made once and put back
// into that state for every input: a document is too large to allocate anew each time without the
// sanitizer's fresh pages costing more than the code under test. Each slot is one document.
inline AuditDocument &freshDocument(int slot = 0)
{
    static std::array<std::unique_ptr<AuditDocument>, 3> documents;
    std::unique_ptr<AuditDocument> &document = documents.at(std::size_t(slot));
    if (!document) {
        document = std::make_unique<AuditDocument>();
        return *document;
    }
    // clear() leaves these three alone.
    static const auto constructed = std::make_unique<const AuditDocument>();
    document->clear();
    document->fromDevice = constructed->fromDevice;
    document->timeLockFormat = constructed->timeLockFormat;
    document->usersLog = constructed->usersLog;
    return *document;
}
