#pragma once

#include "fuzzbytes.h"

#include "link/lockbus.h"

#include <QByteArray>
#include <QVector>

// The input of the audit download target: how the download is asked for, then the answers of the
// installation in the order they are read.
//
//   byte 0     family as the download menu numbers it (modulo 4)
//   byte 1     target: 0 the keypad, 1 to 5 that lock (modulo 6)
//   bytes 2-3  event count asked for, big-endian (0: all)
//   byte 4     bit 0 set: no security codes are set
//   byte 5     the progress report after which Cancel is pressed (0: never)
//   byte 6     the open of the link that fails, counted from 1 (0: none)
//   then       answers: a length byte and that many bytes each; length 0 is silence
struct DownloadFuzzInput
{
    int family = 0;
    quint8 target = KEYPAD_ADDRESS;
    int eventCount = 0;
    bool codesSet = true;
    int cancelAfterReport = 0;
    int failingOpen = 0;
    QVector<QByteArray> answers;

    static constexpr int kFamilies = 4;
    static constexpr int kTargets = 6;
    static constexpr int kLongestAnswer = 255;

    static DownloadFuzzInput decode(FuzzBytes &input)
    {
        DownloadFuzzInput decoded;
        decoded.family = input.byte() % kFamilies;
        const int target = input.byte() % kTargets;
        decoded.target = target == 0 ? KEYPAD_ADDRESS : quint8(target);
        const int countHigh = input.byte();
        decoded.eventCount = countHigh << 8 | input.byte();
        decoded.codesSet = (input.byte() & 0x01) == 0;
        decoded.cancelAfterReport = input.byte();
        decoded.failingOpen = input.byte();
        while (!input.atEnd())
            decoded.answers.append(input.take(input.byte()));
        return decoded;
    }

    // The bytes that decode to this input; answers longer than a length byte can say are cut.
    QByteArray encode() const
    {
        QByteArray bytes;
        bytes.append(char(family));
        bytes.append(char(target == KEYPAD_ADDRESS ? 0 : target));
        bytes.append(char(eventCount >> 8)).append(char(eventCount));
        bytes.append(char(codesSet ? 0 : 1));
        bytes.append(char(cancelAfterReport));
        bytes.append(char(failingOpen));
        for (const QByteArray &answer : answers) {
            const QByteArray kept = answer.left(kLongestAnswer);
            bytes.append(char(kept.size())).append(kept);
        }
        return bytes;
    }
};
