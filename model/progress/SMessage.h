// One progress report and the float type the progress signals carry.
#pragma once

#include <QMetaType>
#include <QString>

// The program's name for a 32-bit float; registered as the meta type "f32"
// because the message signal and slot are declared with it.
typedef float f32;

struct SMessage
{
    unsigned int category = 0; // index into the category weight table
    QString text;              // empty: progress only, nothing logged
    unsigned int level = 0;    // 0 information, 1 warning, 2 error
    f32 progress = -1.0f;      // 0..1 for the category; negative: none
};

Q_DECLARE_METATYPE(SMessage)
