// Where the picture model reports progress and messages: to the process-wide
// progress scope (HDRProgressThread), or to a sink registered in its place
// (tests record with one). Warnings and errors given while no scope is open
// go to standard error. Every call may come from any thread.
//
// Texts are the German source strings; they are translated here in the
// context given (QCoreApplication::translate).
#pragma once

#include <QString>

class IModelProgress
{
public:
    virtual ~IModelProgress() = default;
    virtual void OpenCategory(int category) = 0;
    virtual void SetWindowTitle(const QString& title) = 0;
    // level: 0 information, 1 warning, 2 error.
    virtual void AddMessage(int category, int level, const QString& text) = 0;
    virtual void SetProgress(int category, float progress) = 0;
};

namespace ModelProgress
{
// The sink stays registered until replaced; null removes it.
void SetSink(IModelProgress* sink);

QString Tr(const char* context, const char* text);
void OpenCategory(int category);
// The title is translated in the context "ProgressWindowTitle".
void SetWindowTitle(const char* title);
// The translated title followed by an untranslated suffix (a count).
void SetWindowTitle(const char* title, const QString& suffix);
void AddMessage(int category, int level, const QString& text);
void SetProgress(int category, float progress);
} // namespace ModelProgress
