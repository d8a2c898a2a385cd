// A stand-in for the progress window that records what a scope asks of it,
// for tests that follow the progress an operation reports.
#pragma once

#include <QObject>
#include <algorithm>
#include <functional>
#include <vector>

#include "progress/IProgressWindow.h"

// Records what the scope asks of its window; answers a continue request at
// once, as a user clicking "Fortfahren" would.
struct RecordingWindow : IProgressWindow
{
    struct Log
    {
        int created = 0;
        int shown = 0;
        int hidden = 0;
        int continueEnabled = 0;
        QString baseTitle;
        QString lastTitle;
        std::vector<SMessage> messages;
        std::vector<float> overall;
    };

    explicit RecordingWindow(Log& log) : m_log(log) { ++m_log.created; }

    QObject* receiver() override { return &m_receiver; }
    void SetWindowTitle(const QString& title) override { m_log.baseTitle = title; }
    void SetWindowStyleSheet(const QString&) override {}
    void showWindow() override { ++m_log.shown; }
    void repaintWindow() override {}
    void hideWindow() override { ++m_log.hidden; }
    void receiveMessage(SMessage message, f32 overall) override
    {
        m_highest = std::max(m_highest, message.level);
        m_log.messages.push_back(message);
        m_log.overall.push_back(overall);
    }
    void updateWindowTitle(QString title) override { m_log.lastTitle = m_log.baseTitle + " " + title; }
    void EnableContinueButton() override
    {
        ++m_log.continueEnabled;
        m_continue();
    }
    unsigned int HighestLevel() const override { return m_highest; }
    void SetContinueHandler(std::function<void()> handler) override { m_continue = std::move(handler); }

    Log& m_log;
    QObject m_receiver;
    unsigned int m_highest = 0;
    std::function<void()> m_continue;
};
