/*
 * Routes progress calls to the registered sink or, with none set, to HDRProgressThread. One mutex
 * guards the sink pointer and stays held during the forwarded call, so threads reach the target
 * one at a time. Once SetSink returns, no call is still using the old sink, and its owner may
 * destroy it. A sink must not call back into these locking functions, because the mutex is not
 * recursive.
 */
#include "modelprogress.h"

#include "progress/HDRProgressThread.h"

#include <QCoreApplication>
#include <QMutex>

#include <cstdio>

namespace
{
QMutex s_Mutex;
IModelProgress* s_pSink = nullptr;
} // namespace

namespace ModelProgress
{
void SetSink(IModelProgress* sink)
{
    QMutexLocker lock(&s_Mutex);
    s_pSink = sink;
}

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

void OpenCategory(int category)
{
    QMutexLocker lock(&s_Mutex);
    if (s_pSink)
        s_pSink->OpenCategory(category);
    else
        HDRProgressThread::OpenCategory(static_cast<unsigned>(category), false);
}

void SetWindowTitle(const char* title) { SetWindowTitle(title, QString()); }

void SetWindowTitle(const char* title, const QString& suffix)
{
    // Translated before the lock is taken, so the mutex covers just the hand-over.
    const QString text = Tr("ProgressWindowTitle", title) + suffix;
    QMutexLocker lock(&s_Mutex);
    if (s_pSink)
        s_pSink->SetWindowTitle(text);
    else
        HDRProgressThread::SetTitle(text);
}

void AddMessage(int category, int level, const QString& text)
{
    QMutexLocker lock(&s_Mutex);
    if (s_pSink)
        s_pSink->AddMessage(category, level, text);
    else if (HDRProgressThread::Instance())
        HDRProgressThread::AddMessage(static_cast<unsigned>(category), text, static_cast<unsigned>(level));
    else if (level > 0)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void SetProgress(int category, float progress)
{
    QMutexLocker lock(&s_Mutex);
    if (s_pSink)
        s_pSink->SetProgress(category, progress);
    else
        HDRProgressThread::AddMessage(static_cast<unsigned>(category), progress);
}
} // namespace ModelProgress
